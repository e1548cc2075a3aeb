#pragma once
// The routines that tie a gadget program to the desktop: one running copy per program, the
// start with the user's session, the icon in the notification area and the host window kept
// off the taskbar. Results of the desktop services are not examined: a failed icon, entry or
// window state only costs that one convenience and must not stop the gadget.

#include <QString>

namespace ui {
class HostForm;
}

// Thrown to end the program normally before its event loop runs; the program's main block
// catches it and returns its code, so everything made so far is destroyed in order.
struct ProgramEnd {
    int exitCode = 0;
};

// The program's main form, the window EscondeBarraTarefa works on. The start-up sets it.
void setMainForm(ui::HostForm* form);
ui::HostForm* mainForm();

// Ends the program at once (ProgramEnd with code 0, no message) when another process holds
// the guard `NomeForm`; otherwise returns with the guard held until this process ends. When
// the guard's folder is another user's (or others can write it), a warning names it and the
// program ends (code 1). When no guard can be taken at all, the program goes on unguarded.
void VerificaExeAberto(const QString& NomeForm);

// With `Adicionar`, the session start entry named `Gadget` runs this program's full path;
// without, that one entry is removed. A program whose file or folder another user can change
// enters no session start: its entry is removed and a warning names the path.
void IniciarComWindows(const QString& Gadget, bool Adicionar);
// The desktop icon theme's name of a program's picture, as its session start entry names it.
QString NomeDoIcone(const QString& Programa);

// The notification-area icon of `Form` with the tooltip `Nome` (its first 127 characters),
// replacing the one last added. Nothing shows where the desktop has no notification area.
void CriaIcone(ui::HostForm* Form, const QString& Nome);
// Removes the icon last added; nothing before any CriaIcone.
void DestroiIcone();

// Takes the main form's window off the taskbar; once done, further calls cost nothing.
void EscondeBarraTarefa();
