#include "framework/desktop/funcoesdesktop.h"

#include "platform/desktop/autostart.h"
#include "platform/desktop/programtrust.h"
#include "platform/desktop/singleinstance.h"
#include "platform/desktop/taskbar.h"
#include "platform/desktop/trayicon.h"
#include "platform/ui/hostform.h"
#include "platform/ui/messages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

namespace {
QPointer<ui::HostForm>& mainFormRef()
{
    static QPointer<ui::HostForm> form;
    return form;
}
} // namespace

void setMainForm(ui::HostForm* form) { mainFormRef() = form; }
ui::HostForm* mainForm() { return mainFormRef().data(); }

void VerificaExeAberto(const QString& NomeForm)
{
    switch (desktop::acquireInstanceLock(NomeForm)) {
    case desktop::InstanceLock::HeldElsewhere:
        throw ProgramEnd{0};
    case desktop::InstanceLock::FolderNotPrivate:
        // Whoever owns that folder could hold or remove our lock: a guard there guards nothing.
        ui::showMessage(ui::MessageKind::Warning,
                        QStringLiteral("O programa não foi iniciado: a pasta \"%1\" do controle de instância única "
                                       "pertence a outro usuário ou pode ser alterada por outros usuários.\n"
                                       "Remova essa pasta e inicie o programa novamente.")
                            .arg(desktop::instanceLockFallbackFolder()));
        throw ProgramEnd{1};
    case desktop::InstanceLock::Acquired:
    case desktop::InstanceLock::Unavailable:
        break;
    }
}

void IniciarComWindows(const QString& Gadget, bool Adicionar)
{
    if (!Adicionar) {
        desktop::removeAutostartEntry(Gadget);
        return;
    }
    // The entry runs the program at every login: a program file or folder that another user
    // can change would run that user's code each time. Such a program runs now, as started,
    // but enters no session start, and an entry an earlier start left goes.
    const QString programa = QCoreApplication::applicationFilePath();
    const QString inseguro = desktop::programPathWritableByOthers(programa);
    if (!inseguro.isEmpty()) {
        desktop::removeAutostartEntry(Gadget);
        ui::showMessage(ui::MessageKind::Warning,
                        QStringLiteral("A Gadget \"%1\" não será iniciada com a sessão: %2.\n%3")
                            .arg(Gadget, desktop::writableByOthersReason(inseguro), desktop::MSG_SOMENTE_USUARIO_ALTERA));
        return;
    }
    desktop::addAutostartEntry(Gadget, programa, NomeDoIcone(programa));
}

QString NomeDoIcone(const QString& Programa)
{
    // The package installs each program's picture under this name (packaging/CMakeLists.txt).
    return QStringLiteral("brontel-gadgets-") + QFileInfo(Programa).fileName().toLower();
}

void CriaIcone(ui::HostForm* Form, const QString& Nome) { desktop::addTrayIcon(Form, Nome); }

void DestroiIcone() { desktop::removeTrayIcon(); }

void EscondeBarraTarefa()
{
    ui::HostForm* form = mainForm();
    if (form && form->window())
        desktop::keepOffTaskbar(form->window());
}
