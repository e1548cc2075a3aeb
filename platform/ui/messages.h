#pragma once
// Every message box of the suite goes through showMessage: modal, one OK button, the text
// exactly as given and shown as plain text. Tests redirect it with a sink (or MessageCapture)
// so nothing blocks.
//
// guarded(fn) is the wrapper for Qt entry points (timer ticks, mouse handlers, activation,
// dialog buttons): it runs fn and, on an exception, shows the exception's message in one error
// box, and returns; nothing crosses the event loop, so the program keeps running.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace ui {

enum class MessageKind { Information, Warning, Error };

void showMessage(MessageKind kind, const QString& text);

// The same box for a program that must go on while it is open (a refresh's failure): it takes
// the input as showMessage's does, but the call returns at once and the event loop keeps
// running, so timers, refreshes and a termination signal are served behind it. One at a time:
// while one is open nothing more is shown. Returns the box's number for closeMessage, 0 when
// nothing was left open (a sink took the text, a headless run printed it, a box was open).
int showMessageAndContinue(MessageKind kind, const QString& text);
// Closes the box of that number when it is still open; nothing otherwise.
void closeMessage(int id);
// Whether a box of showMessageAndContinue is open.
bool continuingMessageOpen();

using MessageSink = std::function<void(MessageKind kind, const QString& text)>;
// Returns the sink it replaces; an empty sink restores the real message box.
MessageSink setMessageSink(MessageSink sink);

// The window message boxes are made transient for (set by the host form).
void setMessageParent(QWidget* parent);
QWidget* messageParent();

// Runs fn; returns false when it threw (after showing the message).
bool guarded(const std::function<void()>& fn) noexcept;

// Records the messages shown while it lives, instead of showing them.
class MessageCapture {
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    struct Entry {
        MessageKind kind;
        QString text;
    };
    const QList<Entry>& entries() const { return entries_; }
    QStringList texts() const;
    void clear() { entries_.clear(); }

private:
    QList<Entry> entries_;
    MessageSink previous_;
};

} // namespace ui
