#include "framework/desktop/funcoesdesktop.h"

#include "platform/desktop/autostart.h"
#include "platform/desktop/singleinstance.h"
#include "platform/desktop/taskbar.h"
#include "platform/desktop/trayicon.h"
#include "platform/ui/hostform.h"

#include <QCoreApplication>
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
    if (desktop::acquireInstanceLock(NomeForm) == desktop::InstanceLock::HeldElsewhere)
        throw ProgramEnd{0};
}

void IniciarComWindows(const QString& Gadget, bool Adicionar)
{
    if (Adicionar)
        desktop::addAutostartEntry(Gadget, QCoreApplication::applicationFilePath());
    else
        desktop::removeAutostartEntry(Gadget);
}

void CriaIcone(ui::HostForm* Form, const QString& Nome) { desktop::addTrayIcon(Form, Nome); }

void DestroiIcone() { desktop::removeTrayIcon(); }

void EscondeBarraTarefa()
{
    ui::HostForm* form = mainForm();
    if (form && form->window())
        desktop::keepOffTaskbar(form->window());
}
