/*
 * A transparent QChart with one line series, an hour category axis below, a value axis at the
 * left, a title item placed by hand and one value box per point. mostraSerie replaces the series
 * and its boxes, then ajustaEixos sets both axes and calls escreveRotulos, and posicionaMarcas
 * places the boxes. Two connections keep this right after layout: plotAreaChanged runs areaMudou,
 * which thins the hour labels for the real plot width and moves the boxes, and visibleChanged runs
 * dispoe. FPasso holds the label step last written, so labels are rebuilt only when that step
 * changes.
 */
#include "gadgets/sales/quillet/graficovendas.h"

#include "framework/format/numberformat.h"
#include "platform/ui/fonts.h"

#include <QBrush>
#include <QCategoryAxis>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// ui::loadFonts runs first. The size is rounded and kept at 1 px or more: 10.4 gives 10, 0.3 gives
// 1.
QFont fonte(double pixels, bool negrito = false)
{
    ui::loadFonts();
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(std::max(1, int(std::lround(pixels))));
    f.setBold(negrito);
    return f;
}

// The height kept free above the plot for the title item, which is used as the chart's top margin.
constexpr double AlturaTitulo = 22;

} // namespace

GraficoVendas::GraficoVendas(double TamanhoRotulos, int Separacao)
    : FTamanhoRotulos(TamanhoRotulos), FSeparacao(Separacao)
{
    // No colour of its own: the panel's gradient shows through.
    setBackgroundVisible(false);
    setPlotAreaBackgroundVisible(false);
    setBackgroundRoundness(4);
    setDropShadowEnabled(false);
    setAnimationOptions(QChart::NoAnimation);
    setMargins(QMargins(2, int(AlturaTitulo), 10, 10));
    legend()->setAlignment(Qt::AlignBottom);
    legend()->hide();
    setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    setLocalizeNumbers(true);

    // QChart centres its own title; this one stands at the left.
    FTitulo = new QGraphicsSimpleTextItem(this);
    FTitulo->setFont(fonte(15, true));
    FTitulo->setPos(8, 3);
    FTitulo->setZValue(10);

    FEixoHoras = new QCategoryAxis;
    FEixoHoras->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    FEixoHoras->setLabelsFont(fonte(TamanhoRotulos));
    FEixoHoras->setGridLineVisible(false);
    // A range of -0.5 to 0.5 centres a point at x = 0. ajustaEixos widens it to the number of
    // labels.
    FEixoHoras->setRange(-0.5, 0.5);
    addAxis(FEixoHoras, Qt::AlignBottom);

    FEixoValores = new QValueAxis;
    FEixoValores->setLabelsFont(fonte(TamanhoRotulos));
    FEixoValores->setLabelFormat(QStringLiteral("%.0f"));
    FEixoValores->setRange(0, 10);
    addAxis(FEixoValores, Qt::AlignLeft);

    // Both slots run on the chart itself. The destructor disconnects them before the bases tear
    // the chart down.
    connect(this, &QChart::plotAreaChanged, this, &GraficoVendas::areaMudou);
    connect(this, &QGraphicsObject::visibleChanged, this, &GraficoVendas::dispoe);
}

GraficoVendas::~GraficoVendas()
{
    // The bases hide and free the children after this body, emitting on the way.
    disconnect(this, nullptr, this, nullptr);
}

QString GraficoVendas::titulo() const
{
    return FTitulo->text();
}

void GraficoVendas::setTitulo(const QString& Titulo)
{
    FTitulo->setText(Titulo);
}

bool GraficoVendas::tituloVisivel() const
{
    // isVisibleTo(this) reads the title's own flag relative to the chart, so the answer holds
    // while the chart itself is hidden.
    return FTitulo->isVisibleTo(this);
}

void GraficoVendas::setTituloVisivel(bool Visivel)
{
    FTitulo->setVisible(Visivel);
}

void GraficoVendas::mostraSerie(QLineSeries* Serie, const QStringList& Rotulos)
{
    // The old boxes belong to the old series' points, so they go before the new series is taken.
    for (QGraphicsRectItem* m : FMarcas)
        delete m;
    FMarcas.clear();
    if (FSerie) {
        removeSeries(FSerie);
        delete FSerie;
    }
    FSerie = Serie;
    if (FSerie) {
        addSeries(FSerie);
        FSerie->attachAxis(FEixoHoras);
        FSerie->attachAxis(FEixoValores);
        FSerie->setPointLabelsVisible(false);
        FSerie->setPointLabelsClipping(false);
        // Each point gets a box with z 20, above the plot, and its text item as a child, so
        // deleting the box also frees the text. The box is 6 px wider and 2 px taller than the
        // text.
        for (const QPointF& p : FSerie->points()) {
            auto* caixa = new QGraphicsRectItem(this);
            caixa->setBrush(QColor::fromRgba(0xF0FFFFFF));
            caixa->setPen(QPen(QColor::fromRgba(0xFF7F7F7F), 1));
            caixa->setZValue(20);
            auto* texto = new QGraphicsSimpleTextItem(brfmt::formatFloat(QStringLiteral("#,##0.###"), p.y()), caixa);
            texto->setFont(fonte(FTamanhoRotulos));
            const QRectF r = texto->boundingRect();
            caixa->setRect(0, 0, r.width() + 6, r.height() + 2);
            texto->setPos(3, 1);
            // A new box takes the current visibility, so a series replaced during a hover keeps
            // its marks shown.
            caixa->setVisible(FMarcasVisiveis);
            FMarcas.push_back(caixa);
        }
    }
    // The axes must be set before the boxes are placed, because mapToPosition depends on the axis
    // ranges.
    ajustaEixos(Rotulos);
    posicionaMarcas();
}

void GraficoVendas::dispoe()
{
    // Qt lays a chart out only while it shows, and showing the panel it lies on later neither
    // lays it out nor measures its axes again: without this a chart filled on the hidden panel
    // shows empty, or with every label cut to "...". Setting the axes anew while it shows does
    // both.
    if (!isVisible())
        return;
    ajustaEixos(FRotulos);
    if (QGraphicsLayout* l = layout())
        l->invalidate();
}

void GraficoVendas::ajustaEixos(const QStringList& Rotulos)
{
    FRotulos = Rotulos;
    // Resetting FPasso forces escreveRotulos to rewrite the categories even when the step is
    // unchanged, since the labels themselves may differ.
    FPasso = 0;
    // For example, 11 labels give -0.5 to 10.5. No labels keep -0.5 to 0.5.
    FEixoHoras->setRange(-0.5, std::max(0.5, Rotulos.size() - 0.5));
    // Before layout the width is taken as the chart minus its margins and 50 px. areaMudou
    // rewrites the labels with the real plot width.
    escreveRotulos(size().width() - margins().left() - margins().right() - 50);

    // Both bounds start at 0, so the axis always contains 0 and negative hours fall below it.
    double menor = 0, maior = 0;
    if (FSerie) {
        for (const QPointF& p : FSerie->points()) {
            menor = std::min(menor, p.y());
            maior = std::max(maior, p.y());
        }
    }
    // A flat series, such as all zeros, gets a span of 10 (0 to 10) instead of an empty range.
    if (maior - menor < 1e-9)
        maior = menor + 10;
    FEixoValores->setRange(menor, maior);
    FEixoValores->applyNiceNumbers();
    const double intervalo = (FEixoValores->max() - FEixoValores->min()) / std::max(1, FEixoValores->tickCount() - 1);
    // The number of decimals comes from the tick interval. An interval of 1 or more gives 0; 0.25
    // gives ceil(0.60) = 1; 0.05 gives ceil(1.30) = 2; it never goes above 2.
    const int decimais = intervalo >= 1 ? 0 : std::min(2, int(std::ceil(-std::log10(intervalo))));
    FEixoValores->setLabelFormat(QStringLiteral("%.%1f").arg(decimais));
}

void GraficoVendas::escreveRotulos(double LarguraArea)
{
    const int n = int(FRotulos.size());
    // One label every `passo` points, so that each has its width and the separation free.
    const double texto = QFontMetricsF(FEixoHoras->labelsFont()).horizontalAdvance(QStringLiteral("00h"));
    // The gap is Separacao percent of the label width but at least 6 px. For example, a 20 px
    // label with 20% gives 4, raised to 6, so each label needs 26 px.
    const double largura = texto + std::max(6.0, texto * FSeparacao / 100.0);
    const double porPonto = std::max(1.0, LarguraArea) / std::max(1, n);
    // For example, 280 px over 11 points gives 25.45 px per point, so passo = ceil(26 / 25.45) = 2
    // and labels go at 0, 2, 4 and so on.
    const int passo = std::max(1, int(std::ceil(largura / porPonto)));
    // An unchanged step leaves the axis untouched. This also stops category rewrites from feeding
    // further plotAreaChanged signals.
    if (passo == FPasso)
        return;
    FPasso = passo;
    for (const QString& r : FEixoHoras->categoriesLabels())
        FEixoHoras->remove(r);
    FEixoHoras->setStartValue(-0.5);
    // With labels on value, appending the label with end value i puts it under the point at x = i.
    // The start of -0.5 makes the first span begin at the left edge.
    for (int i = 0; i < n; i += passo)
        FEixoHoras->append(FRotulos[i], i);
}

void GraficoVendas::areaMudou()
{
    // Rewriting the categories can change the plot area and emit plotAreaChanged again inside this
    // call. The flag turns that nested call into a no-op.
    if (FAjustando)
        return;
    FAjustando = true;
    escreveRotulos(plotArea().width());
    posicionaMarcas();
    FAjustando = false;
}

void GraficoVendas::posicionaMarcas()
{
    if (!FSerie)
        return;
    const QList<QPointF> pontos = FSerie->points();
    // The loop stops at whichever is shorter, the boxes or the points.
    for (size_t i = 0; i < FMarcas.size() && i < size_t(pontos.size()); ++i) {
        const QPointF p = mapToPosition(pontos[qsizetype(i)], FSerie);
        const QRectF r = FMarcas[i]->rect();
        // The box is centred on the point, with its bottom 4 px above it.
        FMarcas[i]->setPos(p.x() - r.width() / 2, p.y() - r.height() - 4);
    }
}

void GraficoVendas::setMarcasVisiveis(bool Visiveis)
{
    FMarcasVisiveis = Visiveis;
    for (QGraphicsRectItem* m : FMarcas)
        m->setVisible(Visiveis);
}

QStringList GraficoVendas::textosDasMarcas() const
{
    QStringList s;
    // The boxes are walked in point order, and each gives the text of its text child.
    for (QGraphicsRectItem* m : FMarcas)
        for (QGraphicsItem* filho : m->childItems())
            if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(filho))
                s << t->text();
    return s;
}

QStringList GraficoVendas::rotulosVisiveis() const
{
    return FEixoHoras->categoriesLabels();
}
