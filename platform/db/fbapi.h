#pragma once
// The small set of Firebird OO-API helpers the layer shares: the master interface, calls that
// turn a failed status into DatabaseError, and one owner per interface pointer.

#include "platform/db/dberror.h"

#include <firebird/Interface.h>

#include <utility>
#include <vector>

namespace db::fb {

Firebird::IMaster* master();
Firebird::IUtil* util();

// Formats the status vector as the client's own message text.
QString statusText(Firebird::IStatus* status);
// The first ISC error code of the vector (isc_login and the like).
int statusCode(Firebird::IStatus* status);
// Every ISC error code of the vector, in order.
std::vector<int> statusCodes(Firebird::IStatus* status);

// Runs f(ThrowStatusWrapper*) and converts a Firebird failure into DatabaseError.
template <class F>
auto call(F&& f)
{
    Firebird::IStatus* raw = master()->getStatus();
    Firebird::ThrowStatusWrapper st(raw);
    struct Disposer {
        Firebird::IStatus* s;
        ~Disposer() { s->dispose(); }
    } disposer{raw};
    try {
        return f(&st);
    } catch (const Firebird::FbException& e) {
        throw DatabaseError(statusText(e.getStatus()), statusCodes(e.getStatus()));
    }
}

// Owns one reference of a reference-counted interface and releases it on every path.
template <class T>
class Ref {
public:
    Ref() = default;
    explicit Ref(T* p) : p_(p) {}
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    Ref& operator=(Ref&& o) noexcept
    {
        if (this != &o) {
            reset();
            p_ = std::exchange(o.p_, nullptr);
        }
        return *this;
    }
    ~Ref() { reset(); }
    void reset(T* p = nullptr)
    {
        if (p_)
            p_->release();
        p_ = p;
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // Gives up ownership without releasing (after a call such as free() that released it).
    T* take() { return std::exchange(p_, nullptr); }

private:
    T* p_ = nullptr;
};

} // namespace db::fb
