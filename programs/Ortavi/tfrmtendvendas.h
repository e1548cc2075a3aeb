/*
 * Host form type TfrmTendVendas and the global pointer to its instance.
 */
#pragma once

#include "framework/startup/tgadgethostform.h"

class TfrmTendVendas : public TGadgetHostForm {
    Q_OBJECT
public:
    TfrmTendVendas();
};

extern TfrmTendVendas* frmTendVendas;
