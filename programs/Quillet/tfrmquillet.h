/*
 * Declares the Quillet host form type and its global instance pointer.
 */
#pragma once

#include "framework/startup/tgadgethostform.h"

class TfrmQuillet : public TGadgetHostForm {
    Q_OBJECT
public:
    TfrmQuillet();
};

extern TfrmQuillet* frmQuillet;
