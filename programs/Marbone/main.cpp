/*
 * Entry point: runs ExecutaGadget for TfrmFluxoCaixa with the arguments and frmFluxoCaixa.
 */
#include "programs/Marbone/tfrmfluxocaixa.h"

#include "framework/startup/executagadget.h"

int main(int argc, char** argv) { return ExecutaGadget<TfrmFluxoCaixa>(argc, argv, frmFluxoCaixa); }
