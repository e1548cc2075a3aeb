/*
 * Starts Wendura by handing its host form type and global pointer to ExecutaGadget.
 */
#include "programs/Wendura/tfrmabcgrupos.h"

#include "framework/startup/executagadget.h"

int main(int argc, char** argv) { return ExecutaGadget<TfrmABCGrupos>(argc, argv, frmABCGrupos); }
