#pragma once
// Whether a program may be run by the panel or entered into the session start: a program file,
// or a folder holding it, that another user can change is a way for that user to run code as
// this one (at once, or at every login through the autostart entry). Only this user and root
// may be able to change them: owned by one of the two, with no write permission for the group
// or for everyone (a sticky folder, mode 1777, counts as writable: others can put a file of
// their own under a name that is still free).

#include <QString>

namespace desktop {

// True when someone other than this user and root can change `path` (a file or a folder,
// links followed). False when it does not exist.
bool writableByOthers(const QString& path);

// The first place of the program `programFile` that others can change: the folder it is named
// in, the file itself, or, where a link leads elsewhere, the real file's folder. Empty when
// there is none.
QString programPathWritableByOthers(const QString& programFile);

// "a pasta "<path>" pode ser alterada por outros usuários" (or "o arquivo ..."), for messages.
QString writableByOthersReason(const QString& path);

// The second line of those messages: what the user has to put right.
inline const QString MSG_SOMENTE_USUARIO_ALTERA =
    QStringLiteral("Somente o próprio usuário e o administrador (root) podem ter permissão de escrita "
                   "no programa e na sua pasta.");

} // namespace desktop
