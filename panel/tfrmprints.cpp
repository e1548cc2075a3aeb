#include "panel/tfrmprints.h"

#include "panel/pictures.h"

#include <QLabel>

namespace {

struct Preview {
    const char* nome;
    int x, y;
    const char* titulo;
    panel::PreviewKind tipo;
};

using K = panel::PreviewKind;
const Preview previews[] = {
    {"imgAbcProdutos", 1, 1, "Produtos Mais Vendidos", K::Bars},
    {"imgTendVendas", 1, 143, "Tendência de Vendas", K::Gauge},
    {"imgVendaHoras", 1, 287, "Vendas por Hora", K::Line},
    {"imgSablin", 1, 424, "Saldo Disponível/Circulante", K::List},
    {"imgAbcGrupo", 227, 1, "Ranking de Grupos", K::Bars},
    {"imgContaCaixa", 227, 143, "Contas Caixa", K::List},
    {"imgIndiceInadimplencia", 227, 287, "Índice de Inadimplência", K::Ratio},
    {"imgRentabilidade", 227, 424, "Rentabilidade", K::Ratio},
    {"imgAbcVendedor", 450, 1, "Ranking de Vendedores", K::Bars},
    {"imgContasPagar", 450, 143, "Contas a Pagar", K::Calendar},
    {"imgContasReceber", 450, 287, "Contas a Receber", K::Calendar},
    {"imgFluxoCaixa", 450, 424, "Fluxo de Caixa", K::Calendar},
    {"imgPontoCritico", 672, 1, "Produtos em Ponto Crítico", K::List},
};

} // namespace

TfrmPrints::TfrmPrints(QWidget* parent) : QWidget(parent)
{
    frmPrints = this;
    setObjectName(QStringLiteral("frmPrints"));
    resize(896, 575);
    for (const Preview& p : previews) {
        auto* img = new QLabel(this);
        img->setObjectName(QString::fromLatin1(p.nome));
        img->setGeometry(p.x, p.y, 219, 140);
        img->setPixmap(panel::previewPicture(QString::fromUtf8(p.titulo), p.tipo));
    }
}

TfrmPrints::~TfrmPrints()
{
    if (frmPrints == this)
        frmPrints = nullptr;
}

QPixmap TfrmPrints::imagem(const QString& nome) const
{
    const auto* img = findChild<QLabel*>(nome, Qt::FindDirectChildrenOnly);
    return img ? img->pixmap() : QPixmap();
}
