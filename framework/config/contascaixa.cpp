/*
 * Converts the stored cash-account list to codes and back, and builds the condition whose
 * parameters bind those codes. LeLista scans the text for quoted codes, FormataLista writes codes
 * in the same quoted form, and CondicaoContas gives placeholders named by the count alone.
 */
#include "framework/config/contascaixa.h"

#include <algorithm>

namespace contascaixa {

Lista LeLista(const QString& Texto)
{
    Lista r;
    const QString t = Texto.trimmed();
    if (t.isEmpty())
        return r;
    const QChar aspa = QLatin1Char('\'');
    qsizetype i = 0;
    const qsizetype n = t.size();
    while (i < n) {
        // Characters outside quotes are skipped one at a time.
        if (t[i] != aspa) {
            ++i;
            continue;
        }
        QString codigo;
        bool fechado = false;
        qsizetype j = i + 1;
        while (j < n) {
            if (t[j] == aspa) {
                // A doubled quote inside a code stands for one quote, so 'a''b' reads as a'b.
                if (j + 1 < n && t[j + 1] == aspa) {
                    codigo += aspa;
                    j += 2;
                    continue;
                }
                fechado = true;
                ++j;
                break;
            }
            codigo += t[j];
            ++j;
        }
        // The scan resumes after the closing quote, or at the end when the code was never closed.
        i = j;
        if (fechado && !codigo.isEmpty() && !r.codigos.contains(codigo))
            r.codigos << codigo;
    }
    // A non-empty text that yields no codes, such as "()", is Nenhuma, not Todas.
    r.modo = r.codigos.isEmpty() ? Modo::Nenhuma : Modo::Algumas;
    return r;
}

QString FormataLista(const QStringList& Codigos)
{
    if (Codigos.isEmpty())
        return {};
    QStringList partes;
    partes.reserve(Codigos.size());
    // The loop takes each code by value, so doubling its quotes leaves the caller's list as it
    // was.
    for (QString c : Codigos)
        partes << QLatin1Char('\'') + c.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
    return QLatin1Char('(') + partes.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString CondicaoContas(const QString& Coluna, int Quantos, const QString& Prefixo)
{
    QStringList grupos;
    // With 3200 codes, the groups are 1–1500, 1501–3000 and 3001–3200, joined by OR; with zero,
    // the result is "()".
    for (int inicio = 0; inicio < Quantos; inicio += MaximoPorGrupo) {
        const int fim = std::min(Quantos, inicio + MaximoPorGrupo);
        QStringList nomes;
        nomes.reserve(fim - inicio);
        for (int k = inicio; k < fim; ++k)
            nomes << QLatin1Char(':') + Prefixo + QString::number(k + 1);
        grupos << Coluna + QStringLiteral(" IN (") + nomes.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    return QLatin1Char('(') + grupos.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

} // namespace contascaixa
