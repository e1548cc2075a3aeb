/*
  One year of the history benchmark's dated rows, every day from @DESDE@ to @ATE@ (bench/
  history/run writes the days, the benchmark's day @HOJE@ and the year's number @ANO@, 0 the
  newest, into a copy of this file): per day 80 orders in five branches with 1 to 5 items of
  the products B00001..B00500, their stock movements, their payment and receivables, two
  payables, five cash movements and the cash balance of every branch, three movements of each
  bank account; then the management cost of every product, branch and day sold.

  Codes carry the year's number, so the years never share one. A document whose due day is
  before the benchmark's day is settled, with its settlement movement, a day to a week after
  it fell due; in the newest year one in ten of them is still open (in arrears). Documents due
  from the benchmark's day on are open, now and then partly paid. Every number that becomes
  part of a code goes through an INTEGER variable first (in SQL dialect 1 the sum of two
  integers is a double, whose text is "3.000000000000000").
*/

SET TERM ^ ;

EXECUTE BLOCK AS
  DECLARE ano INTEGER = @ANO@;
  DECLARE hoje DATE = '@HOJE@';
  DECLARE dia DATE = '@DESDE@';
  DECLARE ate DATE = '@ATE@';
  DECLARE k INTEGER;
  DECLARE p INTEGER;
  DECLARE n INTEGER;
  DECLARE b INTEGER;
  DECLARE x INTEGER;
  DECLARE h INTEGER;
  DECLARE m INTEGER;
  DECLARE item INTEGER;
  DECLARE ped INTEGER;
  DECLARE seq INTEGER;
  DECLARE mov INTEGER;
  DECLARE doc INTEGER;
  DECLARE emp CHAR(2);
  DECLARE cli INTEGER;
  DECLARE cod VARCHAR(6);
  DECLARE qtd NUMERIC(15,3);
  DECLARE preco NUMERIC(15,4);
  DECLARE total NUMERIC(15,2);
  DECLARE venc DATE;
  DECLARE sit CHAR(1);
  DECLARE val NUMERIC(15,2);
  DECLARE pago NUMERIC(15,2);
  DECLARE saldo NUMERIC(15,2);
  DECLARE codigo VARCHAR(15);
BEGIN
  ped = (9 - ano) * 1000000;
  seq = (9 - ano) * 10000000;
  mov = (9 - ano) * 1000000;
  doc = (9 - ano) * 1000000;
  WHILE (dia <= ate) DO BEGIN
    k = 1;
    WHILE (k <= 80) DO BEGIN
      ped = ped + 1;
      x = 1 + MOD(k, 5);
      emp = LPAD(x, 2, '0');
      cli = 1001 + FLOOR(RAND() * 1000);
      x = 1 + FLOOR(RAND() * 20);
      h = 7 + MOD(ped * 13, 14);
      m = MOD(ped * 7, 60);
      n = 1 + FLOOR(RAND() * 5);
      total = 0;
      item = 1;
      WHILE (item <= n) DO BEGIN
        p = 1 + FLOOR(RAND() * 500);
        cod = 'B' || LPAD(p, 5, '0');
        qtd = 1 + FLOOR(RAND() * 10);
        preco = 10 + FLOOR(RAND() * 190);
        INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMITEM, CODCLIENTE, CODPROD, CODGRADE, QUANTIDADE, QTDEUNIDPADRAO, PRECOUNIT, TOTALRATEADO)
          VALUES (:emp, '51', :ped, :item, :cli, :cod, '0000', :qtd, :qtd, :preco, :qtd * :preco);
        seq = seq + 1;
        INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, SEQUENCIA, DOCUMENTO, TIPOMOV, TIPOAGENTE, CODIGOAGENTE, PRECOCUSTO, PRECOMEDIO)
          VALUES (:emp, :cod, '0000', :dia, :seq, :ped, '51', 'C', :cli, :preco * 0.55, :preco * 0.58);
        total = total + qtd * preco;
        item = item + 1;
      END
      INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODVENDEDOR, CODOPER, CODPRAZO, DATAPEDIDO, HORA, FATURADO, COMISSAO, TOTALPEDIDO, FRETE)
        VALUES (:emp, '51', :ped, :cli, 'B' || LPAD(:x, 3, '0'), IIF(MOD(:ped, 33) = 0, '5949', '5102'),
                IIF(MOD(:ped, 20) < 10, '030', NULL), :dia, LPAD(:h, 2, '0') || ':' || LPAD(:m, 2, '0') || ':00',
                IIF(MOD(:ped, 10) = 9, 'N', 'S'), IIF(MOD(:ped, 3) = 0, 2, 0), :total, IIF(MOD(:ped, 4) = 0, 10.00, 0));
      total = total + IIF(MOD(ped, 4) = 0, 10.00, 0);

      /* Paid as the profitability benchmark's orders are, by the order number modulo 20. */
      INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRRECEBER, VLRCONVENIO, VLRFINANC, VLRCHPREDATADO, VLRCHEQUE, VLRDINHEIRO, VLRDESCONTO, VLRTROCO)
        VALUES (:emp, '51', :ped, IIF(MOD(:ped, 20) < 13, :total, 0), IIF(MOD(:ped, 20) BETWEEN 15 AND 16, :total, 0),
                IIF(MOD(:ped, 20) = 17, :total, 0), 0, IIF(MOD(:ped, 20) BETWEEN 13 AND 14, :total, 0),
                IIF(MOD(:ped, 20) >= 18, :total, 0), 0, 0);
      IF (MOD(ped, 20) BETWEEN 10 AND 12) THEN
        INSERT INTO PARCPEDC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRPARC01, VENCPARC01, VLRPARC02, VENCPARC02, VLRPARC03, VENCPARC03)
          VALUES (:emp, '51', :ped, :total / 3, :dia + 30, :total / 3, :dia + 60, :total / 3, :dia + 90);
      IF (MOD(ped, 20) BETWEEN 13 AND 14) THEN BEGIN
        INSERT INTO PRETERC (CODEMPRESA, NUMDOCORIG, SEQ, VLRCHEQUE, DT_ENTRADA) VALUES (:emp, '51' || :ped, 1, :total / 2, :dia + 30);
        INSERT INTO PRETERC (CODEMPRESA, NUMDOCORIG, SEQ, VLRCHEQUE, DT_ENTRADA) VALUES (:emp, '51' || :ped, 2, :total / 2, :dia + 60);
      END
      IF (MOD(ped, 20) = 17) THEN
        INSERT INTO FINANCIAMENTO (CODEMPRESA, CODVENDA, CODPLANO, DESCFORMAPGTO, CODFINANCEIRA, VALORMENSALIDADE)
          VALUES (:emp, :ped, 'C10', 'Carnet', 'F01', :total / 10);

      /* The receivables of the orders to receive: three boletos at 30, 60 and 90 days. */
      IF (MOD(ped, 20) < 10) THEN BEGIN
        x = 1;
        WHILE (x <= 3) DO BEGIN
          venc = dia + 30 * x;
          val = total / 3;
          IF (venc < hoje) THEN
            sit = IIF(ano = 0 AND MOD(ped + x, 10) = 0, '1', '2');
          ELSE
            sit = IIF(MOD(ped + x, 9) = 0, '3', '1');
          pago = IIF(sit = '2', val, IIF(sit = '3', ROUND(val * 0.4, 2), 0));
          codigo = ped || '-' || x;
          INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, NUMDOCORIG, CODCART, CODMOEDA, SITUACAO, DT_EMISSAO, DT_VENCIMENTO, VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL)
            VALUES (:emp, 'DP', :codigo, :cli, '51' || :ped, IIF(MOD(:ped, 4) = 0, 'CRT', 'CAR'), '01', :sit, :dia, :venc, :val, 0, :pago, 0);
          IF (sit = '2') THEN BEGIN
            h = MOD(ped + x, 8);
            INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, SEQ, DT_MOVIMENTO, TIPOMOV, ESTORNADO)
              VALUES (:emp, 'DP', :codigo, :cli, 1, :venc + :h - 1, '04', 'N');
          END
          x = x + 1;
        END
      END
      /* The card's documents, excluded as the profitability benchmark's are. */
      IF (MOD(ped, 20) BETWEEN 15 AND 16) THEN BEGIN
        INSERT INTO CONVENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, SEQ, CONVENIO) VALUES (:emp, '51', :ped, 1, 'VIS');
        codigo = 'C' || ped;
        INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, NUMDOCORIG, CODCART, CODMOEDA, SITUACAO, DT_EMISSAO, DT_VENCIMENTO, VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL)
          VALUES (:emp, 'CC', :codigo, :cli, '51' || :ped, 'CRT', '01', '4', :dia, :dia + 30, :total, 0, 0, 0);
      END
      k = k + 1;
    END

    b = 1;
    WHILE (b <= 5) DO BEGIN
      emp = LPAD(b, 2, '0');
      /* Two payables issued today, due in 30 days. */
      x = 1;
      WHILE (x <= 2) DO BEGIN
        doc = doc + 1;
        venc = dia + 30;
        val = ROUND(200 + RAND() * 3300, 2);
        IF (venc < hoje) THEN
          sit = IIF(ano = 0 AND MOD(doc, 10) = 0, '1', '2');
        ELSE
          sit = IIF(MOD(doc, 9) = 0, '3', '1');
        pago = IIF(sit = '2', val, IIF(sit = '3', ROUND(val * 0.5, 2), 0));
        INSERT INTO DOCUPAG (CODEMPRESA, CODFORNEC, CODDOCTO, CODMOEDA, SITUACAO, DT_VENCIMENTO, VALORDOCTO, VALORDESC, VALORPAGO, JUROSMULTA, JUROSMULTABO)
          VALUES (:emp, 10 + MOD(:doc, 3), 'NF' || :doc, '01', :sit, :venc, :val, 0, :pago, 0, 0);
        x = x + 1;
      END
      /* The day's cash movements and the branch's balance at its end. */
      saldo = 0;
      x = 1;
      WHILE (x <= 5) DO BEGIN
        mov = mov + 1;
        val = ROUND(100 + RAND() * 2000, 2);
        INSERT INTO MOVIMEN (CODEMPRESA, SEQ, CONTACX, DT_MOVIMENTO, VALORMOV)
          VALUES (:emp, :mov, DECODE(:x, 1, '1010001', 2, '1010002', 3, '1010001', 4, '2010001', '2010002'), :dia, :val);
        saldo = saldo + IIF(x <= 3, val, -val);
        x = x + 1;
      END
      INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES (:emp, :dia, :saldo + 1000 * :b);
      /* Three movements of each of the branch's bank accounts. */
      x = 1;
      WHILE (x <= 6) DO BEGIN
        mov = mov + 1;
        INSERT INTO MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMORD, DT_MOVIMENTO, DC, VALOR)
          VALUES (:emp, IIF(:x <= 3, '001', '002'), IIF(:x <= 3, '1000', '2000'), IIF(:x <= 3, '1', '2') || :emp,
                  :mov, :dia, IIF(MOD(:x, 3) = 0, 'D', 'C'), ROUND(50 + RAND() * 900, 2));
        x = x + 1;
      END
      b = b + 1;
    END
    dia = dia + 1;
  END
END^

SET TERM ; ^
COMMIT;

/* The management cost of every product and branch on each day of the year it sold. */
INSERT INTO CUSTOGERENCIAL (CODEMPRESA, CODPROD, CODGRADE, DATA, PRECOCUSTO)
  SELECT I.CODEMPRESA, I.CODPROD, I.CODGRADE, C.DATAPEDIDO, MAX(I.PRECOUNIT) * 0.57
    FROM PEDIDOC C JOIN PEDIDOI I ON I.CODEMPRESA = C.CODEMPRESA AND I.TIPOPEDIDO = C.TIPOPEDIDO AND I.CODPEDIDO = C.CODPEDIDO
   WHERE C.DATAPEDIDO BETWEEN '@DESDE@' AND '@ATE@'
   GROUP BY 1, 2, 3, 4;
COMMIT;
