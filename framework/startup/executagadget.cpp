#include "framework/startup/executagadget.h"

#include "framework/desktop/funcoesdesktop.h"
#include "framework/gadget/tgadget.h"
#include "framework/programa/programa.h"
#include "framework/startup/tinicializacao.h"
#include "platform/db/database.h"
#include "platform/desktop/localtime.h"
#include "platform/desktop/terminationsignals.h"
#include "platform/ui/fonts.h"
#include "platform/ui/messages.h"
#include "platform/ui/screen.h"
#include "platform/ui/translations.h"

#include "framework/format/clock.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

// The host window is a tool window and dialogs may close while it is the only window left,
// so the event loop ends on the host window's close alone.
class QuitOnClose : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            QPointer<QWidget> window = qobject_cast<QWidget*>(watched);
            QTimer::singleShot(0, qApp, [window] {
                if (!window || !window->isVisible())
                    QCoreApplication::quit();
            });
        }
        return false;
    }
};

void liberaTudo(TGadgetHostForm*& form)
{
    // The refresh's worker reads members of the gadget's class: it is stopped and joined
    // before the first of them goes.
    if (Gadget)
        Gadget->EncerrarAtualizacoes();
    delete Gadget;
    Gadget = nullptr;
    delete form;
    form = nullptr;
    delete Inic;
    Inic = nullptr;
}

// The picture of the program's gadget for the panel's list, made by the build: the real host
// form and gadget, offscreen, on sample figures and no database, saved as PNG. The settings
// folder and the runtime folder are private and thrown away, so the autostart entry the
// gadget registers and its single-instance lock never reach the user's session. A fixed day
// keeps the picture the same from build to build.
int GeraPrevia(int argc, char** argv, const QString& programa, const TGadgetHostForm::CriadorGadget& criaGadget,
               const QString& arquivo)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir casa;
    if (!casa.isValid()) {
        std::fprintf(stderr, "--preview: sem pasta temporária\n");
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(casa.filePath(QStringLiteral("config"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(casa.path()));
    QApplication app(argc, argv);
    // A picture drawn with a fallback font would not be what the installed program shows.
    if (const QStringList faltam = ui::missingFamilies(); !faltam.isEmpty()) {
        std::fprintf(stderr, "--preview: faltam as fontes %s\n", qPrintable(faltam.join(QStringLiteral(", "))));
        return 1;
    }
    ui::installQtTranslations();
    brfmt::FixedClock dia(QDate(2024, 5, 15), QTime(15, 30));

    QStringList mensagens;
    const ui::MessageSink anterior =
        ui::setMessageSink([&mensagens](ui::MessageKind, const QString& texto) { mensagens << texto; });
    TGadgetHostForm::setModoExemplo(true);
    TGadgetHostForm* form = nullptr;
    QImage imagem;
    const bool ok = ui::guarded([&] {
        form = new TGadgetHostForm(programa, criaGadget);
        imagem = form->PreviaDoGadget(219, 140);
    });
    liberaTudo(form);
    TGadgetHostForm::setModoExemplo(false);
    ui::setMessageSink(anterior);

    if (!ok || !mensagens.isEmpty() || imagem.isNull()) {
        std::fprintf(stderr, "--preview: %s\n", qPrintable(mensagens.join(QLatin1Char('\n'))));
        return 1;
    }
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    if (!imagem.save(arquivo, "PNG")) {
        std::fprintf(stderr, "--preview: não foi possível gravar %s\n", qPrintable(arquivo));
        return 1;
    }
    return 0;
}

// What the program was linked with: a gadget program holds its own descriptor only.
int ListaProgramas()
{
    for (const Programa* p : listaDeProgramas())
        std::printf("%s\n", qPrintable(p->identidade.program));
    if (const Programa* painel = programaDoPainel())
        std::printf("%s\n", qPrintable(painel->identidade.program));
    return 0;
}

} // namespace

int ExecutaGadget(int argc, char** argv, const QString& programa, TGadgetHostForm::CriadorGadget criaGadget)
{
    desktop::readLocalTimeZoneOnce();
    // The build's and the tests' options, not meant for users.
    if (argc == 3 && std::strcmp(argv[1], "--preview") == 0)
        return GeraPrevia(argc, argv, programa, criaGadget, QString::fromLocal8Bit(argv[2]));
    if (argc == 2 && std::strcmp(argv[1], "--programas") == 0)
        return ListaProgramas();
    // Before anything else: a SIGTERM while the application or the start-up is still being
    // made must end the program as a later one does, not by the signal's default action.
    desktop::TerminationSignals::installEarly();
    // Until the event loop runs, nothing reads the signals' pipe, and a start may stall for
    // long where no loop can break it (the font cache's lock another process keeps, under the
    // gadget's constructor; a message box): a signal then ends the program at once. The start
    // holds nothing a clean end would write back, and a save under way is let finish.
    std::optional<desktop::TerminationSignals::EndAtOnce> partida(std::in_place);
    ui::chooseX11Platform();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    ui::installQtTranslations();

    TGadgetHostForm* form = nullptr;
    // SIGTERM, SIGINT and SIGHUP end the program as its close does, once its event loop runs.
    desktop::TerminationSignals sinais([&form](int) {
        if (Gadget)
            Gadget->Encerrar();
        else if (form)
            form->window()->close();
        QCoreApplication::exit(0);
    });
    db::setAfterAttachHook(&desktop::TerminationSignals::reinstall);

    int codigo = 0;
    bool terminou = false;
    const bool criado = ui::guarded([&] {
        try {
            form = new TGadgetHostForm(programa, criaGadget);
        } catch (const ProgramEnd& fim) {
            terminou = true;
            codigo = fim.exitCode;
        }
    });
    if (!criado || terminou || !form) {
        liberaTudo(form);
        return criado ? codigo : 1;
    }

    QuitOnClose quitOnClose;
    form->window()->installEventFilter(&quitOnClose);
    // The hand-over places the gadget before its window is first shown, so the window maps at
    // its place and size with its shapes set, and no window manager ever sees it elsewhere: a
    // window mapped first and moved at once is placed by a busy window manager only after the
    // move, if at all, which left gadgets started together at the screen's corner. The window's
    // own activation later finds the hand-over done.
    QTimer::singleShot(0, form, [form, &partida] {
        ui::guarded([form] { form->FormActivate(form); });
        form->show();
        // The start is over: from here on the event loop takes the signals.
        partida.reset();
    });
    codigo = app.exec();

    liberaTudo(form);
    return codigo;
}
