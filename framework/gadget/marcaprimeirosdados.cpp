/*
 * Adds worker time to an atomic counter and prints one stderr line at the first refresh that shows
 * figures, only when the environment variable is set.
 */
#include "framework/gadget/marcaprimeirosdados.h"

#include <QDateTime>

#include <atomic>
#include <cstdio>

namespace marca {

namespace {

// Read once at static initialisation; setting the variable later changes nothing.
const bool Ativa = qEnvironmentVariableIsSet("ZB_MARCA_PRIMEIROS_DADOS");
std::atomic<qint64> Trabalho{0};
bool Escrita = false;

} // namespace

void TempoDoTrabalhador(qint64 Nanossegundos)
{
    if (Ativa)
        Trabalho += Nanossegundos;
}

void FimDaAtualizacao(bool Mostrou)
{
    if (!Ativa || Escrita)
        return;
    if (!Mostrou) {
        // Time of a refresh that showed nothing is dropped.
        Trabalho = 0;
        return;
    }
    Escrita = true;
    std::fprintf(stderr, "zb-primeiros-dados %lld %.1f\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()),
                 double(Trabalho.load()) / 1e6);
    std::fflush(stderr);
}

} // namespace marca
