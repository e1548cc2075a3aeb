/*
 * Declares the Kelbrun host form and the global pointer that holds it.
 */
#pragma once

#include "framework/startup/tgadgethostform.h"

class TfrmContasCaixa : public TGadgetHostForm {
    Q_OBJECT
public:
    TfrmContasCaixa();
};

extern TfrmContasCaixa* frmContasCaixa;
