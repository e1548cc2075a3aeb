#include "panel/tfrmprints.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>

namespace {

struct Preview {
    const char* nome;
    int x, y;
    const char* programa; // whose picture it shows
};

const Preview previews[] = {
    {"imgAbcProdutos", 1, 1, "Corvale"},         {"imgTendVendas", 1, 143, "Ortavi"},
    {"imgVendaHoras", 1, 287, "Quillet"},        {"imgSablin", 1, 424, "Sablin"},
    {"imgAbcGrupo", 227, 1, "Wendura"},          {"imgContaCaixa", 227, 143, "Kelbrun"},
    {"imgIndiceInadimplencia", 227, 287, "Dunmora"}, {"imgRentabilidade", 227, 424, "Pondrix"},
    {"imgAbcVendedor", 450, 1, "Tessaly"},       {"imgContasPagar", 450, 143, "Harvolt"},
    {"imgContasReceber", 450, 287, "Lisquet"},   {"imgFluxoCaixa", 450, 424, "Marbone"},
    {"imgPontoCritico", 672, 1, "Fennick"},
};

} // namespace

QString TfrmPrints::pastaDasPrevias()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("previews"));
}

TfrmPrints::TfrmPrints(const QString& pasta, QWidget* parent) : QWidget(parent)
{
    frmPrints = this;
    setObjectName(QStringLiteral("frmPrints"));
    resize(896, 575);
    const QDir dir(pasta);
    for (const Preview& p : previews) {
        auto* img = new QLabel(this);
        img->setObjectName(QString::fromLatin1(p.nome));
        img->setGeometry(p.x, p.y, 219, 140);
        const QPixmap figura(dir.filePath(QString::fromLatin1(p.programa) + QStringLiteral(".png")), "PNG");
        if (!figura.isNull())
            img->setPixmap(figura);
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
