/*
 * Starts Quillet by handing its host form type and global pointer to ExecutaGadget.
 */
#include "programs/Quillet/tfrmquillet.h"

#include "framework/startup/executagadget.h"

int main(int argc, char** argv) { return ExecutaGadget<TfrmQuillet>(argc, argv, frmQuillet); }
