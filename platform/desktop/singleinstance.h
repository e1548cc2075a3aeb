#pragma once
// One running copy per program and user: an exclusive flock on "<name>.lock" in the user's
// runtime folder ($XDG_RUNTIME_DIR/TempQZT, or a private /tmp/TempQZT-<uid> folder when there
// is no runtime folder). The descriptor stays open for the life of the process, so the kernel
// drops the lock at any end of it, a crash included.

#include <QString>

namespace desktop {

enum class InstanceLock {
    Acquired,    // this process now holds the lock, until it ends
    HeldElsewhere, // another process holds it
    Unavailable, // no lock could be taken (no usable folder, bad name): run unguarded
};

// The folder that holds the lock files; created (mode 0700) when missing. Empty when no
// private folder can be had.
QString instanceLockFolder();

// Takes the lock named `name` (letters, digits, '_', '-' and '.'; no path). Taking a lock this
// process already holds answers Acquired again.
InstanceLock acquireInstanceLock(const QString& name);

} // namespace desktop
