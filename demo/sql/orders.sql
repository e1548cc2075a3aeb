/*
  Demo ERP data, part 2 of 3: @DAYS@ days of sales up to the moment the demo is made (@NOW@, the
  local time as 'YYYY-MM-DD HH:MM:SS'), about @PER_DAY@ orders a day over the four branches,
  each with one to five items, its stock movement and its cost of the day. A day's orders
  follow one another through its business hours, 08:00 to 18:00, numbered in that order; today
  holds those before the moment alone, as a real business's day at that hour does (before
  08:00, none): a gadget that projects the day from the hours gone by must see no sales still
  to come.
  RAND() makes each demo database different; the shape stays the same.
*/
SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE day_ DATE;
  DECLARE last_ DATE;
  DECLARE n INTEGER;
  DECLARE orders_ INTEGER;
  DECLARE minute_ INTEGER;
  DECLARE until_ CHAR(8);
  DECLARE k INTEGER;
  DECLARE items INTEGER;
  DECLARE ord INTEGER = 1000;
  DECLARE seq INTEGER = 0;
  DECLARE branch CHAR(2);
  DECLARE seller CHAR(4);
  DECLARE seller2 CHAR(4);
  DECLARE client INTEGER;
  DECLARE prod VARCHAR(6);
  DECLARE cost DOUBLE PRECISION;
  DECLARE avgcost DOUBLE PRECISION;
  DECLARE qty DOUBLE PRECISION;
  DECLARE price DOUBLE PRECISION;
  DECLARE total DOUBLE PRECISION;
  DECLARE hora CHAR(8);
  DECLARE nprod INTEGER;
BEGIN
  SELECT COUNT(*) FROM PRODUTO INTO :nprod;
  last_ = CAST(SUBSTRING('@NOW@' FROM 1 FOR 10) AS DATE);
  until_ = SUBSTRING('@NOW@' FROM 12 FOR 8);
  day_ = last_ - @DAYS@;
  WHILE (day_ <= last_) DO
  BEGIN
    /* The day's count comes first, so that its orders can be spread over the day in turn. */
    orders_ = 0;
    WHILE (orders_ < @PER_DAY@ * (0.6 + RAND() * 0.8)) DO
      orders_ = orders_ + 1;
    n = 0;
    WHILE (n < orders_) DO
    BEGIN
      /* The n-th order lies in the n-th of as many equal parts of the 600 minutes from 08:00. */
      minute_ = FLOOR((n + RAND()) * 600 / orders_);
      hora = LPAD(CAST(CAST(8 + FLOOR(minute_ / 60) AS INTEGER) AS VARCHAR(2)), 2, '0') || ':' ||
             LPAD(CAST(MOD(minute_, 60) AS VARCHAR(2)), 2, '0') || ':00';
      IF (day_ = last_ AND hora >= until_) THEN
        LEAVE;
      ord = ord + 1;
      n = n + 1;
      branch = '0' || CAST(CAST(FLOOR(RAND() * 4) AS INTEGER) AS VARCHAR(1));
      seller = '000' || CAST(CAST(1 + FLOOR(RAND() * 9) AS INTEGER) AS VARCHAR(1));
      seller2 = NULL;
      IF (RAND() < 0.05) THEN seller2 = '000' || CAST(CAST(1 + FLOOR(RAND() * 9) AS INTEGER) AS VARCHAR(1));
      client = 1 + FLOOR(RAND() * 8);
      INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODVENDEDOR, CODVENDEDOR2, CODOPER,
                           CODPRAZO, DATAPEDIDO, DATAENTREGA, HORA, FATURADO, COMISSAO, TOTALPEDIDO, FRETE,
                           VLRACRESCIMO, DESCONTOTROCA, TIPOFRETE)
        VALUES (:branch, '51', :ord, :client, :seller, :seller2, '5102', NULL, :day_, :day_, :hora,
                IIF(RAND() < 0.9, 'S', 'N'), 0, 0, 0, 0, 0, '1');
      items = 1 + FLOOR(RAND() * 5);
      k = 0;
      total = 0;
      WHILE (k < items) DO
      BEGIN
        k = k + 1;
        /* MOD keeps the row to skip inside the table whatever the rounding of RAND()'s product. */
        SELECT FIRST 1 SKIP (MOD(CAST(RAND() * 1000000 AS INTEGER), :nprod)) CODPROD, PR_ULT_ENT1, PR_ULT_ENT1 * 0.97
          FROM PRODUTO ORDER BY CODPROD
          INTO :prod, :cost, :avgcost;
        qty = 1 + FLOOR(RAND() * IIF(cost > 100, 2, 8));
        price = ROUND(cost * (1.35 + RAND() * 0.35), 2);
        total = total + qty * price;
        seq = seq + 1;
        INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMITEM, CODCLIENTE, CODPROD, CODGRADE, QUANTIDADE,
                             QTDEUNIDPADRAO, PRECOUNIT, DESCONTOVLR, TOTALRATEADO)
          VALUES (:branch, '51', :ord, :k, :client, :prod, '0000', :qty, :qty, :price, 0, :qty * :price);
        INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, SEQUENCIA, DOCUMENTO, TIPOMOV, TIPOAGENTE,
                             CODIGOAGENTE, PRECOCUSTO, PRECOMEDIO)
          VALUES (:branch, :prod, '0000', :day_, :seq, :ord, '51', 'C', :client, :cost, :avgcost);
        UPDATE OR INSERT INTO CUSTOGERENCIAL (CODEMPRESA, CODPROD, CODGRADE, DATA, PRECOCUSTO)
          VALUES (:branch, :prod, '0000', :day_, :cost * 1.04) MATCHING (CODEMPRESA, CODPROD, CODGRADE, DATA);
      END
      UPDATE PEDIDOC SET TOTALPEDIDO = :total
        WHERE CODEMPRESA = :branch AND TIPOPEDIDO = '51' AND CODPEDIDO = :ord;
    END
    day_ = day_ + 1;
  END
END^
SET TERM ; ^
COMMIT;
