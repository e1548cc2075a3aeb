#pragma once
// TPontoCritico, the gadget of Fennick: the active products whose stock is at or below their
// minimum, or within Margem percent above it, lowest stock first. The summary shows the first
// five (code, name, stock) and how many there are; the list panel shows all of them (code,
// name, stock, minimum, stock minus minimum) with the same count. Settings: Margem (a whole
// percentage) and Empresa (the branch, empty for all).
//
// Labels by component name: lblCodRes1..5, lblProRes1..5 and lblEstRes1..5 on rtgResumo; the
// counts lblQtdProdMin (summary) and lblQtdProdMax (list); the rows "Lay1".."LayN" in
// ScrollListagem, each with five unnamed labels.
//
// Products of equal stock come in the order of their codes, so the five of the summary do not
// depend on the server's sort. A refresh reads its rows first and then writes the controls: a
// refresh that fails leaves the last list and counts whole.

#include "framework/layouts/tgadgetreslist.h"
#include "platform/db/query.h"

#include <QPointF>
#include <QString>

#include <memory>

// The gadget's display name: its title in the about box, the tooltip of its tray icon and the
// name of its start-with-session entry.
inline const QString NOME_GGT_PONTO_CRITICO = QStringLiteral("Produtos em Ponto Crítico");

class TPontoCritico : public TGadgetResList {
public:
    explicit TPontoCritico(ui::HostForm* AOwner);
    ~TPontoCritico() override;

    bool SobreNoTopoDoGadget() const override { return true; }

protected:
    void AtualizarGadget(QObject* Sender) override;

    // One row of the list being built, `Index` counted from 0.
    void CriaDetScroll(const QString& CodProd, const QString& DescProd, const QString& Estoque, const QString& EstMin,
                       const QString& EstCrit, int Index);
    // Empties the fifteen summary labels; a missing one is skipped.
    void LimpaProdsMin();

    int NumLabs = 0;
    QPointF PosGradIni{0.5, 1.0};
    QPointF PosGradFim{0.5, 0.0};
    ui::Label* lblQtdProdMax = nullptr;
    ui::Label* lblQtdProdMin = nullptr;
    // Stays empty: the refresh's worker reads through a statement of its own
    // (pontocritico::Le), so no statement outlives a refresh.
    std::unique_ptr<db::Query> QryProdsCritico;

private:
    void Escreve(const QString& Nome, const QString& Texto);
};
