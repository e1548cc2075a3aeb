/*
 * Answers cursor and screen questions from test providers when they are set, and from Qt
 * otherwise, and tells registered callers when the screens change. Providers and watchers live in
 * function-local statics. Qt's screen signals are connected once, at the first onScreensChanged,
 * and each of them only queues a later call of the watchers; announceScreensChanged calls them at
 * once.
 */
#include "platform/ui/screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <utility>
#include <vector>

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
ScreensProvider& screensProvider()
{
    static ScreensProvider p;
    return p;
}

struct ScreensWatcher {
    // When this object is destroyed the QPointer goes null, so its watcher is skipped and then
    // dropped.
    QPointer<QObject> context;
    std::function<void()> changed;
};

std::vector<ScreensWatcher>& screensWatchers()
{
    static std::vector<ScreensWatcher> w;
    return w;
}

void callScreensWatchers()
{
    std::vector<ScreensWatcher>& all = screensWatchers();
    std::erase_if(all, [](const ScreensWatcher& w) { return !w.context; });
    // A caller may add or drop watchers: the list is walked as it stood.
    const std::vector<ScreensWatcher> now = all;
    for (const ScreensWatcher& w : now) {
        if (w.context)
            w.changed();
    }
}

// Qt tells of a screen going while it is still taking the change in (windows are moved to
// another screen after the signal): the callers hear of it at the next pass of the event loop.
void screensChangedLater()
{
    if (qApp)
        QMetaObject::invokeMethod(qApp, &callScreensWatchers, Qt::QueuedConnection);
}

void watchScreen(QScreen* screen)
{
    QObject::connect(screen, &QScreen::geometryChanged, qApp, &screensChangedLater);
}

void watchScreensOnce()
{
    static bool watching = false;
    // It also waits for a QGuiApplication: a call made before one exists connects nothing and
    // leaves the next call to try again.
    if (watching || !qGuiApp)
        return;
    watching = true;
    for (QScreen* s : QGuiApplication::screens())
        watchScreen(s);
    // A new screen also gets its geometry watched, besides the one notice that the screens
    // changed.
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, qGuiApp, [](QScreen* s) {
        watchScreen(s);
        screensChangedLater();
    });
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, qGuiApp, &screensChangedLater);
    QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, qGuiApp, &screensChangedLater);
}

} // namespace

void chooseX11Platform()
{
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM").trimmed();
    const QByteArray name = asked.split(':').value(0);   // "offscreen:size=..." names offscreen
    // Any other choice, an empty one or a Wayland one included, is replaced by xcb.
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
    // The same order as primaryScreenGeometry: a geometry provider, then the first listed screen,
    // then a size provider, then Qt's primary screen, and an empty size when there is no screen.
    if (geometryProvider())
        return geometryProvider()().size();
    if (screensProvider() && !screensProvider()().isEmpty())
        return screensProvider()().first().size();
    if (screenProvider())
        return screenProvider()();
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize();
}

QRect primaryScreenGeometry()
{
    if (geometryProvider())
        return geometryProvider()();
    if (screensProvider() && !screensProvider()().isEmpty())
        return screensProvider()().first();
    const QScreen* s = QGuiApplication::primaryScreen();
    // A size provider on its own changes only the size; the top-left still comes from the real
    // primary screen, or is (0, 0) without one.
    return QRect(s ? s->geometry().topLeft() : QPoint(0, 0), primaryScreenSize());
}

QList<QRect> screenGeometries()
{
    if (screensProvider())
        return screensProvider()();
    if (geometryProvider() || screenProvider())
        return {primaryScreenGeometry()};
    QList<QRect> out;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        out << primary->geometry();
    // Qt's other screens follow the primary one in the order Qt lists them.
    for (const QScreen* s : QGuiApplication::screens()) {
        if (s != primary)
            out << s->geometry();
    }
    return out;
}

void onScreensChanged(QObject* context, std::function<void()> changed)
{
    watchScreensOnce();
    screensWatchers().push_back({context, std::move(changed)});
}

void announceScreensChanged()
{
    callScreensWatchers();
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

ScreensProvider setScreensProvider(ScreensProvider provider)
{
    return std::exchange(screensProvider(), std::move(provider));
}

} // namespace ui
