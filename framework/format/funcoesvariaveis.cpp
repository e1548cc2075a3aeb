#include "framework/format/funcoesvariaveis.h"

#include <cmath>

#include "framework/format/dateformat.h"
#include "framework/format/numberformat.h"

QString RetornaPrimeiroDiaMes(const QDate& hoje) { return brfmt::dateToStr(QDate(hoje.year(), hoje.month(), 1)); }

QString RetornaUltimoDiaMes(const QDate& hoje)
{
    return brfmt::dateToStr(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
}

QString Space(int VFTamanho)
{
    return VFTamanho > 0 ? QString(VFTamanho, u' ') : QString();
}

QString PadL(const QString& VFString, int VFTamanho)
{
    if (VFTamanho <= 0)
        return VFString;
    const QString tail = VFString.right(VFTamanho);
    return Space(VFTamanho - int(tail.size())) + tail;
}

namespace {
// Blanks and control characters at both ends, as the ERP's own trimming takes them.
QString trimBlanks(const QString& s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s.at(b).unicode() <= u' ')
        ++b;
    while (e > b && s.at(e - 1).unicode() <= u' ')
        --e;
    return s.mid(b, e - b);
}
} // namespace

QString StrZero(const QString& VFString, int VFTamanho)
{
    QString s = trimBlanks(VFString);
    if (s.size() > VFTamanho)
        s = PadL(s, VFTamanho);
    while (s.size() < VFTamanho)
        s.prepend(u'0');
    return s;
}

double FRound(int VFCasasDecimais, double VFNumero)
{
    if (!std::isfinite(VFNumero))
        return VFNumero;
    // Fast path for cents and coarser below a billion: there the 15-digit decimal form lies
    // within 5e-5 of the value in units of the last decimal kept, so away from a half both
    // round the same way, and k / 10^d is the double the text k,dd reads back as.
    if (VFCasasDecimais >= 0 && VFCasasDecimais <= 2 && std::abs(VFNumero) < 1e9) {
        const double escala = VFCasasDecimais == 0 ? 1 : VFCasasDecimais == 1 ? 10 : 100;
        const double y = std::abs(VFNumero) * escala;
        const double k = std::floor(y);
        const double resto = y - k;
        if (std::abs(resto - 0.5) > 1e-4) {
            const double inteiro = resto > 0.5 ? k + 1 : k;
            if (inteiro == 0)
                return 0.0;
            return (VFNumero < 0 ? -inteiro : inteiro) / escala;
        }
    }
    const QString pattern = QStringLiteral("########0.") + QString(qMax(0, VFCasasDecimais), u'0');
    return brfmt::strToFloat(brfmt::formatFloat(pattern, VFNumero));
}
