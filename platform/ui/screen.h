#pragma once
// The screen and the pointer as the gadgets see them, with seams tests can set.
//
//   ui::setCursorPosProvider([&] { return fakeCursor; });   // the drag polls cursorPos()
//   ui::setPrimaryScreenSizeProvider([] { return QSize(1920, 1080); });
//   ui::setPrimaryScreenGeometryProvider([] { return QRect(1280, 0, 1920, 1080); });
//
// Each setter returns the provider it replaces; an empty provider restores the real one
// (QCursor::pos(), the primary screen's geometry). A geometry provider wins over a size
// provider. X11 only: a Wayland client knows neither.
//
// Screen coordinates are those of the X screen (the whole virtual desktop): the primary
// screen need not start at (0, 0), and forms, dialogs and the cursor all use the same ones.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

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

using CursorPosProvider = std::function<QPoint()>;
using ScreenSizeProvider = std::function<QSize()>;
using ScreenGeometryProvider = std::function<QRect()>;
CursorPosProvider setCursorPosProvider(CursorPosProvider provider);
ScreenSizeProvider setPrimaryScreenSizeProvider(ScreenSizeProvider provider);
ScreenGeometryProvider setPrimaryScreenGeometryProvider(ScreenGeometryProvider provider);

} // namespace ui
