#pragma once
// Secrets in clear (the database password) kept where a core dump does not reach them:
// libsodium's guarded allocations (sodium_malloc), whose pages are left out of core dumps
// (MADV_DONTDUMP), locked in memory where the limit allows and fenced by guard pages, and
// wiped when they go. Nothing here ever copies the clear bytes to ordinary memory, except
// toQString(), for the one field where a user edits the secret.
//
//   secure::SecretText senha = desktop::unprotectSecret(stored);
//   base.setLogin(user, senha);
//
// A SecretText made from a QString leaves the QString itself as it was: that copy is its owner's.

#include <QString>

#include <cstddef>

namespace secure {

// Bytes in guarded memory, wiped and freed when it goes; one NUL byte past size() is kept.
class GuardedBuffer {
public:
    GuardedBuffer() = default;
    // `capacity` bytes, zeroed (throws std::bad_alloc when none can be had).
    explicit GuardedBuffer(std::size_t capacity);
    ~GuardedBuffer();
    GuardedBuffer(const GuardedBuffer& other);
    GuardedBuffer& operator=(const GuardedBuffer& other);
    GuardedBuffer(GuardedBuffer&& other) noexcept;
    GuardedBuffer& operator=(GuardedBuffer&& other) noexcept;

    unsigned char* data() { return data_; }
    const unsigned char* data() const { return data_; }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    // At most capacity(); the bytes from there on are zeroed.
    void setSize(std::size_t size);
    // Appends, within capacity (false, nothing appended, past it).
    bool append(const void* bytes, std::size_t n);

private:
    void release() noexcept;
    unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// A text in clear, held as UTF-8 in guarded memory.
class SecretText {
public:
    SecretText() = default;
    // Implicit, for the clear texts a test or the panel's field holds.
    SecretText(const QString& text);
    SecretText(const char* utf8);
    // Decodes UTF-16LE bytes (the protected form's plain text) straight into guarded memory.
    static SecretText fromUtf16Le(const unsigned char* bytes, std::size_t size);

    bool isEmpty() const { return utf8_.size() == 0; }
    // NUL-terminated UTF-8.
    const char* utf8() const;
    std::size_t utf8Size() const { return utf8_.size(); }
    // The text as UTF-16LE bytes, in guarded memory.
    GuardedBuffer toUtf16Le() const;
    // A copy in ordinary memory: only for a field in which the user edits the secret.
    QString toQString() const;

    friend bool operator==(const SecretText& a, const SecretText& b);
    friend bool operator!=(const SecretText& a, const SecretText& b) { return !(a == b); }

private:
    GuardedBuffer utf8_;
};

// Zeroes the stack below the caller's frame, down to `bytes` and never past the thread's own
// stack. A library that takes a secret in clear (the database client, at an attach) leaves
// copies in the frames it has returned from; this clears them once it has returned.
void wipeStackBelow(std::size_t bytes);

// While one lives the process is kept out of core dumps (not dumpable: a crash then leaves no
// core, and no one but root can trace it), for the moments a library holds a secret in clear
// where guarded memory cannot reach: the database client's frames during an attach. Every
// other crash still leaves its core. Process-wide and counted, so that of two that overlap
// (attaches on two threads) the first to go keeps the other's in effect; the last gives back
// what was before.
class NoCoreDumps {
public:
    NoCoreDumps();
    ~NoCoreDumps();
    NoCoreDumps(const NoCoreDumps&) = delete;
    NoCoreDumps& operator=(const NoCoreDumps&) = delete;
};

// Wipes a QString's characters where it holds them alone (a text that shares its data with
// another copy is left to that copy's owner), then empties it.
void wipe(QString& text);

} // namespace secure
