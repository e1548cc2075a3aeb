/*
 * Entry point: runs ExecutaGadget for TfrmTendVendas with the arguments and frmTendVendas.
 */
#include "programs/Ortavi/tfrmtendvendas.h"

#include "framework/startup/executagadget.h"

int main(int argc, char** argv) { return ExecutaGadget<TfrmTendVendas>(argc, argv, frmTendVendas); }
