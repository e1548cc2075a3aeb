 SELECT PedidoC.DataPedido,
        Substring(PedidoC.Hora From 1 For 2) As Hora,
        Sum(PedidoC.TotalPedido) as TotalPedido,
        Sum(pedc.totalpedido - pedidoc.totalpedido) AS TotalDevolvido
   FROM PedidoC
   LEFT JOIN pedidoc pedc
     ON pedc.codempresa = pedidoc.codempresa
    AND pedc.codpedido  = pedidoc.codpedidodevolucao
    AND pedc.tipopedido = pedidoc.tipopedidodevolucao
    AND pedc.codcliente = pedidoc.codcliente
  INNER JOIN cdoperc
     ON pedidoc.codoper = cdoperc.codoper
  WHERE PedidoC.DataPedido = :PDataIni
    AND PedidoC.Faturado   = "S"
    AND (cdoperc.MapaVenda = "S"
     OR Cdoperc.DevVenda   = "S")
    AND ((pedidoc.codpedidoimportado IS NULL)
     OR (pedidoc.codpedidoimportado = ""))
    AND PedidoC.TipoPedido IN ("51","55","56")
  Group By PedidoC.DataPedido,
           Substring(PedidoC.Hora From 1 For 2);
