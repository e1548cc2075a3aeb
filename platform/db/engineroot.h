#pragma once

#include <QString>

namespace db {

// The Firebird client looks for its configuration in the folder named by FIREBIRD. The
// installed engine runs embedded databases in its default mode, which locks a database file
// to the first process that opens it, so a second gadget could not open the same local
// database. Before the client is first used, each program therefore points FIREBIRD (when
// nobody set it) at a configuration folder of the suite's own, in which the embedded engine
// runs in Classic mode, so every gadget opens the same file at once. The folder lives under
// $XDG_DATA_HOME/TempQZT/firebird, one per installed engine (engine-<stamp>), and borrows that
// engine's plugins, messages and character sets. It is made once, whole, by whichever program
// needs it first while the others wait for it, and never changed afterwards; the lock files
// of every engine stay in the one folder TempQZT/firebird/lock. Remote databases are reached
// through the server as always.
// The character-set module has to be a file of the folder's own: it is hard-linked where the
// system allows and copied where it does not. Each program holds the folder it runs from (a
// shared lock) while it lives, and the folders of engines no longer installed that nobody
// holds are removed, so an upgrade leaves no older module behind.
// Returns the folder in use, empty when the client's default configuration is kept (also
// when the folder cannot be written: a full disk, a file-size limit).
QString prepareEngineRoot();

// The configuration folder under `base` for the engine installed in the folder `engine`
// (prepareEngineRoot's work, given its folders), held in use by this process; empty when it
// cannot be made.
QString engineRootIn(const QString& base, const QString& engine);

} // namespace db
