/*
 * Sends every message to a test sink, to stderr on the offscreen platform, or to a plain-text,
 * application-modal QMessageBox. Its shared state lives in function-local statics: the sink, the
 * parent widget set by the host form, and the one open non-blocking box with its number.
 * showMessage blocks in exec(), while showMessageAndContinue shows a self-deleting box and returns
 * at once. closeMessage and continuingMessageOpen read that same record. guarded turns an
 * exception into one error message.
 */
#include "platform/ui/messages.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <cstdio>
#include <exception>
#include <limits>
#include <memory>

namespace ui {

namespace {
MessageSink& sink()
{
    static MessageSink s;
    return s;
}
QPointer<QWidget>& parentWidget()
{
    static QPointer<QWidget> p;
    return p;
}

struct Continuing {
    // A guarded pointer: it turns null once the box deletes itself on close, and that is what
    // frees the slot for the next box.
    QPointer<QMessageBox> box;
    int id = 0;
};
Continuing& continuing()
{
    static Continuing c;
    return c;
}

// The sink or the headless run takes the text; true when it did.
bool takenWithoutBox(MessageKind kind, const QString& text)
{
    if (sink()) {
        sink()(kind, text);
        return true;
    }
    // A headless run has nobody to press OK; a box there would hang the program.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        return true;
    }
    return false;
}

QMessageBox* makeBox(MessageKind kind, const QString& text)
{
    const QMessageBox::Icon icon = kind == MessageKind::Error     ? QMessageBox::Critical
                                   : kind == MessageKind::Warning ? QMessageBox::Warning
                                                                  : QMessageBox::Information;
    auto* box = new QMessageBox(icon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, parentWidget());
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}
} // namespace

void showMessage(MessageKind kind, const QString& text)
{
    if (takenWithoutBox(kind, text))
        return;
    // Owned here, so the box is deleted as soon as exec() returns.
    std::unique_ptr<QMessageBox> box(makeBox(kind, text));
    box->exec();
}

int showMessageAndContinue(MessageKind kind, const QString& text)
{
    Continuing& c = continuing();
    if (c.box)
        return 0;
    if (takenWithoutBox(kind, text))
        return 0;
    QMessageBox* box = makeBox(kind, text);
    // Freed when it closes, or with the window it belongs to at the program's end.
    box->setAttribute(Qt::WA_DeleteOnClose);
    c.box = box;
    // Numbers wrap from the int maximum back to 1, so 0, the answer for nothing left open, is
    // never handed out.
    c.id = c.id == std::numeric_limits<int>::max() ? 1 : c.id + 1;
    box->show();
    return c.id;
}

void closeMessage(int id)
{
    Continuing& c = continuing();
    // An old number does not close a newer box, because only the latest id matches.
    if (id != 0 && id == c.id && c.box)
        c.box->close();
}

bool continuingMessageOpen()
{
    return !continuing().box.isNull();
}

MessageSink setMessageSink(MessageSink s)
{
    return std::exchange(sink(), std::move(s));
}

void setMessageParent(QWidget* parent)
{
    parentWidget() = parent;
}

QWidget* messageParent()
{
    return parentWidget();
}

bool guarded(const std::function<void()>& fn) noexcept
{
    QString text;
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
        text = QStringLiteral("Ocorreu um erro inesperado.");
    }
    // Showing the message may itself throw; this second try keeps the noexcept promise.
    try {
        showMessage(MessageKind::Error, text);
    } catch (...) {
        // Nothing may leave: the message itself failed, there is no one left to tell.
    }
    return false;
}

MessageCapture::MessageCapture()
{
    // The replaced sink is kept here so the destructor can put it back.
    previous_ = setMessageSink([this](MessageKind kind, const QString& text) { entries_.append({kind, text}); });
}

MessageCapture::~MessageCapture()
{
    setMessageSink(std::move(previous_));
}

QStringList MessageCapture::texts() const
{
    QStringList out;
    for (const Entry& e : entries_)
        out.append(e.text);
    return out;
}

} // namespace ui
