/*
 * Declares the Pondrix host form type and its global instance pointer.
 */
#pragma once

#include "framework/startup/tgadgethostform.h"

class TfrmRentabilidade : public TGadgetHostForm {
    Q_OBJECT
public:
    TfrmRentabilidade();
};

extern TfrmRentabilidade* frmRentabilidade;
