/*
 * Declares the Sablin host form type and its global instance pointer.
 */
#pragma once

#include "framework/startup/tgadgethostform.h"

class TfrmSaldoDispCirc : public TGadgetHostForm {
    Q_OBJECT
public:
    TfrmSaldoDispCirc();
};

extern TfrmSaldoDispCirc* frmSaldoDispCirc;
