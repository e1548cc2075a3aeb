/*
 * Starts Sablin by handing its host form type and global pointer to ExecutaGadget.
 */
#include "programs/Sablin/tfrmsaldodispcirc.h"

#include "framework/startup/executagadget.h"

int main(int argc, char** argv) { return ExecutaGadget<TfrmSaldoDispCirc>(argc, argv, frmSaldoDispCirc); }
