/*
 * Declares Corvale's host form and the global frmAbcProdutos pointer that main passes to
 * ExecutaGadget.
 */
#pragma once

#include "framework/startup/tgadgethostform.h"

class TfrmAbcProdutos : public TGadgetHostForm {
    Q_OBJECT
public:
    TfrmAbcProdutos();
};

extern TfrmAbcProdutos* frmAbcProdutos;
