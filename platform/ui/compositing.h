#pragma once
// Whether the desktop blends translucent windows with what lies below them, and what a window
// does where it does not.
//
// On X11 a window with an alpha channel (Qt's translucent background) is only blended by a
// compositing manager. Without one the X server shows its pixels as they are, premultiplied:
// a 40 % panel shows at 40 % of its brightness and an anti-aliased corner as a dark ring, on
// black wherever nothing was painted. So such a window keeps to the pixels it paints (its
// bounding shape) and, where it can, paints them opaque.
//
//   if (!ui::compositingActive()) ...;      // asks the X server each time (one round trip)
//   ui::shapeToPainted(dialog);            // before it shows, and again when its look changes

#include <QRegion>

class QImage;
class QWidget;

namespace ui {

// True when a compositing manager runs for the display's screen (it owns the
// _NET_WM_CM_Sn selection). Off X11 (offscreen, Wayland) windows are composed by the
// platform: true.
bool compositingActive();

// The pixels of an image with some opacity, as boxes in the image's pixels.
QRegion paintedPixels(const QImage& image);

// Without a compositor on X11: the top-level window's bounding shape becomes the pixels it
// paints now, so the desktop shows around them instead of black. With one, or elsewhere, the
// window gets its full box back.
void shapeToPainted(QWidget* window);

} // namespace ui
