#pragma once
// TQuillet, the gadget of Quillet: one day's sales hour by hour as a line chart, a small one
// on the summary panel and a large one on the detail panel. The day starts as today; it is
// picked in the calendar edit of either panel or stepped with "<" and ">", which stops at
// today. The hours run from HoraIni to HoraFim (8 to 18 unless the settings dialog changed
// them for the running program).
//
// Controls (component names as the fields): on rtgDetalhe btnVoltMax, btnAvanMax,
// lblNomeFilialMax, lblPeriodoMax (the weekday), ChGraficoMax, cleGrafMax; on rtgResumo the
// same with "Min". Each chart shows one series, "LineGraf" on the summary and "LineGrafMax"
// on the detail, made anew at each refresh from the hour table CdsTemp.
//
// A refresh: the layout's head; then, off the controls, the connection made again and the
// branch name (quillet::LeFilial); then the day's statement into a new hour table
// (quillet::Le); last the charts drawn from it. A date picked in a calendar refreshes once:
// dates the program sets emit no change.

#include "framework/layouts/tgadgetresdet.h"
#include "platform/data/memtable.h"
#include "platform/ui/image.h"
#include "platform/ui/textcontrols.h"
#include "platform/ui/widgethost.h"

#include <QDate>
#include <QPointF>
#include <QString>

#include <memory>

// The gadget's display name: its title in the about box, the tooltip of its tray icon and the
// name of its start-with-session entry.
inline const QString NOME_GGT_QUILLET = QStringLiteral("Vendas por Hora");

class EdicaoData;
class GraficoVendas;
class QLineSeries;
class QPushButton;

class TQuillet : public TGadgetResDet {
public:
    explicit TQuillet(ui::HostForm* AOwner);
    ~TQuillet() override;

    bool SobreNoTopoDoGadget() const override { return true; }

    // The day handlers: a date picked in either calendar edit, one day back, one day forward.
    void OnChangeCalendEdit(QObject* Sender);
    void OnClickBotaoVoltar(QObject* Sender);
    void OnClickBotaoAvanco(QObject* Sender);
    // The hover handlers of both charts: the gadget's own, then the value marks of both
    // charts shown or hidden.
    void MouseEnterGrafico(QObject* Sender);
    void MouseLeaveGrafico(QObject* Sender);

protected:
    void AtualizarGadget(QObject* Sender) override;

    QString DataAtual;   // the day shown, "dd/mm/yyyy"
    QPointF PosGradIni;
    QPointF PosGradFim;
    ui::Image* imgLogoDet = nullptr;
    ui::Label* lblNomeFilialMin = nullptr;
    ui::Label* lblNomeFilialMax = nullptr;
    ui::Label* lblPeriodoMin = nullptr;
    ui::Label* lblPeriodoMax = nullptr;
    QPushButton* btnVoltMax = nullptr;
    QPushButton* btnAvanMax = nullptr;
    QPushButton* btnVoltMin = nullptr;
    QPushButton* btnAvanMin = nullptr;
    QLineSeries* Serie = nullptr;
    QLineSeries* SerieMax = nullptr;
    GraficoVendas* ChGraficoMax = nullptr;
    GraficoVendas* ChGraficoMin = nullptr;
    EdicaoData* cleGrafMax = nullptr;
    EdicaoData* cleGrafMin = nullptr;
    std::unique_ptr<data::MemTable> CdsTemp;

private:
    void preparaPainel(ui::Rectangle* Painel, double X, double Largura, double Altura);
    QPushButton* criaBotao(ui::Rectangle* Painel, const QString& Nome, const QString& Texto, double X, double Y);
    ui::Label* criaRotulo(ui::Rectangle* Painel, const QString& Nome, const QString& Texto, int Tamanho,
                          ui::FontStyles Estilo, double X, double Y, double Largura);
    GraficoVendas* criaGrafico(ui::Rectangle* Painel, const QString& Nome, const QString& Titulo, double Largura,
                               double Altura, double TamanhoRotulos, int Separacao);
    ui::Image* criaLogo(ui::Rectangle* Painel, double X, double Y);
    EdicaoData* criaCalendario(ui::Rectangle* Painel, const QString& Nome, double X, double Y);
    void mudaDia(const QDate& Dia);
    void habilitaAvanco(bool Habilitado);
    void DesenhaGraficos(const QDate& Dia);

    ui::WidgetHost* hostGraficoMax = nullptr;
    ui::WidgetHost* hostGraficoMin = nullptr;
};
