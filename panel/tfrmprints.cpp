/*
 * Builds a hidden widget that keeps one label per program, each named after its preview and
 * holding that program's picture; `imagem` hands a picture back by label name.
 */
#include "panel/tfrmprints.h"

#include "framework/programa/programa.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

QString TfrmPrints::pastaDasPrevias()
{
    // In the build folder the previews are drawn beside the programs; installed, they are
    // in the package's data folder.
    const QDir programas(QCoreApplication::applicationDirPath());
    const QString aoLado = programas.filePath(QStringLiteral("previews"));
    // A "previews" folder beside the executable is preferred over the installed path.
    if (QFileInfo(aoLado).isDir())
        return aoLado;
    return QDir::cleanPath(programas.filePath(QStringLiteral(ZB_PREVIEWS_INSTALLED)));
}

TfrmPrints::TfrmPrints(const QString& pasta, QWidget* parent) : QWidget(parent)
{
    // The destructor clears this pointer only while it still points here, so a newer instance is
    // not unset.
    frmPrints = this;
    setObjectName(QStringLiteral("frmPrints"));
    resize(896, 575);
    const QDir dir(pasta);
    // Each program's picture, where its descriptor places it.
    for (const Programa* p : listaDeProgramas()) {
        auto* img = new QLabel(this);
        img->setObjectName(QString::fromLatin1(p->painel.previa));
        img->setGeometry(QRect(p->painel.lugarDaPrevia, QSize(219, 140)));
        const QPixmap figura(dir.filePath(p->identidade.program + QStringLiteral(".png")), "PNG");
        // A missing or unreadable file leaves the label without a pixmap.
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
    // Only direct children are searched, so an unknown name gives a null pixmap.
    const auto* img = findChild<QLabel*>(nome, Qt::FindDirectChildrenOnly);
    return img ? img->pixmap() : QPixmap();
}
