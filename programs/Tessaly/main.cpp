/*
 * Starts Tessaly by handing its host form type and global pointer to ExecutaGadget.
 */
#include "programs/Tessaly/tfrmabcvend.h"

#include "framework/startup/executagadget.h"

int main(int argc, char** argv) { return ExecutaGadget<TfrmABCVend>(argc, argv, frmABCVend); }
