/*
  What the sales per hour and the product-group ranking need beyond the ranking benchmark's
  year of sales (bench/rankings/generate.sql, loaded first):
    - 40 product groups G01..G40 for the products B00001..B02000 (the products recorded per
      order keep the group of the registers);
    - a time of day for every order, 07:00 to 20:59;
    - a busy day, Monday 30/06/2025: 6 000 more orders of types 51, 55 and 56 across the day,
      a return now and then of an earlier order of the day, some imported, some not invoiced;
    - 3 000 returns of a sale (operation 1202) with 1 to 3 items each in the 90 days up to
      30/06/2025.
  Every number that becomes part of a code or a time goes through an INTEGER variable first
  (in SQL dialect 1 arithmetic on integers may give a double, whose text is "3.000000000000000").
*/

SET TERM ^ ;

EXECUTE BLOCK AS
  DECLARE i INTEGER;
  DECLARE g INTEGER;
  DECLARE h INTEGER;
  DECLARE m INTEGER;
  DECLARE k INTEGER;
  DECLARE cod VARCHAR(6);
BEGIN
  i = 1;
  WHILE (i <= 40) DO BEGIN
    INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('G' || LPAD(:i, 2, '0'), 'Grupo de produtos ' || :i);
    i = i + 1;
  END
  i = 1;
  WHILE (i <= 2000) DO BEGIN
    g = 1 + MOD(i * 7, 40);
    cod = 'B' || LPAD(i, 5, '0');
    UPDATE PRODUTO SET CODGRUPO = 'G' || LPAD(:g, 2, '0') WHERE CODPROD = :cod;
    i = i + 1;
  END
  FOR SELECT CODPEDIDO FROM PEDIDOC INTO :k AS CURSOR pedido DO BEGIN
    h = 7 + MOD(k * 13, 14);
    m = MOD(k * 7, 60);
    UPDATE PEDIDOC SET HORA = LPAD(:h, 2, '0') || ':' || LPAD(:m, 2, '0') || ':00' WHERE CURRENT OF pedido;
  END
END^

EXECUTE BLOCK AS
  DECLARE k INTEGER;
  DECLARE x INTEGER;
  DECLARE h INTEGER;
  DECLARE m INTEGER;
  DECLARE n INTEGER;
  DECLARE item INTEGER;
  DECLARE p INTEGER;
  DECLARE emp CHAR(2);
  DECLARE tipo CHAR(2);
  DECLARE cli INTEGER;
  DECLARE dia DATE;
  DECLARE cod VARCHAR(6);
  DECLARE qtd NUMERIC(15,3);
  DECLARE preco NUMERIC(15,4);
  DECLARE total NUMERIC(15,2);
BEGIN
  /* The busy day. */
  k = 300001;
  WHILE (k <= 306000) DO BEGIN
    x = 1 + MOD(k, 5);
    emp = LPAD(x, 2, '0');
    x = MOD(k, 10);
    tipo = IIF(x < 7, '51', IIF(x < 9, '55', '56'));
    h = 7 + FLOOR(RAND() * 14);
    m = FLOOR(RAND() * 60);
    cli = 1001 + FLOOR(RAND() * 5000);
    total = 10 + FLOOR(RAND() * 2000);
    IF (MOD(k, 40) = 0) THEN BEGIN
      /* A return of the order 20 before it (type 51, the same branch), for its customer. */
      x = k - 20;
      UPDATE PEDIDOC SET CODCLIENTE = :cli WHERE CODEMPRESA = :emp AND TIPOPEDIDO = '51' AND CODPEDIDO = :x;
      INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODVENDEDOR, CODOPER, DATAPEDIDO, HORA, FATURADO,
                           TOTALPEDIDO, CODPEDIDODEVOLUCAO, TIPOPEDIDODEVOLUCAO)
        VALUES (:emp, '56', :k, :cli, 'B001', '1202', '2025-06-30', LPAD(:h, 2, '0') || ':' || LPAD(:m, 2, '0') || ':00',
                'S', :total / 4, :x, '51');
    END
    ELSE
      INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODVENDEDOR, CODOPER, DATAPEDIDO, HORA, FATURADO,
                           TOTALPEDIDO, CODPEDIDOIMPORTADO)
        VALUES (:emp, :tipo, :k, :cli, 'B001', IIF(MOD(:k, 33) = 0, '5949', '5102'), '2025-06-30',
                LPAD(:h, 2, '0') || ':' || LPAD(:m, 2, '0') || ':00', IIF(MOD(:k, 31) = 0, 'N', 'S'), :total,
                IIF(MOD(:k, 50) = 0, 'WEB', NULL));
    k = k + 1;
  END

  /* Returns with items in the 90 days. */
  k = 400001;
  WHILE (k <= 403000) DO BEGIN
    x = 1 + MOD(k, 5);
    emp = LPAD(x, 2, '0');
    x = FLOOR(RAND() * 91);
    dia = CAST('2025-06-30' AS DATE) - x;
    cli = 1001 + FLOOR(RAND() * 5000);
    n = 1 + FLOOR(RAND() * 3);
    total = 0;
    item = 1;
    WHILE (item <= n) DO BEGIN
      p = 1 + FLOOR(RAND() * 2000);
      cod = 'B' || LPAD(p, 5, '0');
      qtd = 1 + FLOOR(RAND() * 3);
      preco = 10 + FLOOR(RAND() * 190);
      INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMITEM, CODCLIENTE, CODPROD, CODGRADE, QUANTIDADE, QTDEUNIDPADRAO, PRECOUNIT, TOTALRATEADO)
        VALUES (:emp, '56', :k, :item, :cli, :cod, '0000', :qtd, :qtd, :preco, :qtd * :preco);
      total = total + qtd * preco;
      item = item + 1;
    END
    INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODVENDEDOR, CODOPER, DATAPEDIDO, HORA, FATURADO, TOTALPEDIDO)
      VALUES (:emp, '56', :k, :cli, 'B001', '1202', :dia, '15:00:00', 'S', :total);
    k = k + 1;
  END
END^

SET TERM ; ^
COMMIT;

SET STATISTICS INDEX IX_PEDIDOC_DATAPEDIDO;
COMMIT;

SELECT (SELECT COUNT(*) FROM PEDIDOC WHERE DATAPEDIDO = '2025-06-30') AS PEDIDOS_DO_DIA,
       (SELECT COUNT(*) FROM PEDIDOC WHERE DATAPEDIDO BETWEEN '2025-04-01' AND '2025-06-30') AS PEDIDOS_90_DIAS,
       (SELECT COUNT(*) FROM PEDIDOI I JOIN PEDIDOC C ON C.CODEMPRESA = I.CODEMPRESA AND C.TIPOPEDIDO = I.TIPOPEDIDO
          AND C.CODPEDIDO = I.CODPEDIDO WHERE C.DATAPEDIDO BETWEEN '2025-04-01' AND '2025-06-30') AS ITENS_90_DIAS
  FROM RDB$DATABASE;
