#pragma once
// GraficoVendas: the line chart of the sales per hour, one on each panel of Quillet. A Qt
// chart drawn straight into the panel's scene (ui::WidgetHost), transparent, so the panel's
// gradient shows through, with
// - its title at the top left (15 px bold), shown or hidden;
// - one line series at a time, its points at x = 0, 1, 2 ... and labelled on the bottom axis
//   ("08h"); where the labels would not fit side by side only every second (third ...) one is
//   written, so 24 hours read on the small chart too;
// - a value axis that always includes 0, so hours with returns show below the line of 0;
// - the value marks, one box per point with the value in the Brazilian format, hidden until
//   setMarcasVisiveis(true). They are not clipped to the plot area.

#include <QChart>
#include <QString>
#include <QStringList>

#include <vector>

class QCategoryAxis;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QValueAxis;

class GraficoVendas : public QChart {
    Q_OBJECT
public:
    // `TamanhoRotulos`: the pixel size of the axis labels; `Separacao`: the space kept between
    // two hour labels, in percent of a label's width.
    GraficoVendas(double TamanhoRotulos, int Separacao);
    ~GraficoVendas() override;

    QString titulo() const;
    void setTitulo(const QString& Titulo);
    bool tituloVisivel() const;
    void setTituloVisivel(bool Visivel);

    // Shows `Serie` (the chart takes it; the one shown before is removed and freed) with
    // `Rotulos` for its points, in order.
    void mostraSerie(QLineSeries* Serie, const QStringList& Rotulos);
    QLineSeries* serie() const { return FSerie; }

    bool marcasVisiveis() const { return FMarcasVisiveis; }
    void setMarcasVisiveis(bool Visiveis);
    // The marks' texts, one per point ("1.500", "120,5").
    QStringList textosDasMarcas() const;

    QCategoryAxis* eixoHoras() const { return FEixoHoras; }
    QValueAxis* eixoValores() const { return FEixoValores; }
    // The labels the hour axis writes, left to right.
    QStringList rotulosVisiveis() const;

private:
    void ajustaEixos(const QStringList& Rotulos);
    // The hour labels for a plot area `LarguraArea` pixels wide.
    void escreveRotulos(double LarguraArea);
    void areaMudou();
    void dispoe();
    void posicionaMarcas();

    QGraphicsSimpleTextItem* FTitulo = nullptr;
    QCategoryAxis* FEixoHoras = nullptr;
    QValueAxis* FEixoValores = nullptr;
    QLineSeries* FSerie = nullptr;
    std::vector<QGraphicsRectItem*> FMarcas;
    QStringList FRotulos;
    int FPasso = 0;
    bool FAjustando = false;
    double FTamanhoRotulos;
    int FSeparacao;
    bool FMarcasVisiveis = false;
};
