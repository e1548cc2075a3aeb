/*
  The history benchmark's registers, loaded once after the fixture's (tests/fixtures/erp/data/
  10-base.sql, whose operations, conditions, card, finance company and suppliers 10 to 12 it
  uses): branches 04 and 05 beside 01 to 03, 20 product groups, 500 products B00001..B00500
  in every branch's stock, 20 salespeople, 1 000 customers, the cash accounts' chart, two
  bank accounts per branch and the portfolios. The dated rows are bench/history/year.sql's.
*/

INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA) VALUES ('04', 'Filial Sul', 'S');
INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA) VALUES ('05', 'Filial Oeste', 'S');

INSERT INTO CARTEIR (CODCART, CONSIDERAREC) VALUES ('CAR', 'S');
INSERT INTO CARTEIR (CODCART, CONSIDERAREC) VALUES ('CRT', 'S');

INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1', 'Entradas', 'C');
INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('2', 'Saídas', 'D');
INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010001', 'Vendas à vista', 'C');
INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010002', 'Recebimento de clientes', 'C');
INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('2010001', 'Pagamento a fornecedores', 'D');
INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('2010002', 'Despesas bancárias', 'D');

INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('001', 'Banco Um');
INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('002', 'Banco Dois');
INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('001', '1000', 'Agência Centro');
INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('002', '2000', 'Agência Norte');

SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE i INTEGER;
  DECLARE j INTEGER;
  DECLARE g INTEGER;
  DECLARE cod VARCHAR(6);
  DECLARE emp CHAR(2);
BEGIN
  i = 1;
  WHILE (i <= 20) DO BEGIN
    INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('G' || LPAD(:i, 2, '0'), 'Grupo ' || :i);
    INSERT INTO VENDEND (CODVENDEDOR, NOME, COMISSAO) VALUES ('B' || LPAD(:i, 3, '0'), 'Vendedor ' || :i, 1);
    i = i + 1;
  END
  i = 1001;
  WHILE (i <= 2000) DO BEGIN
    INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (:i, 'Cliente ' || :i);
    i = i + 1;
  END
  i = 1;
  WHILE (i <= 500) DO BEGIN
    cod = 'B' || LPAD(i, 5, '0');
    g = 1 + MOD(i * 7, 20);
    INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE, ATIVO, COMISSAO, CUSTOOPERC, PR_ULT_ENT1, UNIDADESAIDA, PESO)
      VALUES (:cod, 'Produto ' || :cod, 'G' || LPAD(:g, 2, '0'), 0, 'S', 0, 0, 5 + MOD(:i, 95), 'UN', 1);
    j = 1;
    WHILE (j <= 5) DO BEGIN
      emp = LPAD(j, 2, '0');
      INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, PRECOCUSTO, PRECOMEDIO, ESTOQUE, ESTMINIMO)
        VALUES (:emp, :cod, '0000', 6 + MOD(:i, 95), 6.5 + MOD(:i, 95), MOD(:i * 13, 60), 10);
      j = j + 1;
    END
    i = i + 1;
  END
  j = 1;
  WHILE (j <= 5) DO BEGIN
    emp = LPAD(j, 2, '0');
    INSERT INTO CONTAS (CODEMPRESA, CODBANCO, CODAGEN, CONTA, SALDOINICIAL) VALUES (:emp, '001', '1000', '1' || :emp, 1000 * :j);
    INSERT INTO CONTAS (CODEMPRESA, CODBANCO, CODAGEN, CONTA, SALDOINICIAL) VALUES (:emp, '002', '2000', '2' || :emp, 500);
    j = j + 1;
  END
END^
SET TERM ; ^
COMMIT;

/* The indexes an ERP keeps for the payment lookups of an order (the fixture's schema, made
   for a few rows, has none). */
CREATE INDEX IX_DOCUREC_NUMDOCORIG ON DOCUREC (CODEMPRESA, NUMDOCORIG);
CREATE INDEX IX_FINANCIAMENTO_VENDA ON FINANCIAMENTO (CODVENDA, CODEMPRESA);
COMMIT;
