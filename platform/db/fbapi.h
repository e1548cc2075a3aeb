#pragma once
// The small set of Firebird OO-API helpers the layer shares: the master interface, calls that
// turn a failed status into DatabaseError, and the one owner type for every interface pointer.

#include "platform/db/dberror.h"

#include <firebird/Interface.h>

#include <QScopeGuard>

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
    const auto disposeStatus = qScopeGuard([raw] { raw->dispose(); });
    Firebird::ThrowStatusWrapper st(raw);
    try {
        return f(&st);
    } catch (const Firebird::FbException& e) {
        throw DatabaseError(statusText(e.getStatus()), statusCodes(e.getStatus()));
    }
}

// Ends an object by a call that also drops the reference when it succeeds (free, close, detach,
// rollback). When the call fails, most often because the connection is gone, the reference is
// dropped all the same: nothing is kept for a server that will never answer. Never throws.
template <class T, class Step>
void endQuietly(T* p, Step step) noexcept
{
    Firebird::IStatus* raw = master()->getStatus();
    Firebird::CheckStatusWrapper st(raw);
    step(p, &st);
    if (st.getState() & Firebird::IStatus::STATE_ERRORS)
        p->release();
    raw->dispose();
}

// How an owner gives its object up: by dropping its reference, or by the object's own last call.
struct Release {
    template <class T>
    static void end(T* p) noexcept { p->release(); }
};
struct Free { // a prepared statement
    template <class T>
    static void end(T* p) noexcept { endQuietly(p, [](T* s, Firebird::CheckStatusWrapper* st) { s->free(st); }); }
};
struct Close { // a cursor, a blob
    template <class T>
    static void end(T* p) noexcept { endQuietly(p, [](T* c, Firebird::CheckStatusWrapper* st) { c->close(st); }); }
};
struct Detach { // an attachment
    template <class T>
    static void end(T* p) noexcept { endQuietly(p, [](T* a, Firebird::CheckStatusWrapper* st) { a->detach(st); }); }
};
struct Rollback { // a transaction that was neither committed nor rolled back
    template <class T>
    static void end(T* p) noexcept { endQuietly(p, [](T* t, Firebird::CheckStatusWrapper* st) { t->rollback(st); }); }
};

// Owns one reference of a reference-counted interface and gives it up on every path, a throw
// included: an object held by one is never left behind by a step that fails after it was made.
template <class T, class End = Release>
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
    void reset(T* p = nullptr) noexcept
    {
        if (T* old = std::exchange(p_, p))
            End::end(old);
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // Gives up ownership without ending the object (after a call such as close() that did).
    T* take() { return std::exchange(p_, nullptr); }

private:
    T* p_ = nullptr;
};

using Statement = Ref<Firebird::IStatement, Free>;
using Cursor = Ref<Firebird::IResultSet, Close>;
using Blob = Ref<Firebird::IBlob, Close>;
using Metadata = Ref<Firebird::IMessageMetadata>;
using Attachment = Ref<Firebird::IAttachment, Detach>;
using TransactionHandle = Ref<Firebird::ITransaction, Rollback>;

} // namespace db::fb
