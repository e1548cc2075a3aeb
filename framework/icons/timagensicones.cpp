#include "framework/icons/timagensicones.h"

#include "framework/programa/programa.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtGlobal>

#include <array>

// The resource lives in a static library, so nothing would pull it in unless asked for.
static void initIconResources()
{
    Q_INIT_RESOURCE(icones);
}

TImagensIcones* ImagensIcones = nullptr;

namespace {

struct Entry {
    const char* name;
    int width;
    int height;
};

// The sizes the panels lay these pictures out at; each drawing is made on exactly this grid.
constexpr std::array<Entry, 14> kCatalogue{{
    {"imgIcoFechar", 23, 23},
    {"imgIcoMax", 23, 23},
    {"imgIcoMin", 23, 23},
    {"imgIcoConfig", 23, 23},
    {"imgIcoAbout", 23, 23},
    {"imgIcoMover", 23, 23},
    {"imgLogoQZT", 53, 17},
    {"imgLogoCinza", 53, 17},
    {"imgLogoCinzaMedio", 53, 17},
    {"imgLogoCinzaEscuro", 53, 17},
    {"imgABCDet", 563, 211},
    {"imgABCRes", 207, 152},
    {"imgGauge", 151, 151},
    {"imgTermometro", 274, 180},
}};

QPixmap render(const QString& file, QSize size, qreal ratio)
{
    QSvgRenderer svg(file);
    if (!svg.isValid()) {
        qWarning("icon store: cannot read %s", qPrintable(file));
        return {};
    }
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size) * ratio));
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

TImagensIcones::TImagensIcones()
{
    initIconResources();
    // Drawn for the densest screen, so none of them is blown up from a smaller bitmap.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    for (const Entry& e : kCatalogue) {
        const QString name = QString::fromLatin1(e.name);
        pictures_[name] = render(QStringLiteral(":/icones/%1.svg").arg(name),
                                 QSize(e.width, e.height), ratio);
    }
}

TImagensIcones& TImagensIcones::instance()
{
    if (!ImagensIcones)
        ImagensIcones = new TImagensIcones;
    return *ImagensIcones;
}

QStringList TImagensIcones::names()
{
    QStringList out;
    for (const Entry& e : kCatalogue)
        out << QString::fromLatin1(e.name);
    return out;
}

QSize TImagensIcones::sizeOf(const QString& name)
{
    for (const Entry& e : kCatalogue)
        if (name == QLatin1String(e.name))
            return {e.width, e.height};
    return {};
}

QPixmap TImagensIcones::picture(const QString& name) const
{
    const auto it = pictures_.find(name);
    if (it == pictures_.end()) {
        qWarning("icon store: no picture named %s", qPrintable(name));
        return {};
    }
    return it->second;
}

QStringList TImagensIcones::programasComIcone()
{
    QStringList nomes;
    for (const Programa* p : listaDeProgramas())
        if (p->iniciaIcone)
            nomes << p->identidade.program;
    if (const Programa* painel = programaDoPainel(); painel && painel->iniciaIcone)
        nomes << painel->identidade.program;
    nomes.sort();
    return nomes;
}

QIcon TImagensIcones::iconeDoPrograma(const QString& programa)
{
    // Each program's icon lives in its own folder and is registered by its descriptor.
    const Programa* p = programaComIcone(programa);
    if (!p || !p->iniciaIcone)
        return {};
    p->iniciaIcone();
    // Each size drawn from the drawing itself, so the 16-pixel tray icon is as sharp as it can be.
    QIcon icon;
    for (int lado : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(render(QStringLiteral(":/programas/%1.svg").arg(programa), QSize(lado, lado), 1.0));
    return icon;
}
