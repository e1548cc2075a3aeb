#include "platform/desktop/programtrust.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool setMode(const QString& path, mode_t mode) { return ::chmod(QFile::encodeName(path).constData(), mode) == 0; }

} // namespace

// Who else can change a program: by its mode bits, and by its owner (another user can always
// change the modes of what it owns). A missing path is nothing to run.
TEST(ProgramTrust, WritableByAnyoneButThisUserAndRoot)
{
    QTemporaryDir dir;
    const QString file = dir.path() + "/Quillet";
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    const struct {
        mode_t mode;
        bool writable;
    } modes[] = {{0755, false}, {0700, false}, {0555, false}, {0775, true}, {0757, true}, {01777, true}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        ASSERT_TRUE(setMode(file, m.mode));
        EXPECT_EQ(desktop::writableByOthers(file), m.writable);
        ASSERT_TRUE(setMode(dir.path(), m.mode | 0700));
        EXPECT_EQ(desktop::writableByOthers(dir.path()), m.writable);
        EXPECT_EQ(desktop::programPathWritableByOthers(file), m.writable ? dir.path() : QString());
        ASSERT_TRUE(setMode(dir.path(), 0700));
        EXPECT_EQ(desktop::programPathWritableByOthers(file), m.writable ? file : QString());
    }
    EXPECT_FALSE(desktop::writableByOthers(dir.path() + "/nada"));

    // Owned by another user, even without any write bit for others. Only root can give a file away.
    const passwd* nobody = ::getpwnam("nobody");
    if (::getuid() == 0 && nobody) {
        ASSERT_TRUE(setMode(file, 0555));
        ASSERT_EQ(::chown(QFile::encodeName(file).constData(), nobody->pw_uid, nobody->pw_gid), 0);
        EXPECT_TRUE(desktop::writableByOthers(file));
        EXPECT_EQ(desktop::programPathWritableByOthers(file), file);
    }
}
