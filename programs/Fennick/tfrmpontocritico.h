/*
 * Declares the Fennick host form and the global pointer that holds it.
 */
#pragma once

#include "framework/startup/tgadgethostform.h"

class TfrmPontoCritico : public TGadgetHostForm {
    Q_OBJECT
public:
    TfrmPontoCritico();
};

extern TfrmPontoCritico* frmPontoCritico;
