/*
 * Runs the Dunmora program through ExecutaGadget with its host form TfrmIndInad.
 */
#include "programs/Dunmora/tfrmindinad.h"

#include "framework/startup/executagadget.h"

int main(int argc, char** argv) { return ExecutaGadget<TfrmIndInad>(argc, argv, frmIndInad); }
