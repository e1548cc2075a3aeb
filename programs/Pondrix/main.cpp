/*
 * Entry point: runs ExecutaGadget for TfrmRentabilidade with the arguments and frmRentabilidade.
 */
#include "programs/Pondrix/tfrmrentabilidade.h"

#include "framework/startup/executagadget.h"

int main(int argc, char** argv) { return ExecutaGadget<TfrmRentabilidade>(argc, argv, frmRentabilidade); }
