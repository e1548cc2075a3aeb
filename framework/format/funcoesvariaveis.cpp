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
    const QString pattern = QStringLiteral("########0.") + QString(qMax(0, VFCasasDecimais), u'0');
    return brfmt::strToFloat(brfmt::formatFloat(pattern, VFNumero));
}
