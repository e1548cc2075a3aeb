#include "platform/secure/secrettext.h"

#include <QStringDecoder>

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>

#include <pthread.h>
#include <sys/prctl.h>

namespace secure {

namespace {

// U+FFFD in place of a lone surrogate, as Qt's own conversion does.
constexpr char32_t kReplacement = 0xFFFD;

std::size_t putUtf8(char32_t c, unsigned char* out)
{
    if (c < 0x80) {
        out[0] = static_cast<unsigned char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<unsigned char>(0xC0 | (c >> 6));
        out[1] = static_cast<unsigned char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<unsigned char>(0xE0 | (c >> 12));
        out[1] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
        out[2] = static_cast<unsigned char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<unsigned char>(0xF0 | (c >> 18));
    out[1] = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
    out[2] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
    out[3] = static_cast<unsigned char>(0x80 | (c & 0x3F));
    return 4;
}

// UTF-16 code units to UTF-8 in guarded memory; `unit(i)` gives the i-th unit.
template <typename Unit> GuardedBuffer utf16ToUtf8(std::size_t count, Unit unit)
{
    // At most three bytes per unit (a pair of two gives four).
    GuardedBuffer out(count * 3 + 1);
    std::size_t n = 0;
    for (std::size_t i = 0; i < count; ++i) {
        char32_t c = unit(i);
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < count) {
            const char32_t low = unit(i + 1);
            if (low >= 0xDC00 && low < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            } else {
                c = kReplacement;
            }
        } else if (c >= 0xD800 && c < 0xE000) {
            c = kReplacement;
        }
        n += putUtf8(c, out.data() + n);
    }
    out.setSize(n);
    return out;
}

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

GuardedBuffer::GuardedBuffer(std::size_t capacity) : capacity_(capacity)
{
    if (!sodiumReady())
        throw std::bad_alloc();
    // One byte more for the NUL that utf8() promises.
    data_ = static_cast<unsigned char*>(sodium_malloc(capacity + 1));
    if (!data_)
        throw std::bad_alloc();
    std::memset(data_, 0, capacity + 1);
}

GuardedBuffer::~GuardedBuffer() { release(); }

void GuardedBuffer::release() noexcept
{
    // sodium_free wipes the whole allocation before it frees it.
    if (data_)
        sodium_free(data_);
    data_ = nullptr;
    size_ = capacity_ = 0;
}

GuardedBuffer::GuardedBuffer(const GuardedBuffer& other)
{
    if (!other.data_)
        return;
    GuardedBuffer copy(other.size_);
    std::memcpy(copy.data_, other.data_, other.size_);
    copy.size_ = other.size_;
    *this = std::move(copy);
}

GuardedBuffer& GuardedBuffer::operator=(const GuardedBuffer& other)
{
    if (this != &other) {
        GuardedBuffer copy(other);
        *this = std::move(copy);
    }
    return *this;
}

GuardedBuffer::GuardedBuffer(GuardedBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0))
{
}

GuardedBuffer& GuardedBuffer::operator=(GuardedBuffer&& other) noexcept
{
    if (this != &other) {
        release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

void GuardedBuffer::setSize(std::size_t size)
{
    if (size > capacity_)
        size = capacity_;
    if (data_)
        sodium_memzero(data_ + size, capacity_ + 1 - size);
    size_ = size;
}

bool GuardedBuffer::append(const void* bytes, std::size_t n)
{
    if (n > capacity_ - size_)
        return false;
    if (n > 0)
        std::memcpy(data_ + size_, bytes, n);
    size_ += n;
    return true;
}

SecretText::SecretText(const QString& text)
{
    if (text.isEmpty())
        return;
    const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
    utf8_ = utf16ToUtf8(std::size_t(text.size()), [units](std::size_t i) { return char32_t(units[i]); });
}

SecretText::SecretText(const char* utf8)
{
    const std::size_t n = utf8 ? std::strlen(utf8) : 0;
    if (n == 0)
        return;
    utf8_ = GuardedBuffer(n);
    utf8_.append(utf8, n);
}

SecretText SecretText::fromUtf16Le(const unsigned char* bytes, std::size_t size)
{
    SecretText out;
    if (size / 2 == 0)
        return out;
    out.utf8_ = utf16ToUtf8(size / 2, [bytes](std::size_t i) { return char32_t(bytes[2 * i] | (bytes[2 * i + 1] << 8)); });
    return out;
}

const char* SecretText::utf8() const
{
    return utf8_.data() ? reinterpret_cast<const char*>(utf8_.data()) : "";
}

GuardedBuffer SecretText::toUtf16Le() const
{
    // At most one unit (two bytes) per UTF-8 byte. The bytes are this class's own, valid UTF-8.
    GuardedBuffer out(utf8_.size() * 2);
    const unsigned char* s = utf8_.data();
    std::size_t n = 0;
    for (std::size_t i = 0; i < utf8_.size();) {
        char32_t c = s[i];
        std::size_t len = 1;
        if (c >= 0xF0 && i + 3 < utf8_.size()) {
            c = ((c & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
            len = 4;
        } else if (c >= 0xE0 && i + 2 < utf8_.size()) {
            c = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
            len = 3;
        } else if (c >= 0xC0 && i + 1 < utf8_.size()) {
            c = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F);
            len = 2;
        }
        i += len;
        if (c >= 0x10000) {
            const char32_t v = c - 0x10000;
            const char16_t hi = char16_t(0xD800 + (v >> 10)), lo = char16_t(0xDC00 + (v & 0x3FF));
            out.data()[n++] = static_cast<unsigned char>(hi & 0xFF);
            out.data()[n++] = static_cast<unsigned char>(hi >> 8);
            out.data()[n++] = static_cast<unsigned char>(lo & 0xFF);
            out.data()[n++] = static_cast<unsigned char>(lo >> 8);
        } else {
            out.data()[n++] = static_cast<unsigned char>(c & 0xFF);
            out.data()[n++] = static_cast<unsigned char>(c >> 8);
        }
    }
    out.setSize(n);
    return out;
}

QString SecretText::toQString() const
{
    // QString::fromUtf8 drops a byte-order mark at the start: a password that begins with
    // U+FEFF would lose it, and the field would save another password than the user's.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(utf8(), qsizetype(utf8_.size())));
}

bool operator==(const SecretText& a, const SecretText& b)
{
    return a.utf8_.size() == b.utf8_.size() &&
           (a.utf8_.size() == 0 || sodium_memcmp(a.utf8_.data(), b.utf8_.data(), a.utf8_.size()) == 0);
}

void wipeStackBelow(std::size_t bytes)
{
    // What is left of this thread's stack below here, less a margin for the wipe's own frame
    // and a signal handler that may run meanwhile.
    constexpr std::size_t kMargin = 64 * 1024;
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) != 0)
        return;
    void* low = nullptr;
    std::size_t size = 0;
    const bool known = pthread_attr_getstack(&attr, &low, &size) == 0;
    pthread_attr_destroy(&attr);
    if (!known)
        return;
    // The frame's own address: a local's may lie off the stack (AddressSanitizer's frames).
    const auto* here = static_cast<const unsigned char*>(__builtin_frame_address(0));
    const auto* bottom = static_cast<const unsigned char*>(low);
    if (here <= bottom)
        return;
    const auto left = std::size_t(here - bottom);
    if (left > kMargin)
        sodium_stackzero(std::min(bytes, left - kMargin));
}

namespace {

std::mutex gNoCoreMutex;
int gNoCoreCount = 0;
bool gNoCoreWasDumpable = false;

} // namespace

NoCoreDumps::NoCoreDumps()
{
    const std::lock_guard<std::mutex> lock(gNoCoreMutex);
    if (gNoCoreCount++ > 0)
        return;
    // 1 is the ordinary state; 0 is left as it is, and so is 2 (cores for root alone), which
    // could not be given back.
    gNoCoreWasDumpable = ::prctl(PR_GET_DUMPABLE) == 1 && ::prctl(PR_SET_DUMPABLE, 0) == 0;
}

NoCoreDumps::~NoCoreDumps()
{
    const std::lock_guard<std::mutex> lock(gNoCoreMutex);
    if (--gNoCoreCount > 0 || !gNoCoreWasDumpable)
        return;
    ::prctl(PR_SET_DUMPABLE, 1);
    gNoCoreWasDumpable = false;
}

void wipe(QString& text)
{
    if (!text.isDetached()) {
        text.clear();
        return;
    }
    if (!text.isEmpty())
        sodium_memzero(text.data(), std::size_t(text.size()) * sizeof(QChar));
    text.clear();
}

} // namespace secure
