/*
  The receivables of the server benchmark's year of sales: loaded after the ranking
  benchmark's orders (bench/rankings/generate.sql), the hours and busy day of bench/
  quilletwendura/generate.sql and the payment side of bench/profitability/generate.sql, which
  puts the orders whose number is 0 to 9 modulo 20 under condition 030. Each such invoiced
  order that is no return (operation 1202) has its three boletos at 30, 60 and 90 days, as
  the ERP issues them. The benchmark's day is 30/06/2025, the year's last: a boleto due before
  it is settled, with its settlement movement, a day to a week after it fell due, save one in
  ten, still open (in arrears); one due from that day on is open, one in nine of them 40 %
  paid. The ERP keeps no index on the issue date; the tables' own keys are all there is.
*/

INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, NUMDOCORIG, CODCART, CODMOEDA, SITUACAO, DT_EMISSAO, DT_VENCIMENTO, VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL)
  SELECT P.CODEMPRESA, 'DP', P.TIPOPEDIDO || P.CODPEDIDO || '-' || X.N, P.CODCLIENTE, P.TIPOPEDIDO || P.CODPEDIDO,
         IIF(MOD(P.CODPEDIDO, 4) = 0, 'CRT', 'CAR'), '01',
         IIF(P.DATAPEDIDO + 30 * X.N < CAST('2025-06-30' AS DATE),
             IIF(MOD(P.CODPEDIDO + X.N, 10) = 0, '1', '2'),
             IIF(MOD(P.CODPEDIDO + X.N, 9) = 0, '3', '1')),
         P.DATAPEDIDO, P.DATAPEDIDO + 30 * X.N, ROUND((P.TOTALPEDIDO + P.FRETE) / 3, 2), 0,
         IIF(P.DATAPEDIDO + 30 * X.N < CAST('2025-06-30' AS DATE),
             IIF(MOD(P.CODPEDIDO + X.N, 10) = 0, 0, ROUND((P.TOTALPEDIDO + P.FRETE) / 3, 2)),
             IIF(MOD(P.CODPEDIDO + X.N, 9) = 0, ROUND((P.TOTALPEDIDO + P.FRETE) / 3 * 0.4, 2), 0)),
         0
    FROM PEDIDOC P
    CROSS JOIN (SELECT 1 AS N FROM RDB$DATABASE UNION ALL SELECT 2 FROM RDB$DATABASE
                UNION ALL SELECT 3 FROM RDB$DATABASE) X
   WHERE P.CODPRAZO = '030' AND P.FATURADO = 'S' AND P.CODOPER <> '1202';

INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, SEQ, DT_MOVIMENTO, TIPOMOV, ESTORNADO)
  SELECT CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, 1,
         DT_VENCIMENTO + MOD(CODCLIENTE + EXTRACT(DAY FROM DT_VENCIMENTO), 7) + 1, '04', 'N'
    FROM DOCUREC WHERE TIPODOCTO = 'DP' AND SITUACAO = '2';
COMMIT;

SELECT COUNT(*) AS RECEBER, SUM(IIF(SITUACAO = '2', 1, 0)) AS BAIXADOS FROM DOCUREC WHERE TIPODOCTO = 'DP';
