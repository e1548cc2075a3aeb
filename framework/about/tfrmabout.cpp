/*
 * Builds the about dialog as a frameless, translucent, fixed-size window whose only visible part
 * is a rounded AboutPanel. The panel paints a vertical gradient, and the icon, labels, OK button
 * and logo sit in fixed pixel boxes on it. CarregaInformacoes refills the four texts from a gadget
 * before the box is shown. showEvent shapes the window to its painted area, and OK accepts the
 * dialog. The panel also paints the OK button's focus glow.
 */
#include "framework/about/tfrmabout.h"

#include "framework/about/glassbutton.h"
#include "framework/icons/timagensicones.h"
#include "platform/ui/compositing.h"
#include "platform/ui/fonts.h"
#include "platform/ui/shapes.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <algorithm>
#include <vector>

// Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in this file-level function.
static void initAboutResources()
{
    Q_INIT_RESOURCE(about);
}

QPointer<TfrmAbout> frmAbout;

namespace {

const QString kTituloPadrao = QStringLiteral("Brontel Gadgets");
const QString kVersaoPadrao = QStringLiteral("17.04bb");

// The rounded panel that is all one sees of the box.
class AboutPanel : public QWidget {
public:
    explicit AboutPanel(QWidget* parent) : QWidget(parent)
    {
        stops_ = ui::resolveGradientStops({{0, QColor::fromRgba(0xFF000000)},
                                {0, QColor::fromRgba(0xFF7D7D7D)},
                                {0, QColor::fromRgba(0xFF848484)},
                                {0, QColor::fromRgba(0xFFFFFFFF)},
                                {1, QColor::fromRgba(0xFFB6B6B6)}});
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient fill(0, 0, 0, height());
        fill.setStops(stops_);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 10, 10);
        p.fillPath(shape, fill);
        // The button is found by object name among direct children only. The glow is painted after
        // the fill, and the button, being a child, paints itself over it afterwards.
        if (const auto* ok = findChild<GlassButton*>(QStringLiteral("btnOk"), Qt::FindDirectChildrenOnly))
            GlassButton::paintFocusGlow(p, *ok);
    }

private:
    QGradientStops stops_;
};

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& box, const QFont& font,
                  Qt::Alignment align, const QString& text = {})
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Texts come from outside the box; markup in them is shown, never interpreted.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(box);
    label->setFont(font);
    label->setAlignment(align);
    label->setText(text);
    return label;
}

QPixmap programPicture(QSize size)
{
    // The program's own icon when it has set one; the suite's mark otherwise.
    const QIcon icon = QGuiApplication::windowIcon();
    if (!icon.isNull())
        return icon.pixmap(size);
    initAboutResources();
    // The image is drawn at size times the device pixel ratio and the pixmap is tagged with that
    // ratio, so at ratio 2 the 55 x 55 icon comes from a 110 x 110 image.
    const qreal ratio = qGuiApp->devicePixelRatio();
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(QStringLiteral(":/about/icone.svg")).render(&p, QRectF(QPointF(), QSizeF(size) * ratio));
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    // Together with the translucent background, this leaves the window's area outside the panel's
    // rounded corners transparent where a compositor runs.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(380, 204);

    // A dark desktop theme must not turn the texts light on this light panel.
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::ButtonText, Qt::black);
    setPalette(pal);

    const QString tahoma = QStringLiteral("Tahoma");
    const QFont caption = ui::makeFont(tahoma, 10.5, ui::FontStyle::Bold);
    const QFont value = ui::makeFont(tahoma, 10.5);
    const Qt::Alignment trailing = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment leading = Qt::AlignLeft | Qt::AlignVCenter;

    // The panel covers the whole 380 x 204 window, so every other widget is its child and is
    // placed in its coordinates.
    Rectangle1 = new AboutPanel(this);
    Rectangle1->setObjectName(QStringLiteral("Rectangle1"));
    Rectangle1->setGeometry(0, 0, 380, 204);

    imgIcone = new QLabel(Rectangle1);
    imgIcone->setObjectName(QStringLiteral("imgIcone"));
    imgIcone->setGeometry(17, 4, 55, 55);
    imgIcone->setPixmap(programPicture(QSize(55, 55)));

    lblTitulo = makeLabel(Rectangle1, "lblTitulo", QRect(75, 15, 288, 32), ui::makeFont(tahoma, 20),
                          Qt::AlignCenter);
    // The title's own palette overrides the black WindowText set on the dialog, so only the title
    // changes colour.
    QPalette teal = lblTitulo->palette();
    teal.setColor(QPalette::WindowText, QColor::fromRgba(0xFF008080));
    lblTitulo->setPalette(teal);

    lblVer = makeLabel(Rectangle1, "lblVer", QRect(5, 61, 76, 15), caption, trailing,
                       QStringLiteral("Versão:"));
    lblVersao = makeLabel(Rectangle1, "lblVersao", QRect(85, 61, 290, 15), value, leading);
    lblRC = makeLabel(Rectangle1, "lblRC", QRect(5, 82, 76, 15), caption, trailing,
                      QStringLiteral("Equivalência:"));
    lblRelCons = makeLabel(Rectangle1, "lblRelCons", QRect(85, 82, 290, 15), value, leading);
    lblDesc = makeLabel(Rectangle1, "lblDesc", QRect(5, 103, 76, 15), caption, trailing,
                        QStringLiteral("Descrição:"));
    txtDescricao = makeLabel(Rectangle1, "txtDescricao", QRect(87, 103, 286, 62), value,
                             Qt::AlignLeft | Qt::AlignTop);
    txtDescricao->setWordWrap(true);

    btnOk = new GlassButton(QStringLiteral("OK"), Rectangle1);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setGeometry(150, 173, 80, 22);
    btnOk->setFont(ui::makeFont(QGuiApplication::font().family(), 12, ui::FontStyle::Bold));
    btnOk->setDefault(true);
    // setDefault lets Enter press the button as well.
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(btnOk); });

    imgLogo = new QLabel(Rectangle1);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(320, 176, 53, 17);
    imgLogo->setPixmap(TImagensIcones::instance().imgLogoQZT());
}

void TfrmAbout::CarregaInformacoes(const InformacoesGadget* Gadget)
{
    // With a null gadget, the texts from the previous call stay as they were.
    if (!Gadget)
        return;
    lblTitulo->setText(Gadget->Titulo.isEmpty() ? kTituloPadrao : Gadget->Titulo);
    lblVersao->setText(Gadget->Versao.isEmpty() ? kVersaoPadrao : Gadget->Versao);
    // Unlike the title and version, an empty equivalence or description is shown empty.
    lblRelCons->setText(Gadget->Equivalencia);
    txtDescricao->setText(Gadget->Descricao);
}

void TfrmAbout::showEvent(QShowEvent* event)
{
    // This runs at every showing, before QDialog's own handling.
    ui::shapeToPainted(this);
    QDialog::showEvent(event);
}

void TfrmAbout::btnOkClick(QObject*)
{
    // accept() hides the dialog and ends a modal exec with Accepted. The object is kept for the
    // next showing.
    accept();
}
