/*
 * Declares the Wendura host form type and its global instance pointer.
 */
#pragma once

#include "framework/startup/tgadgethostform.h"

class TfrmABCGrupos : public TGadgetHostForm {
    Q_OBJECT
public:
    TfrmABCGrupos();
};

extern TfrmABCGrupos* frmABCGrupos;
