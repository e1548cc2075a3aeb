/*
 * Host form type TfrmContasRec and the global pointer to its instance.
 */
#pragma once

#include "framework/startup/tgadgethostform.h"

class TfrmContasRec : public TGadgetHostForm {
    Q_OBJECT
public:
    TfrmContasRec();
};

extern TfrmContasRec* frmContasRec;
