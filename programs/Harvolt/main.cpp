/*
 * Entry point: runs ExecutaGadget for TfrmContasPag with the program's arguments and frmContasPag,
 * and returns its result.
 */
#include "programs/Harvolt/tfrmcontaspag.h"

#include "framework/startup/executagadget.h"

int main(int argc, char** argv) { return ExecutaGadget<TfrmContasPag>(argc, argv, frmContasPag); }
