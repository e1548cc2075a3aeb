#pragma once
// For the start-up benchmark (bench/startup): with ZB_MARCA_PRIMEIROS_DADOS set in the
// environment, the end of the program's first refresh that showed its figures writes one line
// to stderr,
//
//   zb-primeiros-dados <ms since the epoch, its labels written> <ms of the refresh's worker>
//
// the worker's time being that of its statements (with the reconnection a refresh makes). Without
// the variable nothing is written; a program writes the line at most once.

#include <QtGlobal>

namespace marca {

// Adds a piece of worker time of the running refresh (called on the worker; the UI thread
// reads it only after the hand-back).
void TempoDoTrabalhador(qint64 Nanossegundos);
// A refresh ended; Mostrou: its figures were written (no error, nothing cancelled).
void FimDaAtualizacao(bool Mostrou);

} // namespace marca
