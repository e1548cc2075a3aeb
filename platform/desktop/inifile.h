#pragma once
// The settings file in Windows private-profile form, read and written one key (or one batch
// of keys of a section) at a time, with the rules the programs rely on:
//
// Reading (readString)
// - section and key names match without regard to letter case and to blanks around them,
//   so a key written padded ("LocRem          ") is found under its bare name;
// - the value loses its surrounding blanks; one pair of matching double or single quotes
//   around it is dropped; at most kMaxRead characters come back;
// - a missing file, section or key reads as the empty text (never an error);
// - a file that is no regular file (a FIFO, a socket, a device, a folder), in the file's place
//   or where a link leads, is refused at once (IniError): it is never waited on;
// - the first matching section, and in it the first matching key, win;
// - LF, CRLF and a lone CR are all line ends and never part of a value, so whatever a read
//   returns can be written back;
// - a UTF-8 byte-order mark is the file's own only at its very start: anywhere else it is a
//   character of the text, read back as it was written.
//
// Writing (writeString, writeStrings)
// - an existing key line is replaced where it stands, spelled as the caller spells the key
//   ("key=value", nothing around the equals sign); a new key goes after the last non-blank
//   line of its section; a new section goes at the end of the file; the empty value writes
//   "key=" and never removes a key; every other line stays byte for byte as it was;
// - new files are Windows-1252 text with CRLF line ends; a file that holds valid UTF-8
//   (edited by hand on Linux) is read as UTF-8 and its new lines are written in UTF-8 too, so
//   the rest of it keeps reading the same;
// - a file keeps the encoding it was read with: where the Windows-1252 bytes of a write would
//   read as valid UTF-8 ("Ã©" is C3 A9, which is "é" in UTF-8), a comment line that is no
//   UTF-8 goes first in the file (kWindows1252Marker), so every value reads back as written;
// - a section, key or value holding a line break is refused: written verbatim it would add
//   lines of its own;
// - in a Windows-1252 file (every file but a hand-edited UTF-8 one), a section, key or value
//   holding a character that the code page lacks is refused, naming the key: written, it
//   would read back as "?";
// - each write re-reads the file under an exclusive advisory lock (flock on "<file>.lock"),
//   edits it in memory and replaces it atomically (temporary file, fsync, rename), so several
//   processes writing different sections lose nothing and a reader never sees half a file;
// - the file it leaves is its user's alone (0600), whatever its mode was: it holds the sealed
//   database password;
// - the lock is waited for at most lockWait(); a writer that holds it longer is stuck, and the
//   write fails with a message saying so instead of keeping every program waiting;
// - temporary files "<file>.XXXXXX" of this user that a writer killed before its rename left
//   are removed by the next write (under the lock no writer has one open);
// - a symbolic link is written through: the lock, the temporary file and the rename happen
//   beside the file it leads to, which takes the write, and the link stays. Only a regular
//   file of this user is written that way; a link to another user's file, to something that
//   is not a regular file or to nothing is refused (IniError) and nothing is written;
// - a write that cannot be done (no folder, read-only file, no space...) throws IniError with
//   a message in Portuguese and leaves the file as it was. Messages never hold a value.

#include <QList>
#include <QString>

#include <stdexcept>

namespace desktop {

// what() is the message in UTF-8.
class IniError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    explicit IniError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Decodes the settings file's bytes: UTF-8 when they are valid UTF-8 holding a non-ASCII
// character (or start with a UTF-8 byte-order mark, which is dropped), otherwise Windows-1252.
QString decodeIniText(const QByteArray& bytes);

// The whole file's bytes into `out`, read as readString reads them: 0, or the errno of an open
// or a read that failed (ENOENT for a missing file), with `out` empty. A file that is no regular
// file throws IniError at once, with the message of an unreadable settings file.
int readIniFile(const QString& path, QByteArray* out);
// "Não foi possível ler o arquivo de configurações "<path>": <the system's reason>."
QString iniReadError(const QString& path, int err);

class IniFile {
public:
    // A read holds at most this many characters (the Windows call's 2048-character buffer).
    static constexpr int kMaxRead = 2047;

    struct Entry {
        QString key;
        QString value;
        // An optional entry whose value is empty replaces an existing line but adds none.
        bool optional = false;
    };

    // How long a write waits for another writer's lock: each holds it for one read and one
    // small write, far less than this.
    static constexpr int kLockWaitMs = 10000;

    // Comment line that keeps a Windows-1252 file from reading as UTF-8 (in Windows-1252).
    static const QString kWindows1252Marker;

    explicit IniFile(const QString& path);

    const QString& path() const { return path_; }
    int lockWaitMs() const { return lockWaitMs_; }
    void setLockWaitMs(int ms) { lockWaitMs_ = ms; }

    QString readString(const QString& section, const QString& key) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    // The entries in order, under one lock and one replacement of the file: all or nothing.
    void writeStrings(const QString& section, const QList<Entry>& entries);

private:
    QString path_;
    int lockWaitMs_ = kLockWaitMs;
};

} // namespace desktop
