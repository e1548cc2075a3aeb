/*
 * Declares the Tessaly host form type and its global instance pointer.
 */
#pragma once

#include "framework/startup/tgadgethostform.h"

class TfrmABCVend : public TGadgetHostForm {
    Q_OBJECT
public:
    TfrmABCVend();
};

extern TfrmABCVend* frmABCVend;
