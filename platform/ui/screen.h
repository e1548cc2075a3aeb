#pragma once
// The screen and the pointer as the gadgets see them, with seams tests can set.
//
//   ui::setCursorPosProvider([&] { return fakeCursor; });   // the drag polls cursorPos()
//   ui::setPrimaryScreenSizeProvider([] { return QSize(1920, 1080); });
//
// Each setter returns the provider it replaces; an empty provider restores the real one
// (QCursor::pos(), the primary screen's geometry). X11 only: a Wayland client knows neither.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

namespace ui {

QPoint cursorPos();
QSize primaryScreenSize();
// The primary screen's place on the virtual desktop, with primaryScreenSize() as its size.
QRect primaryScreenGeometry();

using CursorPosProvider = std::function<QPoint()>;
using ScreenSizeProvider = std::function<QSize()>;
CursorPosProvider setCursorPosProvider(CursorPosProvider provider);
ScreenSizeProvider setPrimaryScreenSizeProvider(ScreenSizeProvider provider);

} // namespace ui
