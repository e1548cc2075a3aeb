// instance_lock_holder NAME [hold|spawn]
// Prints the outcome of taking the instance lock NAME. With "hold" it then keeps the lock
// until its standard input closes; "spawn" first starts a long-lived child, which must not
// inherit the lock.
#include "platform/desktop/singleinstance.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const desktop::InstanceLock r = desktop::acquireInstanceLock(QString::fromLocal8Bit(argv[1]));
    const char* text = r == desktop::InstanceLock::Acquired        ? "Acquired"
                       : r == desktop::InstanceLock::HeldElsewhere ? "HeldElsewhere"
                       : r == desktop::InstanceLock::FolderNotPrivate ? "FolderNotPrivate"
                                                                   : "Unavailable";
    if (argc > 2 && std::strcmp(argv[2], "spawn") == 0)
    {
        QProcess child;
        child.setProgram(QStringLiteral("sleep"));
        child.setArguments({QStringLiteral("30")});
        child.setStandardInputFile(QProcess::nullDevice());
        child.setStandardOutputFile(QProcess::nullDevice());
        child.setStandardErrorFile(QProcess::nullDevice());
        child.startDetached();
    }
    std::printf("%s\n", text);
    std::fflush(stdout);
    if (argc > 2) {
        char buffer[64];
        while (::read(0, buffer, sizeof buffer) > 0) {
        }
    }
    return 0;
}
