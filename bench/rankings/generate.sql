/*
  A year of sales for the ranking benchmark, made on the server: about 200 000 orders and
  1 000 000 order items from 01/07/2024 to 30/06/2025 in five branches, with their stock
  movements, stock records and management costs. Loaded after the fixture's registers
  (tests/fixtures/erp/data/10-base.sql), whose customers, operations and branches 01 to 03 it
  uses beside its own.

    2 000 products B00001..B02000 (every tenth kept without grades: sold in grades 0001 to
          0003, stock under 0000 and each grade), 20 products P00101..P00120 recorded per order
    50 salespeople B001..B050, 5 000 customers
    orders: 1 to 9 items; 5 % with a second salesperson; 3 % on an operation out of the sales
          map; 90 % invoiced; 2 % begin with a product recorded per order (PRDNCAD)

  RAND() makes every run different; the volumes are the same. Every number that becomes part
  of a code goes through an INTEGER variable first: in SQL dialect 1 the sum of two integers
  is a double, which turns into text as "3.000000000000000".
*/

SET TERM ^ ;

EXECUTE BLOCK AS
  DECLARE i INTEGER;
  DECLARE j INTEGER;
  DECLARE n INTEGER;
  DECLARE cod VARCHAR(6);
  DECLARE emp CHAR(2);
BEGIN
  INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA) VALUES ('04', 'Filial Sul', 'S');
  INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA) VALUES ('05', 'Filial Oeste', 'S');

  i = 1;
  WHILE (i <= 50) DO BEGIN
    INSERT INTO VENDEND (CODVENDEDOR, NOME, COMISSAO) VALUES ('B' || LPAD(:i, 3, '0'), 'Vendedor ' || :i, 1);
    i = i + 1;
  END

  i = 1001;
  WHILE (i <= 6000) DO BEGIN
    INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (:i, 'Cliente ' || :i);
    i = i + 1;
  END

  i = 1;
  WHILE (i <= 2020) DO BEGIN
    n = IIF(i <= 2000, i, i - 1900);
    cod = IIF(i <= 2000, 'B', 'P') || LPAD(n, 5, '0');
    INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO, GRADE, ATIVO, COMISSAO, CUSTOOPERC, PR_ULT_ENT1, UNIDADESAIDA, PESO)
      VALUES (:cod, 'Produto ' || :cod, '001', IIF(MOD(:i, 10) = 0, 2, 0), 'S', 0, 0, 5 + MOD(:i, 95), 'UN', 1);
    j = 1;
    WHILE (j <= 5) DO BEGIN
      emp = LPAD(j, 2, '0');
      INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, PRECOCUSTO, PRECOMEDIO, ESTOQUE, ESTMINIMO)
        VALUES (:emp, :cod, '0000', 6 + MOD(:i, 95), IIF(MOD(:i, 7) = 0, 0, 6.5 + MOD(:i, 95)), 100, 0);
      IF (MOD(i, 10) = 0) THEN BEGIN
        INSERT INTO COMPPROD VALUES (:emp, :cod, '0001', 6 + MOD(:i, 95), 6.5 + MOD(:i, 95), 30, 0);
        INSERT INTO COMPPROD VALUES (:emp, :cod, '0002', 6 + MOD(:i, 95), 6.5 + MOD(:i, 95), 30, 0);
        INSERT INTO COMPPROD VALUES (:emp, :cod, '0003', 6 + MOD(:i, 95), 6.5 + MOD(:i, 95), 30, 0);
      END
      j = j + 1;
    END
    i = i + 1;
  END
END^

EXECUTE BLOCK AS
  DECLARE k INTEGER;
  DECLARE n INTEGER;
  DECLARE item INTEGER;
  DECLARE seq INTEGER = 0;
  DECLARE emp CHAR(2);
  DECLARE dia DATE;
  DECLARE cli INTEGER;
  DECLARE vend CHAR(4);
  DECLARE vend2 CHAR(4);
  DECLARE oper VARCHAR(5);
  DECLARE fat CHAR(1);
  DECLARE p INTEGER;
  DECLARE x INTEGER;
  DECLARE cod VARCHAR(6);
  DECLARE grade CHAR(4);
  DECLARE qtd NUMERIC(15,3);
  DECLARE preco NUMERIC(15,4);
  DECLARE total NUMERIC(15,2);
BEGIN
  k = 1;
  WHILE (k <= 200000) DO BEGIN
    x = 1 + MOD(k, 5);
    emp = LPAD(x, 2, '0');
    x = FLOOR(RAND() * 365);
    dia = CAST('2025-06-30' AS DATE) - x;
    cli = 1001 + FLOOR(RAND() * 5000);
    x = 1 + FLOOR(RAND() * 50);
    vend = 'B' || LPAD(x, 3, '0');
    x = 1 + FLOOR(RAND() * 50);
    vend2 = IIF(RAND() < 0.05, 'B' || LPAD(x, 3, '0'), NULL);
    oper = IIF(RAND() < 0.03, '5949', '5102');
    fat = IIF(RAND() < 0.9, 'S', 'N');
    n = 1 + FLOOR(RAND() * 9);
    total = 0;
    item = 1;
    WHILE (item <= n) DO BEGIN
      IF (item = 1 AND RAND() < 0.02) THEN
      BEGIN
        x = 101 + FLOOR(RAND() * 20);
        cod = 'P' || LPAD(x, 5, '0');
      END
      ELSE BEGIN
        p = 1 + FLOOR(RAND() * 2000);
        cod = 'B' || LPAD(p, 5, '0');
      END
      x = 1 + MOD(k + item, 3);
      grade = IIF(cod STARTING WITH 'B' AND MOD(p, 10) = 0, '000' || x, '0000');
      qtd = 1 + FLOOR(RAND() * 10);
      preco = 10 + FLOOR(RAND() * 190);
      INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMITEM, CODCLIENTE, CODPROD, CODGRADE, QUANTIDADE, QTDEUNIDPADRAO, PRECOUNIT, TOTALRATEADO)
        VALUES (:emp, '51', :k, :item, :cli, :cod, :grade, :qtd, :qtd, :preco, :qtd * :preco);
      IF (cod STARTING WITH 'P') THEN
        INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, PRECOCUSTO) VALUES (:emp, '51', :k, :cod, :preco * 0.6);
      seq = seq + 1;
      INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, SEQUENCIA, DOCUMENTO, TIPOMOV, TIPOAGENTE, CODIGOAGENTE, PRECOCUSTO, PRECOMEDIO)
        VALUES (:emp, :cod, :grade, :dia, :seq, :k, '51', 'C', :cli, :preco * 0.55, :preco * 0.58);
      total = total + qtd * preco;
      item = item + 1;
    END
    INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODVENDEDOR, CODVENDEDOR2, CODOPER, DATAPEDIDO, HORA, FATURADO, TOTALPEDIDO)
      VALUES (:emp, '51', :k, :cli, :vend, :vend2, :oper, :dia, '10:00:00', :fat, :total);
    k = k + 1;
  END
END^

SET TERM ; ^
COMMIT;

/* The management cost of every product, grade and branch on each day it sold. */
INSERT INTO CUSTOGERENCIAL (CODEMPRESA, CODPROD, CODGRADE, DATA, PRECOCUSTO)
  SELECT I.CODEMPRESA, I.CODPROD, I.CODGRADE, C.DATAPEDIDO, MAX(I.PRECOUNIT) * 0.57
    FROM PEDIDOI I JOIN PEDIDOC C ON C.CODEMPRESA = I.CODEMPRESA AND C.TIPOPEDIDO = I.TIPOPEDIDO AND C.CODPEDIDO = I.CODPEDIDO
   GROUP BY 1, 2, 3, 4;
COMMIT;

SELECT (SELECT COUNT(*) FROM PEDIDOC) AS PEDIDOS, (SELECT COUNT(*) FROM PEDIDOI) AS ITENS,
       (SELECT COUNT(*) FROM MVGERAL) AS MOVIMENTOS, (SELECT COUNT(*) FROM CUSTOGERENCIAL) AS CUSTOS
  FROM RDB$DATABASE;
