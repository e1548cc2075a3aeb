/*
 * Host form type TfrmFluxoCaixa and the global pointer to its instance.
 */
#pragma once

#include "framework/startup/tgadgethostform.h"

class TfrmFluxoCaixa : public TGadgetHostForm {
    Q_OBJECT
public:
    TfrmFluxoCaixa();
};

extern TfrmFluxoCaixa* frmFluxoCaixa;
