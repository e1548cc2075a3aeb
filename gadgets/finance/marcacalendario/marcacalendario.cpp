/*
 * Calendar-marking helpers. The free functions read the branch caption and a month's due dates on
 * the read side, and map dates to the calendar's day cells. MarcadorCalendario keeps the pending
 * refresh steps, the last marked month and the re-marking timer. A gadget gathers steps with Pede,
 * takes them with Passos and completes the request with Situa. After the read it calls Termina,
 * which marks the month or re-enables the calendar that the marking disabled.
 */
#include "gadgets/finance/marcacalendario/marcacalendario.h"

#include "framework/branch/nomefilial.h"
#include "framework/connection/tconexao.h"
#include "platform/db/query.h"

#include <utility>

// Each "1" cell flips dentro, so only cells from this month's first day up to, but not including,
// the next month's "1" count. With cells 29 30 31 1 … 30 1 2, the leading 29 to 31 and the
// trailing 1 and 2 are skipped.
QSet<int> DiasAMarcar(const QStringList& Celulas, int Ano, int Mes, const QList<QDate>& Vencimentos)
{
    QSet<int> dias;
    bool dentro = false;
    for (const QString& texto : Celulas) {
        if (texto == QLatin1String("1"))
            dentro = !dentro;
        if (!dentro)
            continue;
        bool ok = false;
        const int dia = texto.toInt(&ok);
        if (!ok)
            continue;
        // An invalid date is skipped, and only days found among Vencimentos are kept.
        const QDate data(Ano, Mes, dia);
        if (data.isValid() && Vencimentos.contains(data))
            dias.insert(dia);
    }
    return dias;
}

QSet<int> DiasAMarcar(int Ano, int Mes, const QList<QDate>& Vencimentos)
{
    return DiasAMarcar(ui::Calendar::cellTexts(Ano, Mes), Ano, Mes, Vencimentos);
}

QDate PrimeiroDiaDoMes(const QDate& Dia)
{
    return QDate(Dia.year(), Dia.month(), 1);
}

QDate UltimoDiaDoMes(const QDate& Dia)
{
    // The first of the next month, minus one day.
    return PrimeiroDiaDoMes(Dia).addMonths(1).addDays(-1);
}

QList<QDate> LeVencimentos(db::Query& Qry)
{
    QList<QDate> datas;
    for (; !Qry.eof(); Qry.next()) {
        // An exact match: a due date that carries a time of day is no day.
        const QDateTime v = Qry.fieldByName(QStringLiteral("DT_VENCIMENTO")).asDateTime();
        if (v.time() == QTime(0, 0))
            datas << v.date();
    }
    return datas;
}

void LeFilial(const PedidoDoCalendario& Pedido, FigurasDoCalendario& Lido)
{
    // The branch caption is read only with the head step.
    if (Pedido.Cabeca) {
        Lido.Filial = FilialOuTodas(Pedido.Empresa);
        Lido.FilialLida = true;
    }
}

void LeMarcacao(const TConexao& Conexao, AbreConsulta AbreDatas, const PedidoDoCalendario& Pedido,
                FigurasDoCalendario& Lido)
{
    // Without a marking step, Marcacao stays as it is, with Lida false.
    if (!Pedido.Marca)
        return;
    MarcacaoLida& m = Lido.Marcacao;
    m.Ano = Pedido.Ano;
    m.Mes = Pedido.Mes;
    // Each marking opens its own query from the connection; the unique_ptr frees it when the
    // function ends, including on a throw.
    const std::unique_ptr<db::Query> qry = Conexao.NovaConsulta();
    AbreDatas(*qry, Pedido.Empresa, QDate(m.Ano, m.Mes, 1));
    m.Datas = LeVencimentos(*qry);
    // Lida is set only after every row was read; a failure leaves it false, so Termina only
    // re-enables the calendar.
    m.Lida = true;
}

MarcadorCalendario::MarcadorCalendario(ui::Calendar* Calendario, const QColor& Cor,
                                       std::function<void(QObject*)> IniciarGadget)
    : FCalendario(Calendario), FCor(Cor), FIniciarGadget(std::move(IniciarGadget)),
      FPedido(std::make_unique<QObject>())
{
    tmr.setEnabled(false);
    tmr.setInterval(1000);
    // Each tick calls MarcaCalendario(false), which re-marks only when the selected month or year
    // differs from the marked one.
    tmr.onTimer = [this](ui::Timer*) { MarcaCalendario(false); };
}

MarcadorCalendario::~MarcadorCalendario() = default;

void MarcadorCalendario::Pede(int Passos)
{
    FPassos |= Passos;
    // FPedido is the sender that lets Passos tell the marker's requests from a full refresh.
    FIniciarGadget(FPedido.get());
}

void MarcadorCalendario::MarcaCalendario(bool MudaAutomatico)
{
    if (Marca(MudaAutomatico))
        Pede(PassoMarca);
}

void MarcadorCalendario::MudaData(int Passos)
{
    Decodifica();
    Reinicia();
    Pede(Passos);
}

PedidoDoCalendario MarcadorCalendario::Passos(QObject* Sender)
{
    PedidoDoCalendario p;
    // The pending steps are taken and cleared in one step, so later requests start a new set.
    const int passos = std::exchange(FPassos, 0);
    if (Sender && Sender == FPedido.get()) {
        p.Dia = passos & PassoDia;
        p.Marca = passos & PassoMarca;
        p.Detalhe = passos & PassoDetalhe;
    } else {
        p.Cabeca = p.Dia = p.Detalhe = true;
    }
    return p;
}

void MarcadorCalendario::Situa(PedidoDoCalendario& Pedido, const QString& Empresa)
{
    Decodifica();
    Pedido.Data = FCalendario->selectedDate();
    Pedido.Ano = AnoAtu;
    Pedido.Mes = MesAtu;
    Pedido.Empresa = Empresa;
}

void MarcadorCalendario::Decodifica()
{
    const QDate d = FCalendario->selectedDate();
    AnoAtu = d.year();
    MesAtu = d.month();
    DiaAtu = d.day();
}

bool MarcadorCalendario::Inicia(bool MudaAutomatico)
{
    // The timer is stopped here and is restarted only by Reinicia, so after one re-marking tick it
    // waits for the next date change.
    tmr.setEnabled(false);
    FCalendario->setEnabled(false);
    Decodifica();
    // The method returns true with the calendar still disabled, for a forced marking or a month
    // other than the last marked one.
    if (MudaAutomatico || MesAtu != Mes || AnoAtu != Ano)
        return true;
    FCalendario->setEnabled(true);
    return false;
}

bool MarcadorCalendario::Marca(bool MudaAutomatico)
{
    if (!Inicia(MudaAutomatico))
        return false;
    Limpa();
    return true;
}

void MarcadorCalendario::Limpa()
{
    FCalendario->clearMarkers();
}

void MarcadorCalendario::Conclui(int AnoDatas, int MesDatas, const QList<QDate>& Datas)
{
    // Mes and Ano record the month just marked, which Inicia compares against the selected date.
    FCalendario->setMarkers(AnoDatas, MesDatas, DiasAMarcar(AnoDatas, MesDatas, Datas), FCor);
    Mes = MesDatas;
    Ano = AnoDatas;
    FCalendario->setEnabled(true);
}

void MarcadorCalendario::Libera()
{
    FCalendario->setEnabled(true);
}

void MarcadorCalendario::Termina(bool Pedida, const MarcacaoLida& Lida)
{
    if (Lida.Lida)
        Conclui(Lida.Ano, Lida.Mes, Lida.Datas);
    else if (Pedida)
        Libera();
}

void MarcadorCalendario::Reinicia()
{
    // Disabling and re-enabling restarts the one-second countdown from the latest change.
    if (tmr.isEnabled())
        tmr.setEnabled(false);
    tmr.setEnabled(true);
}

MarcacaoLida MarcacaoDeExemplo(int Ano, int Mes, std::initializer_list<int> Dias, bool Lida)
{
    MarcacaoLida m;
    m.Ano = Ano;
    m.Mes = Mes;
    for (int dia : Dias)
        m.Datas << QDate(Ano, Mes, dia);
    m.Lida = Lida;
    return m;
}
