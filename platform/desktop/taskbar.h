#pragma once
// Keeping a top-level window off the taskbar (and the pager): the Qt::Tool window type, and
// on X11 the _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER states, asked of the
// window manager for a shown window and written straight onto one not yet shown. Done once
// per window: later calls return at once, so callers may repeat it at every refresh without
// the window flickering or the program waiting.

class QWidget;

namespace desktop {

void keepOffTaskbar(QWidget* window);

// True once keepOffTaskbar has run for the window.
bool isKeptOffTaskbar(const QWidget* window);

} // namespace desktop
