/*
 * Supplies the pieces that every settings dialog shares: the started program's settings and
 * connection, the save that writes them and refreshes the gadget, the branch list read, the
 * frameless window, and the painted frame, title bar and top line. recortaPeloPainel then cuts the
 * window to the frame's rounded shape, so it needs the frame already placed.
 */
#include "framework/dialogs/painelconfig.h"

#include "framework/config/tconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/startup/tgadgethostform.h"
#include "framework/startup/tinicializacao.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/ui/uierror.h"

#include <QDialog>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <algorithm>

TInicializacao& inicializacaoDaGadget()
{
    // All three must exist, because the callers dereference the settings and the connection with
    // no further check.
    if (!Inic || !Inic->Configuracao() || !Inic->Conexao())
        throw ui::Error(QStringLiteral("A gadget ainda não foi iniciada."));
    return *Inic;
}

void gravaEAtualiza(TGadget* Gadget, QObject* Sender, const std::function<void(TConfig&)>& Grava)
{
    // With no gadget, both come from the start-up, which throws if the gadget has not started yet.
    TConfig* conf = Gadget ? Gadget->Config() : inicializacaoDaGadget().Configuracao();
    TConexao* conexao = Gadget ? Gadget->Conexao() : inicializacaoDaGadget().Conexao();
    // The connection is made again only after the file is written, and the refresh starts only
    // after that.
    Grava(*conf);
    conf->SalvarIni();
    if (conexao)
        conexao->conectarBanco();
    if (Gadget)
        Gadget->IniciarGadget(Sender);
}

std::vector<FilialConf> leFiliaisAtivas(TConexao& Conexao, db::Query& Consulta)
{
    // A click is answered every time; a loss also counts as told for the refreshes, whose
    // next one connects again.
    try {
        // A connection lost since the last refresh (or found dead now) is made again first, so
        // the dialog opens once the server is back, without waiting for a refresh.
        Conexao.reconectarSePerdida();
    } catch (const db::DatabaseError& e) {
        // The connection error is rethrown unchanged, unlike a failed read below, which gets
        // wrapped with a message.
        Conexao.registrarFalha(e);
        throw;
    }
    std::vector<FilialConf> filiais;
    try {
        // The statement is closed and its text replaced on each call, so the same query object can
        // be reused.
        Consulta.close();
        Consulta.sql().clear();
        Consulta.sql() << QStringLiteral("SELECT CODEMPRESA, NOMEEMPRESA FROM FILIAIS")
                       << QStringLiteral("WHERE FILIALATIVA <> 'N'") + QString(17, QLatin1Char(' '));
        Consulta.open();
        for (; !Consulta.eof(); Consulta.next())
            filiais.push_back({Consulta.fieldByName(QStringLiteral("CODEMPRESA")).asString(),
                               Consulta.fieldByName(QStringLiteral("NOMEEMPRESA")).asString()});
        // Each item keeps its branch's code, so nothing needs the cursor later: closed now, it
        // cannot be caught open by the reconnection of a save.
        Consulta.close();
    } catch (const db::DatabaseError& e) {
        // Closed here as well, so a failed read leaves no cursor open; the new error is built from
        // the server's message and the original error.
        Consulta.close();
        Conexao.registrarFalha(e);
        throw db::DatabaseError(QStringLiteral("Não foi possível ler as filiais do banco de dados.\n") + e.message(), e);
    }
    return filiais;
}

void preparaJanelaDeConfiguracao(QDialog* dialogo)
{
    dialogo->setObjectName(QStringLiteral("FrmConfiguracao"));
    dialogo->setWindowTitle(QStringLiteral("Configurações"));
    // The window itself draws nothing; the PainelConfig child paints the visible body.
    dialogo->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    dialogo->setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = dialogo->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    dialogo->setPalette(pal);
}

PainelConfig::PainelConfig(QWidget* parent, int raio) : QWidget(parent), raio_(raio) {}

void PainelConfig::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A vertical gradient runs over the whole height, light grey at the top and darker at the
    // bottom. It is filled only inside the rounded rectangle, so the corners outside it stay
    // transparent.
    QLinearGradient fundo(0, 0, 0, height());
    fundo.setColorAt(0, QColor::fromRgba(0xFFF7F7F7));
    fundo.setColorAt(0.5, QColor::fromRgba(0xFFE9E9E9));
    fundo.setColorAt(1, QColor::fromRgba(0xFFD2D2D2));
    QPainterPath forma;
    forma.addRoundedRect(QRectF(rect()), raio_, raio_);
    p.fillPath(forma, fundo);
}

FaixaTitulo::FaixaTitulo(QWidget* parent, QColor cor, int raio) : QWidget(parent), cor_(cor), raio_(raio) {}

void FaixaTitulo::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width();
    const qreal h = height();
    // The radius is capped at half the shorter side so the two arcs never overlap; for example, a
    // 100 x 8 bar with raio_ 6 uses 4.
    const qreal raio = std::min<qreal>(raio_, std::min(w, h) / 2);
    QPainterPath forma;
    forma.moveTo(0, h);
    forma.lineTo(0, raio);
    // The path goes up the left side, round the top-left corner, along the top, round the
    // top-right corner and down the right side. The bottom edge closes straight, so the bottom
    // corners stay square.
    forma.arcTo(QRectF(0, 0, 2 * raio, 2 * raio), 180, -90);
    forma.lineTo(w - raio, 0);
    forma.arcTo(QRectF(w - 2 * raio, 0, 2 * raio, 2 * raio), 90, -90);
    forma.lineTo(w, h);
    forma.closeSubpath();
    p.fillPath(forma, cor_);
}

LinhaTopo::LinhaTopo(QWidget* parent, QColor cor) : QWidget(parent), cor_(cor) {}

void LinhaTopo::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(cor_, 1));
    // Drawn at y 0.5 so that a one-pixel pen covers exactly the top pixel row instead of being
    // split across two rows.
    p.drawLine(QPointF(0, 0.5), QPointF(width(), 0.5));
}

void recortaPeloPainel(QWidget* dialogo, const PainelConfig* painel)
{
    if (!dialogo || !painel)
        return;
    QPainterPath forma;
    // The frame's rectangle is given in the dialog's coordinates, because the mask is set on the
    // dialog.
    const QRect r(painel->mapTo(dialogo, QPoint(0, 0)), painel->size());
    forma.addRoundedRect(QRectF(r), painel->raio(), painel->raio());
    // The rounded path becomes a polygon for QRegion, and the region is clipped to the dialog so
    // the mask stays within the window.
    const QRegion corpo = QRegion(forma.toFillPolygon().toPolygon()) & QRegion(dialogo->rect());
    dialogo->setMask(corpo);
}
