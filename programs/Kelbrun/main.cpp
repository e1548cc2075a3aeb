/*
 * Entry point: runs ExecutaGadget for TfrmContasCaixa with the program's arguments and
 * frmContasCaixa, and returns its result.
 */
#include "programs/Kelbrun/tfrmcontascaixa.h"

#include "framework/startup/executagadget.h"

int main(int argc, char** argv) { return ExecutaGadget<TfrmContasCaixa>(argc, argv, frmContasCaixa); }
