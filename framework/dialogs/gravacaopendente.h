#pragma once
// The "Salvar" of a settings dialog never runs inside a refresh: the save reconnects the
// database the refresh reads from. A click while a refresh runs waits for its end (the refresh's
// statement is cancelled so that the wait is short); one save waits at a time, so a second
// click adds nothing; a dialog closed or cancelled meanwhile drops the waiting save.

#include "framework/gadget/tgadget.h"

#include <QPointer>
#include <QtGlobal>

class GravacaoPendente {
public:
    // Runs `(dialogo->*salvar)()` now when no refresh of `gadget` runs (or there is no
    // gadget), otherwise once the running refresh has ended.
    template <class D>
    void pede(TGadget* gadget, D* dialogo, void (D::*salvar)())
    {
        if (FPedido != 0)
            return;
        const quint64 pedido = ++FUltimo;
        FPedido = pedido;
        QPointer<D> eu = dialogo;
        auto acao = [this, eu, pedido, salvar] {
            // Gone, or cancelled while it waited.
            if (!eu || FPedido != pedido)
                return;
            FPedido = 0;
            (eu.data()->*salvar)();
        };
        if (gadget)
            gadget->QuandoSemAtualizacao(acao);
        else
            acao();
    }
    void cancela() { FPedido = 0; }
    bool pendente() const { return FPedido != 0; }

private:
    quint64 FPedido = 0; // the save waiting for a refresh to end; 0: none
    quint64 FUltimo = 0;
};
