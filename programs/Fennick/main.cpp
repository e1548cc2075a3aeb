/*
 * Runs the Fennick program through ExecutaGadget with its host form TfrmPontoCritico.
 */
#include "programs/Fennick/tfrmpontocritico.h"

#include "framework/startup/executagadget.h"

int main(int argc, char** argv) { return ExecutaGadget<TfrmPontoCritico>(argc, argv, frmPontoCritico); }
