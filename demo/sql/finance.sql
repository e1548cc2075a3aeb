/*
  Demo ERP data, part 3 of 3: receivables and payables due from two months back to six weeks ahead,
  the cash-account movements of the current month, all dated from today. Past documents are
  mostly settled (with their settlement movement), a few are in arrears; today has settled and
  open ones in every branch, so the day's totals of the calendars and the cash flow show.
*/

INSERT INTO CARTEIR (CODCART, CONSIDERAREC) VALUES ('CAR', 'S');
INSERT INTO CARTEIR (CODCART, CONSIDERAREC) VALUES ('CRT', 'S');

INSERT INTO FORNECE (CODFORNEC, NOME) VALUES (1, 'Distribuidora Ferragens Paulista');
INSERT INTO FORNECE (CODFORNEC, NOME) VALUES (2, 'Tintas Arco-Íris Indústria');
INSERT INTO FORNECE (CODFORNEC, NOME) VALUES (3, 'Elétrica Luz & Força Atacado');
INSERT INTO FORNECE (CODFORNEC, NOME) VALUES (4, 'Hidrotubos Comércio de Conexões');
INSERT INTO FORNECE (CODFORNEC, NOME) VALUES (5, 'Companhia de Energia Elétrica');
INSERT INTO FORNECE (CODFORNEC, NOME) VALUES (6, 'Imobiliária Santa Luzia');

/* The chart of cash accounts: the groups (one character) and the analytic accounts (seven). */
INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1', 'Entradas', 'C');
INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('2', 'Saídas', 'D');
INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010001', 'Vendas à vista', 'C');
INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010002', 'Recebimento de clientes', 'C');
INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010003', 'Cartões de crédito', 'C');
INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('2010001', 'Pagamento a fornecedores', 'D');
INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('2010002', 'Salários e encargos', 'D');
INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('2010003', 'Energia elétrica', 'D');
INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('2010004', 'Aluguel', 'D');
INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('2010005', 'Despesas bancárias', 'D');

SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE today_ DATE;
  DECLARE first_ DATE;
  DECLARE due_ DATE;
  DECLARE d INTEGER;
  DECLARE b INTEGER;
  DECLARE k INTEGER;
  DECLARE n INTEGER = 0;
  DECLARE branch CHAR(2);
  DECLARE doc VARCHAR(15);
  DECLARE sit CHAR(1);
  DECLARE val DOUBLE PRECISION;
  DECLARE paid DOUBLE PRECISION;
  DECLARE client INTEGER;
BEGIN
  today_ = CAST('TODAY' AS DATE);
  first_ = today_ - EXTRACT(DAY FROM today_) + 1;

  /* Receivables and payables, two of each a day and branch. */
  d = -60;
  WHILE (d <= 45) DO
  BEGIN
    due_ = today_ + d;
    b = 1;
    WHILE (b <= 3) DO
    BEGIN
      branch = '0' || CAST(b AS VARCHAR(1));
      k = 1;
      WHILE (k <= 2) DO
      BEGIN
        n = n + 1;
        val = ROUND(150 + RAND() * 2350, 2);
        /* Past: settled, one in seven in arrears. Today: the first settled, the second open.
           Future: open, now and then partly paid. */
        IF (d < 0) THEN sit = IIF(MOD(n, 7) = 0, '1', '2');
        ELSE IF (d = 0) THEN sit = IIF(k = 1, '2', '1');
        ELSE sit = IIF(MOD(n, 9) = 0, '3', '1');
        paid = IIF(sit = '2', val, IIF(sit = '3', ROUND(val * 0.4, 2), 0));
        client = 2 + MOD(n, 7);
        doc = 'DP-' || LPAD(CAST(n AS VARCHAR(6)), 6, '0');
        INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, NUMDOCORIG, CODCART, CODMOEDA, SITUACAO,
                             DT_EMISSAO, DT_VENCIMENTO, VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL)
          VALUES (:branch, 'DP', :doc, :client, NULL, IIF(MOD(:n, 4) = 0, 'CRT', 'CAR'), '01', :sit,
                  :due_ - 28, :due_, :val, 0, :paid, 0);
        IF (sit = '2') THEN
          INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, SEQ, DT_MOVIMENTO, TIPOMOV, ESTORNADO)
            VALUES (:branch, 'DP', :doc, :client, 1, :due_, '04', 'N');

        val = ROUND(200 + RAND() * 3300, 2);
        paid = IIF(sit = '2', val, IIF(sit = '3', ROUND(val * 0.5, 2), 0));
        INSERT INTO DOCUPAG (CODEMPRESA, CODFORNEC, CODDOCTO, CODMOEDA, SITUACAO, DT_VENCIMENTO, VALORDOCTO, VALORDESC,
                             VALORPAGO, JUROSMULTA, JUROSMULTABO)
          VALUES (:branch, 1 + MOD(:n, 6), 'NF-' || LPAD(CAST(:n AS VARCHAR(6)), 6, '0'), '01', :sit, :due_, :val, 0,
                  :paid, 0, 0);
        k = k + 1;
      END
      b = b + 1;
    END
    d = d + 1;
  END

  /* Sold this month: two documents of each branch issued on the first day, one overdue
     within the month and one due next month, so the month's arrears index has both parts
     on any day of the month. */
  b = 1;
  WHILE (b <= 3) DO
  BEGIN
    branch = '0' || CAST(b AS VARCHAR(1));
    n = n + 1;
    INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, NUMDOCORIG, CODCART, CODMOEDA, SITUACAO,
                         DT_EMISSAO, DT_VENCIMENTO, VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL)
      VALUES (:branch, 'DP', 'DM-' || LPAD(CAST(:n AS VARCHAR(6)), 6, '0'), 2 + :b, NULL, 'CAR', '01', '1',
              :first_, :first_, ROUND(300 + RAND() * 900, 2), 0, 0, 0);
    n = n + 1;
    INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, NUMDOCORIG, CODCART, CODMOEDA, SITUACAO,
                         DT_EMISSAO, DT_VENCIMENTO, VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL)
      VALUES (:branch, 'DP', 'DM-' || LPAD(CAST(:n AS VARCHAR(6)), 6, '0'), 3 + :b, NULL, 'CAR', '01', '1',
              :first_, DATEADD(1 MONTH TO :first_) + 9, ROUND(1200 + RAND() * 2400, 2), 0, 0, 0);
    b = b + 1;
  END

  /* Cash-account movements of every day of the current month up to today. */
  n = 0;
  due_ = first_;
  WHILE (due_ <= today_) DO
  BEGIN
    b = 1;
    WHILE (b <= 3) DO
    BEGIN
      branch = '0' || CAST(b AS VARCHAR(1));
      n = n + 1;
      INSERT INTO MOVIMEN (CODEMPRESA, SEQ, CONTACX, DT_MOVIMENTO, VALORMOV)
        VALUES (:branch, :n, '1010001', :due_, ROUND(900 + RAND() * 2600, 2));
      n = n + 1;
      INSERT INTO MOVIMEN (CODEMPRESA, SEQ, CONTACX, DT_MOVIMENTO, VALORMOV)
        VALUES (:branch, :n, '1010002', :due_, ROUND(400 + RAND() * 1800, 2));
      n = n + 1;
      INSERT INTO MOVIMEN (CODEMPRESA, SEQ, CONTACX, DT_MOVIMENTO, VALORMOV)
        VALUES (:branch, :n, '1010003', :due_, ROUND(300 + RAND() * 1200, 2));
      n = n + 1;
      INSERT INTO MOVIMEN (CODEMPRESA, SEQ, CONTACX, DT_MOVIMENTO, VALORMOV)
        VALUES (:branch, :n, '2010001', :due_, ROUND(700 + RAND() * 2400, 2));
      n = n + 1;
      INSERT INTO MOVIMEN (CODEMPRESA, SEQ, CONTACX, DT_MOVIMENTO, VALORMOV)
        VALUES (:branch, :n, '2010005', :due_, ROUND(5 + RAND() * 40, 2));
      b = b + 1;
    END
    due_ = due_ + 1;
  END
  /* The month's fixed costs, on its first day. */
  b = 1;
  WHILE (b <= 3) DO
  BEGIN
    branch = '0' || CAST(b AS VARCHAR(1));
    n = n + 1;
    INSERT INTO MOVIMEN (CODEMPRESA, SEQ, CONTACX, DT_MOVIMENTO, VALORMOV) VALUES (:branch, :n, '2010002', :first_, 8400 + 1300 * :b);
    n = n + 1;
    INSERT INTO MOVIMEN (CODEMPRESA, SEQ, CONTACX, DT_MOVIMENTO, VALORMOV) VALUES (:branch, :n, '2010003', :first_, 610 + 95 * :b);
    n = n + 1;
    INSERT INTO MOVIMEN (CODEMPRESA, SEQ, CONTACX, DT_MOVIMENTO, VALORMOV) VALUES (:branch, :n, '2010004', :first_, 3500 + 500 * :b);
    b = b + 1;
  END
END^
SET TERM ; ^
COMMIT;
