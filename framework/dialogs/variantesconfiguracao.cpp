/*
 * Looks up setting keys and program variants. `Chaves` pairs each key name with a `TConfig` getter
 * and setter, and `chaveConfig` scans that table. `variantesConfiguracao` collects, on its first
 * call, copies of the variant of every program in `listaDeProgramas()`, skipping programs that
 * have none. `varianteDoPrograma` instead returns the pointer held by the program's own
 * descriptor.
 */
#include "framework/dialogs/variantesconfiguracao.h"

#include "framework/config/tconfig.h"
#include "framework/programa/programa.h"

const QStringList ItensOpacidade = {QStringLiteral("100%"), QStringLiteral("  80%"), QStringLiteral("  60%"),
                                    QStringLiteral("  40%"), QStringLiteral("  20%")};
const QStringList ValoresOpacidade = {QStringLiteral("100"), QStringLiteral("80"), QStringLiteral("60"),
                                      QStringLiteral("40"), QStringLiteral("20")};

namespace {

const ChaveConfig Chaves[] = {
    {"Periodo", &TConfig::Periodo, &TConfig::setPeriodo},
    {"Listar", &TConfig::Listar, &TConfig::setListar},
    {"TipoDeLucro", &TConfig::TipoDeLucro, &TConfig::setTipoDeLucro},
    {"Faturados", &TConfig::Faturados, &TConfig::setFaturados},
    {"Margem", &TConfig::Margem, &TConfig::setMargem},
    {"HoraIni", &TConfig::HoraIni, &TConfig::setHoraIni},
    {"HoraFim", &TConfig::HoraFim, &TConfig::setHoraFim},
};

} // namespace

const ChaveConfig* chaveConfig(const QString& nome)
{
    // Linear scan with an exact, case-sensitive match; a name not in the table, the empty one
    // included, gives nullptr.
    for (const ChaveConfig& c : Chaves)
        if (nome == QLatin1String(c.nome))
            return &c;
    return nullptr;
}

const QList<VarianteConf>& variantesConfiguracao()
{
    // The language runs this initializer once, even with concurrent first callers, and the list
    // stays fixed after that. It holds copies, so its element addresses differ from the pointers
    // `varianteDoPrograma` returns.
    static const QList<VarianteConf> variantes = [] {
        QList<VarianteConf> v;
        for (const Programa* p : listaDeProgramas())
            if (p->variante)
                v << *p->variante;
        return v;
    }();
    return variantes;
}

const VarianteConf* varianteDoPrograma(const QString& programa)
{
    const Programa* p = programaPorNome(programa);
    return p ? p->variante : nullptr;
}
