#include "platform/ui/messages.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <cstdio>
#include <exception>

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
} // namespace

void showMessage(MessageKind kind, const QString& text)
{
    if (sink()) {
        sink()(kind, text);
        return;
    }
    // A headless run has nobody to press OK; a box there would hang the program.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        return;
    }
    const QMessageBox::Icon icon = kind == MessageKind::Error     ? QMessageBox::Critical
                                   : kind == MessageKind::Warning ? QMessageBox::Warning
                                                                  : QMessageBox::Information;
    QMessageBox box(icon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, parentWidget());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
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
    try {
        showMessage(MessageKind::Error, text);
    } catch (...) {
        // Nothing may leave: the message itself failed, there is no one left to tell.
    }
    return false;
}

MessageCapture::MessageCapture()
{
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
