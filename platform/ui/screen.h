#pragma once
// The screen and the pointer as the gadgets see them, with seams tests can set.
//
//   ui::setCursorPosProvider([&] { return fakeCursor; });   // the drag polls cursorPos()
//   ui::setPrimaryScreenSizeProvider([] { return QSize(1920, 1080); });
//   ui::setPrimaryScreenGeometryProvider([] { return QRect(1280, 0, 1920, 1080); });
//   ui::setScreensProvider([] { return QList<QRect>{{0, 0, 1600, 900}, {1600, 0, 1920, 1080}}; });
//   ui::announceScreensChanged();   // what a screen that came, went or changed size tells
//
// Each setter returns the provider it replaces; an empty provider restores the real one
// (QCursor::pos(), the primary screen's geometry). A geometry provider wins over a screens
// provider (whose first screen is the primary one), and that over a size provider. Where a
// primary screen's provider is set and no screens provider, that screen is the only one.
// X11 only: a Wayland client knows neither.
//
// Screen coordinates are those of the X screen (the whole virtual desktop): the primary
// screen need not start at (0, 0), and forms, dialogs and the cursor all use the same ones.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QObject;

namespace ui {

// Makes the application about to be created run on X11 (XWayland in a Wayland session):
// screen coordinates, window shapes and stacking need it, and Qt would otherwise choose its
// Wayland platform there. A headless platform that was asked for (offscreen or minimal, as the
// tests do) is kept. Call it before the QApplication is made.
void chooseX11Platform();

QPoint cursorPos();
QSize primaryScreenSize();
// The primary screen's place on the virtual desktop, with primaryScreenSize() as its size.
QRect primaryScreenGeometry();

// Every screen's place on the virtual desktop, the primary's first.
QList<QRect> screenGeometries();
// Calls `changed` while `context` lives, whenever a screen came or went or changed its place or
// size (after Qt has taken the change in).
void onScreensChanged(QObject* context, std::function<void()> changed);
// Tells those callers that the screens changed, as Qt does (a test that set a provider).
void announceScreensChanged();

using CursorPosProvider = std::function<QPoint()>;
using ScreenSizeProvider = std::function<QSize()>;
using ScreenGeometryProvider = std::function<QRect()>;
using ScreensProvider = std::function<QList<QRect>()>;
CursorPosProvider setCursorPosProvider(CursorPosProvider provider);
ScreenSizeProvider setPrimaryScreenSizeProvider(ScreenSizeProvider provider);
ScreenGeometryProvider setPrimaryScreenGeometryProvider(ScreenGeometryProvider provider);
ScreensProvider setScreensProvider(ScreensProvider provider);

} // namespace ui
