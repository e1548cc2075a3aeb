#include "platform/ui/screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace ui {

namespace {
CursorPosProvider& cursorProvider()
{
    static CursorPosProvider p;
    return p;
}
ScreenSizeProvider& screenProvider()
{
    static ScreenSizeProvider p;
    return p;
}
ScreenGeometryProvider& geometryProvider()
{
    static ScreenGeometryProvider p;
    return p;
}
} // namespace

void chooseX11Platform()
{
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM").trimmed();
    const QByteArray name = asked.split(':').value(0);   // "offscreen:size=..." names offscreen
    if (name == "offscreen" || name == "minimal" || name == "xcb")
        return;
    qputenv("QT_QPA_PLATFORM", "xcb");
}

QPoint cursorPos()
{
    if (cursorProvider())
        return cursorProvider()();
    return QCursor::pos();
}

QSize primaryScreenSize()
{
    if (geometryProvider())
        return geometryProvider()().size();
    if (screenProvider())
        return screenProvider()();
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize();
}

QRect primaryScreenGeometry()
{
    if (geometryProvider())
        return geometryProvider()();
    const QScreen* s = QGuiApplication::primaryScreen();
    return QRect(s ? s->geometry().topLeft() : QPoint(0, 0), primaryScreenSize());
}

CursorPosProvider setCursorPosProvider(CursorPosProvider provider)
{
    return std::exchange(cursorProvider(), std::move(provider));
}

ScreenSizeProvider setPrimaryScreenSizeProvider(ScreenSizeProvider provider)
{
    return std::exchange(screenProvider(), std::move(provider));
}

ScreenGeometryProvider setPrimaryScreenGeometryProvider(ScreenGeometryProvider provider)
{
    return std::exchange(geometryProvider(), std::move(provider));
}

} // namespace ui
