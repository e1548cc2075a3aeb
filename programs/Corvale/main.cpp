/*
 * Runs the Corvale program through ExecutaGadget with its host form TfrmAbcProdutos.
 */
#include "programs/Corvale/tfrmabcprodutos.h"

#include "framework/startup/executagadget.h"

int main(int argc, char** argv) { return ExecutaGadget<TfrmAbcProdutos>(argc, argv, frmAbcProdutos); }
