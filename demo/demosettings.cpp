// demo-settings DATABASE GADGET_FOLDER
// Writes the connection to the demo database into the shared settings file through the
// control panel's own store, unless the file already names a database: a user who has set up
// a connection of their own keeps it. Its gadget folder is kept too while it holds the gadget
// programs; one that holds none (a build folder since removed, say) is pointed at
// GADGET_FOLDER, so that "Iniciar Gadgets" finds the programs.
// With a fresh connection it also gives each gadget a place of its own on the user's screen
// (the X display's primary screen; 1920 x 1080 without one), so that the gadgets started
// together stand side by side rather than on top of each other at the screen's corner, and
// gives the sales-target gadget a target in proportion to the demo's sales. A gadget that
// already has a place keeps it.

#include "framework/config/tconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/format/numberformat.h"
#include "framework/programa/programa.h"
#include "gadgets/sales/tendenciavendas/vendassql.h"
#include "panel/tfrmprints.h"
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

// The boxes of `tamanhos` (in that order) in rows from the screen's top right leftwards, each
// row as tall as its tallest box, `folga` pixels apart and from the edges. A box that finds no
// room below the last row starts the rows again from the top, over the first ones.
QList<QRect> emLinhas(const QList<QSize>& tamanhos, const QRect& tela, int folga)
{
    QList<QRect> caixas;
    int x = tela.right() + 1 - folga, y = tela.top() + folga, altura = 0;
    for (const QSize& t : tamanhos) {
        if (x - t.width() < tela.left() + folga && altura > 0) {
            x = tela.right() + 1 - folga;
            y += altura + folga;
            altura = 0;
        }
        if (y + t.height() > tela.bottom() + 1 - folga && y > tela.top() + folga) {
            y = tela.top() + folga;
            x = tela.right() + 1 - folga;
            altura = 0;
        }
        caixas << QRect(QPoint(x - t.width(), y), t);
        x -= t.width() + folga;
        altura = std::max(altura, t.height());
    }
    return caixas;
}

// The same in columns from the top right, downwards, each as wide as its widest box.
QList<QRect> emColunas(const QList<QSize>& tamanhos, const QRect& tela, int folga)
{
    const QRect espelho(tela.y(), tela.x(), tela.height(), tela.width());
    QList<QSize> deitados;
    for (const QSize& t : tamanhos)
        deitados << t.transposed();
    QList<QRect> caixas;
    // Rows of the transposed screen, laid from its top right, are columns of the screen laid
    // from its bottom left: mirrored back to the top right.
    for (const QRect& r : emLinhas(deitados, espelho, folga)) {
        const QRect c(r.y(), r.x(), r.height(), r.width());
        caixas << QRect(tela.left() + tela.right() + 1 - c.right() - 1, tela.top() + tela.bottom() + 1 - c.bottom() - 1,
                        c.width(), c.height());
    }
    return caixas;
}

// A place for every box on the screen: the arrangement with the fewest overlapping boxes,
// the widest gaps among those.
QList<QRect> dispoe(const QList<QRect>& lugares, const QRect& tela)
{
    QList<qsizetype> ordem;
    for (qsizetype i = 0; i < lugares.size(); ++i)
        ordem << i;
    const std::function<bool(qsizetype, qsizetype)> porAltura = [&](qsizetype a, qsizetype b) {
        return lugares[a].height() > lugares[b].height();
    };
    const std::function<bool(qsizetype, qsizetype)> porLargura = [&](qsizetype a, qsizetype b) {
        return lugares[a].width() > lugares[b].width();
    };
    QList<QRect> melhor;
    int menos = -1;
    for (const int folga : {16, 8, 2}) {
        for (const bool colunas : {false, true}) {
            QList<qsizetype> o = ordem;
            std::stable_sort(o.begin(), o.end(), colunas ? porLargura : porAltura);
            QList<QSize> tamanhos;
            for (qsizetype i : o)
                tamanhos << lugares[i].size();
            const QList<QRect> feitas = colunas ? emColunas(tamanhos, tela, folga) : emLinhas(tamanhos, tela, folga);
            QList<QRect> caixas(lugares.size());
            for (qsizetype k = 0; k < o.size(); ++k)
                caixas[o[k]] = feitas[k];
            const int n = sobrepostos(caixas);
            if (menos < 0 || n < menos) {
                menos = n;
                melhor = caixas;
            }
        }
    }
    return melhor;
}

// The user's screen: the primary screen of the X display, without the room that panels and
// docks keep for themselves; 1920 x 1080 without a display.
QRect telaDoUsuario()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (const QScreen* s = QGuiApplication::primaryScreen(); s && !s->availableGeometry().isEmpty())
            return s->availableGeometry();
    }
    return QRect(0, 0, 1920, 1080);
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
    const QRect tela = telaDoUsuario();
    const QList<QRect> caixas = dispoe(lugares, tela);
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
    out << "As gadgets foram dispostas lado a lado numa tela de " << tela.width() << " x " << tela.height() << '\n';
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
                out << "A pasta das gadgets (" << (guardada.isEmpty() ? QStringLiteral("vazia") : guardada)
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
