/*
 * Entry point: runs ExecutaGadget for TfrmContasRec with the program's arguments and frmContasRec,
 * and returns its result.
 */
#include "programs/Lisquet/tfrmcontasrec.h"

#include "framework/startup/executagadget.h"

int main(int argc, char** argv) { return ExecutaGadget<TfrmContasRec>(argc, argv, frmContasRec); }
