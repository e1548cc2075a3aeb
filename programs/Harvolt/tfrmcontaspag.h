/*
 * Declares the Harvolt host form and the global pointer that holds it.
 */
#pragma once

#include "framework/startup/tgadgethostform.h"

class TfrmContasPag : public TGadgetHostForm {
    Q_OBJECT
public:
    TfrmContasPag();
};

extern TfrmContasPag* frmContasPag;
