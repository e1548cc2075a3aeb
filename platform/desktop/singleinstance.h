#pragma once
// One running copy per program and user: an exclusive flock on "<name>.lock" in the user's
// runtime folder ($XDG_RUNTIME_DIR/TempQZT, or a private <temporary folder>/TempQZT-<uid>,
// normally /tmp/TempQZT-<uid>, when there is no runtime folder). The descriptor stays open for
// the life of the process, so the kernel drops the lock at any end of it, a crash included.
//
// The fallback folder is made mode 0700. One that is already there but is not a folder of
// this user that only this user can write (another user made it first, or a link stands in
// its place) would let that user hold or remove our locks: the lock is then refused.

#include <QString>

namespace desktop {

enum class InstanceLock {
    Acquired,    // this process now holds the lock, until it ends
    HeldElsewhere, // another process holds it
    Unavailable, // no lock could be taken (no folder can be made, bad name): run unguarded
    FolderNotPrivate, // the fallback folder is there but is not ours alone: do not run
};

// The folder that holds the lock files; created (mode 0700) when missing. Empty when no
// private folder can be had.
QString instanceLockFolder();

// <temporary folder>/TempQZT-<uid>, the folder used without a usable runtime folder.
QString instanceLockFallbackFolder();

// Takes the lock named `name` (letters, digits, '_', '-' and '.'; no path). Taking a lock this
// process already holds answers Acquired again.
InstanceLock acquireInstanceLock(const QString& name);

} // namespace desktop
