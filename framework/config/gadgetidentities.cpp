#include "framework/config/gadgetidentities.h"

const QList<GadgetIdentity>& gadgetIdentities()
{
    static const QList<GadgetIdentity> table = {
        {"Marbone", "GFC", "GadGetFluxoCaixa", "NOME_GGT_FLUXO_CAIXA", NOME_GGT_FLUXO_CAIXA, "TfrmFluxoCaixa",
         "frmFluxoCaixa", "TFluxoCaixa", ""},
        {"Quillet", "GVH", "GadGetVendHora", "NOME_GGT_QUILLET", NOME_GGT_QUILLET, "TfrmQuillet", "frmQuillet",
         "TQuillet", "GVH"},
        {"Tessaly", "GCV", "GadGetABCVendedores", "NOME_GGT_CABC_VENDEDOR", NOME_GGT_CABC_VENDEDOR, "TfrmABCVend",
         "frmABCVend", "TABCVendedores", "GCV"},
        {"Pondrix", "GRT", "GadGetRent", "NOME_GGT_RENTABILIDADE", NOME_GGT_RENTABILIDADE, "TfrmRentabilidade",
         "frmRentabilidade", "TRentabilidade", "GRT"},
        {"Corvale", "GPM", "GadGetMaisVend", "NOME_GGT_CABC_PRODUTOS", NOME_GGT_CABC_PRODUTOS, "TfrmAbcProdutos",
         "frmAbcProdutos", "TABCProdutos", "GPM"},
        {"Wendura", "GCG", "GadGetGrupMaisVend", "NOME_GGT_CABC_GRUPOS", NOME_GGT_CABC_GRUPOS, "TfrmABCGrupos",
         "frmABCGrupos", "TABCGrupos", "GCG"},
        {"Sablin", "GSC", "GadGetSaldoDispCirc", "NOME_GGT_SALDO_DISPCIRC", NOME_GGT_SALDO_DISPCIRC,
         "TfrmSaldoDispCirc", "frmSaldoDispCirc", "TSablin", ""},
        {"Ortavi", "GTV", "GadGetVendas", "NOME_GGT_TEND_VENDAS", NOME_GGT_TEND_VENDAS, "TfrmTendVendas",
         "frmTendVendas", "TTendenciaVendas", "GTV"},
        {"Kelbrun", "GCC", "GadGetContaCaixa", "NOME_GGT_CONTAS_CAIXA", NOME_GGT_CONTAS_CAIXA, "TfrmContasCaixa",
         "frmContasCaixa", "TContasCaixa", ""},
        {"Dunmora", "GII", "GadGetIndiceInadiplecia", "NOME_GGT_INDICE_INADIM", NOME_GGT_INDICE_INADIM,
         "TfrmIndInad", "frmIndInad", "TIndiceInadimplencia", ""},
        {"Fennick", "GPP", "GadGetProdsCritico", "NOME_GGT_PONTO_CRITICO", NOME_GGT_PONTO_CRITICO,
         "TfrmPontoCritico", "frmPontoCritico", "TPontoCritico", "GPP"},
        {"Lisquet", "GCR", "GadGetCalendReceber", "NOME_GGT_CONTAS_RECEBER", NOME_GGT_CONTAS_RECEBER,
         "TfrmContasRec", "frmContasRec", "TContasRec", ""},
        {"Harvolt", "GCP", "GadGetCalendPagar", "NOME_GGT_CONTAS_PAGAR", NOME_GGT_CONTAS_PAGAR, "TfrmContasPag",
         "frmContasPag", "TContasPag", ""},
    };
    return table;
}

namespace {
template <typename Field> const GadgetIdentity* findBy(Field field, const QString& value)
{
    for (const GadgetIdentity& g : gadgetIdentities()) {
        if (g.*field == value)
            return &g;
    }
    return nullptr;
}
} // namespace

const GadgetIdentity* findGadgetByProgram(const QString& program) { return findBy(&GadgetIdentity::program, program); }
const GadgetIdentity* findGadgetByCode(const QString& code) { return findBy(&GadgetIdentity::code, code); }
