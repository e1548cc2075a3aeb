/*
 * Declares Dunmora's host form and the global frmIndInad pointer that main passes to
 * ExecutaGadget.
 */
#pragma once

#include "framework/startup/tgadgethostform.h"

class TfrmIndInad : public TGadgetHostForm {
    Q_OBJECT
public:
    TfrmIndInad();
};

extern TfrmIndInad* frmIndInad;
