#include "framework/startup/executagadget.h"

#include "framework/desktop/funcoesdesktop.h"
#include "framework/gadget/tgadget.h"
#include "framework/startup/tinicializacao.h"
#include "platform/db/database.h"
#include "platform/desktop/terminationsignals.h"
#include "platform/ui/messages.h"
#include "platform/ui/screen.h"
#include "platform/ui/translations.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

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

void liberaTudo(TGadgetHostForm*& form, const std::function<void()>& esqueceForm)
{
    delete Gadget;
    Gadget = nullptr;
    delete form;
    form = nullptr;
    esqueceForm();
    delete Inic;
    Inic = nullptr;
}

} // namespace

int ExecutaGadget(int argc, char** argv, const std::function<TGadgetHostForm*()>& criaForm,
                  const std::function<void()>& esqueceForm)
{
    ui::chooseX11Platform();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    ui::installQtTranslations();

    TGadgetHostForm* form = nullptr;
    // SIGTERM, SIGINT and SIGHUP end the program as its close does. During the start-up (a
    // message box, the connection) only the box's own loop runs: it ends, and so does the
    // start-up, since the event loop is then not entered at all.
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
            form = criaForm();
        } catch (const ProgramEnd& fim) {
            terminou = true;
            codigo = fim.exitCode;
        }
    });
    if (!criado || terminou || !form) {
        liberaTudo(form, esqueceForm);
        return criado ? codigo : 1;
    }
    if (sinais.received()) {
        liberaTudo(form, esqueceForm);
        return 0;
    }

    QuitOnClose quitOnClose;
    form->window()->installEventFilter(&quitOnClose);
    // The hand-over places the gadget before its window is first shown, so the window maps at
    // its place and size with its shapes set, and no window manager ever sees it elsewhere: a
    // window mapped first and moved at once is placed by a busy window manager only after the
    // move, if at all, which left gadgets started together at the screen's corner. The window's
    // own activation later finds the hand-over done.
    QTimer::singleShot(0, form, [form] {
        ui::guarded([form] { form->FormActivate(form); });
        form->show();
    });
    codigo = app.exec();

    liberaTudo(form, esqueceForm);
    return codigo;
}
