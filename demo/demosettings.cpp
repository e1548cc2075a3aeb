// demo-settings DATABASE GADGET_FOLDER
// Writes the connection to the demo database into the shared settings file through the
// control panel's own store, unless the file already names a database: a user who has set up
// a connection of their own keeps it. Its gadget folder is kept too while it holds the gadget
// programs; one that holds none (a build folder since removed, say) is pointed at
// GADGET_FOLDER, so that "Iniciar Gadgets" finds the programs.
// With a fresh connection it also gives each gadget a place of its own on the user's screen
// (the X display's primary screen; 1920 x 1080 without one), so that the gadgets started
// together stand side by side rather than on top of each other at the screen's corner, and
// around the control panel's window in the screen's middle rather than over it (the demo
// opens there, and a gadget over it hides the panel's title and close button); it gives the
// sales-target gadget a target in proportion to the demo's sales. A gadget that already has
// a place keeps it.

#include "framework/config/tconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/format/numberformat.h"
#include "framework/programa/programa.h"
#include "gadgets/sales/tendenciavendas/vendassql.h"
#include "panel/tfrmprints.h"
#include "panel/tfrmzembra.h"
#include "panel/uvariaveis.h"
#include "platform/desktop/inifile.h"
#include "platform/desktop/settingsfile.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QTextStream>

#include <sodium.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <optional>
#include <tuple>

namespace {

// The embedded engine does not check the password, but the gadgets refuse to start without
// one; a random one keeps any fixed password out of the program.
QString randomPassword()
{
    unsigned char bytes[12];
    randombytes_buf(bytes, sizeof bytes);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes).toHex());
}

// True when the folder holds at least one of the suite's gadget programs.
bool holdsPrograms(const QString& folder)
{
    if (folder.trimmed().isEmpty())
        return false;
    for (const Programa* p : listaDeProgramas()) {
        const QFileInfo program(QDir(folder).filePath(p->identidade.program));
        if (program.isFile() && program.isExecutable())
            return true;
    }
    return false;
}

// The room each gadget takes on the screen (its panels and its menu column, in its base's
// coordinates), as its preview says it; a gadget without one is taken as its whole base.
QRect lugarDe(const Programa& programa)
{
    QImageReader previa(QDir(TfrmPrints::pastaDasPrevias()).filePath(programa.identidade.program + QStringLiteral(".png")));
    const QStringList n = previa.text(QStringLiteral("Lugar")).split(u',');
    if (n.size() == 4) {
        const QRect r(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
        if (r.isValid())
            return r;
    }
    return QRect(0, 0, 600, 200);
}

int sobrepostos(const QList<QRect>& caixas)
{
    int n = 0;
    for (qsizetype i = 0; i < caixas.size(); ++i)
        for (qsizetype j = i + 1; j < caixas.size(); ++j)
            n += caixas[i].intersects(caixas[j]);
    return n;
}

// The room left in an area as the largest free rectangles, which may overlap one another: a
// box taken out cuts each free rectangle it meets into the parts beside it, above it and below
// it, and a part that lies within another is dropped.
class Sobras {
public:
    explicit Sobras(const QRect& area) : livres_{area} {}

    void tira(const QRect& ocupado)
    {
        QList<QRect> partes;
        for (const QRect& r : std::as_const(livres_)) {
            if (!r.intersects(ocupado)) {
                partes << r;
                continue;
            }
            if (ocupado.left() > r.left())
                partes << QRect(r.left(), r.top(), ocupado.left() - r.left(), r.height());
            if (ocupado.right() < r.right())
                partes << QRect(ocupado.right() + 1, r.top(), r.right() - ocupado.right(), r.height());
            if (ocupado.top() > r.top())
                partes << QRect(r.left(), r.top(), r.width(), ocupado.top() - r.top());
            if (ocupado.bottom() < r.bottom())
                partes << QRect(r.left(), ocupado.bottom() + 1, r.width(), r.bottom() - ocupado.bottom());
        }
        livres_.clear();
        for (qsizetype i = 0; i < partes.size(); ++i) {
            bool dentro = false;
            for (qsizetype j = 0; j < partes.size() && !dentro; ++j)
                dentro = j != i && partes[j].contains(partes[i]) && (partes[j] != partes[i] || j < i);
            if (!dentro)
                livres_ << partes[i];
        }
    }

    const QList<QRect>& livres() const { return livres_; }

private:
    QList<QRect> livres_;
};

// How much of the edges of `r` lies against the area's edges and against the boxes placed.
int encosto(const QRect& r, const QRect& area, const QList<QRect>& vizinhos)
{
    const auto comum = [](int a0, int a1, int b0, int b1) { return std::max(0, std::min(a1, b1) - std::max(a0, b0) + 1); };
    int n = 0;
    if (r.left() == area.left() || r.right() == area.right())
        n += r.height();
    if (r.top() == area.top() || r.bottom() == area.bottom())
        n += r.width();
    for (const QRect& v : vizinhos) {
        if (v.right() + 1 == r.left() || r.right() + 1 == v.left())
            n += comum(r.top(), r.bottom(), v.top(), v.bottom());
        if (v.bottom() + 1 == r.top() || r.bottom() + 1 == v.top())
            n += comum(r.left(), r.right(), v.left(), v.right());
    }
    return n;
}

// The boxes of `tamanhos`, in that order, each where it lies most against the screen's edges
// and the boxes placed before it (then the highest, then the rightmost place), `folga` pixels
// from those and from the edges, and clear of `livre` (the panel's window) while there is
// room for them beside it; a box that finds room only over it goes there, and one that finds
// none at all goes to the screen's top right over the others.
QList<QRect> encaixa(const QList<QSize>& tamanhos, const QRect& tela, const QRect& livre, int folga)
{
    // Each box is laid out with the gap on its right and below it, within the screen less the
    // gap on its left and top; the panel's window takes its own gap on its right and below.
    const QRect area = tela.adjusted(folga, folga, 0, 0);
    const QRect painel = livre.adjusted(0, 0, folga, folga);
    Sobras foraDoPainel(area);
    foraDoPainel.tira(painel);
    Sobras todas(area);
    QList<QRect> postas;
    QList<QRect> caixas;
    for (const QSize& t : tamanhos) {
        const QSize comFolga = t + QSize(folga, folga);
        std::optional<QRect> melhor;
        std::tuple<int, int, int> nota;
        for (const Sobras* sobras : {&foraDoPainel, &todas}) {
            const QList<QRect> vizinhos = sobras == &foraDoPainel ? postas + QList<QRect>{painel} : postas;
            for (const QRect& r : sobras->livres()) {
                if (r.width() < comFolga.width() || r.height() < comFolga.height())
                    continue;
                const int direita = r.right() + 1 - comFolga.width(), baixo = r.bottom() + 1 - comFolga.height();
                for (const QPoint& canto : {QPoint(direita, r.top()), QPoint(r.left(), r.top()), QPoint(direita, baixo),
                                            QPoint(r.left(), baixo)}) {
                    const QRect c(canto, comFolga);
                    const std::tuple<int, int, int> n{-encosto(c, area, vizinhos), c.top(), -c.right()};
                    if (!melhor || n < nota) {
                        melhor = c;
                        nota = n;
                    }
                }
            }
            if (melhor)
                break;
        }
        const QRect c = melhor.value_or(QRect(QPoint(area.right() + 1 - comFolga.width(), area.top()), comFolga));
        foraDoPainel.tira(c);
        todas.tira(c);
        postas << c;
        caixas << QRect(c.topLeft(), t);
    }
    return caixas;
}

// A place for every box on the screen: of the arrangements tried, the one with the fewest
// boxes over another, then the fewest over the panel's window `livre`, then the widest gaps.
// Where the screen has room for them all beside the window, none covers it.
QList<QRect> dispoe(const QList<QRect>& lugares, const QRect& tela, const QRect& livre)
{
    const std::function<int(const QSize&)> ordens[] = {
        [](const QSize& t) { return t.height(); },
        [](const QSize& t) { return t.width(); },
        [](const QSize& t) { return t.width() * t.height(); },
        [](const QSize& t) { return std::max(t.width(), t.height()); },
    };
    QList<QRect> melhor;
    std::tuple<int, int, int> nota;
    for (const int folga : {16, 8, 4, 2}) {
        for (const auto& medida : ordens) {
            QList<qsizetype> o;
            for (qsizetype i = 0; i < lugares.size(); ++i)
                o << i;
            // Larger boxes first: the small ones fill the room the large ones leave.
            std::stable_sort(o.begin(), o.end(),
                             [&](qsizetype a, qsizetype b) { return medida(lugares[a].size()) > medida(lugares[b].size()); });
            QList<QSize> tamanhos;
            for (qsizetype i : o)
                tamanhos << lugares[i].size();
            const QList<QRect> feitas = encaixa(tamanhos, tela, livre, folga);
            QList<QRect> caixas(lugares.size());
            for (qsizetype k = 0; k < o.size(); ++k)
                caixas[o[k]] = feitas[k];
            const std::tuple<int, int, int> n{
                sobrepostos(caixas), int(std::count_if(caixas.begin(), caixas.end(), [&](const QRect& c) { return c.intersects(livre); })),
                -folga};
            if (melhor.isEmpty() || n < nota) {
                melhor = caixas;
                nota = n;
            }
        }
    }
    return melhor;
}

// The user's screen: the primary screen of the X display, whole (where the panel's window
// opens) and without the room that panels and docks keep for themselves (where the gadgets
// go); 1920 x 1080 without a display.
struct Tela {
    QRect inteira;
    QRect livre;
};

Tela telaDoUsuario()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (const QScreen* s = QGuiApplication::primaryScreen(); s && !s->availableGeometry().isEmpty())
            return {s->geometry(), s->availableGeometry()};
    }
    return {QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080)};
}

// A sales target for a day a fifth above the demo's average day of the last four weeks, in
// whole hundreds, read as the sales-target gadget reads its sales at its defaults; empty when
// the database cannot be read or shows no sales.
QString metaDaDemo(const QString& banco, const secure::SecretText& senha)
{
    TConexao conexao;
    conexao.setConfiguracao(QStringLiteral("L"), QString(), QString(), banco, QStringLiteral("SYSDBA"), senha);
    if (!conexao.conectarBanco())
        return {};
    tendvendas::FiltroVendas filtro;
    filtro.Trocas = true;
    filtro.Devolucoes = true;
    const QDate hoje = QDate::currentDate();
    double vendas = 0;
    try {
        vendas = tendvendas::ValorDasVendas(conexao, filtro, QString(), hoje.addDays(-28), hoje.addDays(-1));
    } catch (const std::exception&) {
        // The demo runs without a target then, as the gadget's own defaults have it.
        return {};
    }
    const double meta = std::round(vendas / 28 * 1.2 / 100) * 100;
    if (!(meta > 0))
        return {};
    return brfmt::formatFloat(QStringLiteral("0.00"), meta);
}

// Each gadget's place on the user's screen, and the sales target, into the gadget sections
// that do not hold them yet.
void gravaGadgets(const QString& banco, const secure::SecretText& senha, QTextStream& out)
{
    const QList<const Programa*>& programas = listaDeProgramas();
    QList<QRect> lugares;
    for (const Programa* p : programas)
        lugares << lugarDe(*p);
    const Tela tela = telaDoUsuario();
    const QList<QRect> caixas = dispoe(lugares, tela.livre, TFrmZembra::lugarNaTela(tela.inteira));
    for (qsizetype i = 0; i < programas.size(); ++i) {
        const Programa& p = *programas[i];
        TConfig conf(p.identidade.section);
        conf.CarregarIni();
        if (conf.PosX().isEmpty() || conf.PosY().isEmpty()) {
            const QPoint base = caixas[i].topLeft() - lugares[i].topLeft();
            conf.setPosX(QString::number(base.x()));
            conf.setPosY(QString::number(base.y()));
        }
        if (p.identidade.program == QLatin1String("Ortavi") && (conf.Meta().isEmpty() || conf.Meta() == QLatin1String("0,00"))) {
            const QString meta = metaDaDemo(banco, senha);
            if (!meta.isEmpty())
                conf.setMeta(meta);
        }
        conf.SalvarIni();
    }
    out << "Os gadgets foram dispostos lado a lado numa tela de " << tela.livre.width() << " x " << tela.livre.height() << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    // The gadgets place themselves by X11's screen coordinates: the screen is read there, and a
    // display that cannot be reached is no screen.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb;offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "uso: demo-settings BANCO PASTA_DOS_GADGETS\n";
        return 2;
    }
    try {
        const QString gadgets = QDir(args.at(2)).absolutePath() + QLatin1Char('/');
        const desktop::IniFile ini(desktop::settingsFilePath());
        if (!ini.readString(QStringLiteral("Configuracoes"), QStringLiteral("CaminhoBanco")).isEmpty()) {
            QTextStream out(stdout);
            out << "As configurações existentes foram mantidas: " << desktop::settingsFilePath() << '\n';
            const QString guardada = ini.readString(QStringLiteral("Configuracoes"), QStringLiteral("DiretorioGadgets"));
            if (!holdsPrograms(guardada)) {
                UVariaveis::DiretorioGadgets = gadgets;
                UVariaveis::SalvaDiretorioGadgets();
                out << "A pasta dos gadgets (" << (guardada.isEmpty() ? QStringLiteral("vazia") : guardada)
                    << ") não tem os programas; agora é " << gadgets << '\n';
            }
            return 0;
        }
        if (sodium_init() < 0)
            throw std::runtime_error("libsodium não pôde ser iniciada");
        UVariaveis::CarregaConfig();
        UVariaveis::LocRem = QStringLiteral("L");
        UVariaveis::Comp = QStringLiteral("0");
        UVariaveis::Servidor.clear();
        UVariaveis::Protocolo.clear();
        UVariaveis::CaminhoBanco = QDir(args.at(1)).absolutePath();
        UVariaveis::Usuario = QStringLiteral("SYSDBA");
        UVariaveis::Senha = randomPassword();
        UVariaveis::DiretorioGadgets = gadgets;
        UVariaveis::SalvaIni();
        QTextStream out(stdout);
        out << "Configurações do banco de demonstração gravadas em " << desktop::settingsFilePath() << '\n';
        gravaGadgets(UVariaveis::CaminhoBanco, UVariaveis::Senha, out);
        return 0;
    } catch (const std::exception& e) {
        err << "demo-settings: " << e.what() << '\n';
        return 1;
    }
}
