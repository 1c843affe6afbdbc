// Top-level windows under X11: the window manager's frame, and size changes that keep the place.
#pragma once

#include <QMargins>
#include <QWidget>

#include <optional>

namespace kit {

// The widths of the frame that the window manager will draw around `window` (left,
// top, right, bottom), asked for with _NET_REQUEST_FRAME_EXTENTS before the window is
// mapped. None where there is no X11 window manager that answers.
std::optional<QMargins> requestFrameExtents(QWidget& window);

// Gives the top-level `window` a new client size and leaves its place to the window
// manager. Qt's own resize also sends the position it last knew, which right after the
// window is shown is not yet where the window manager put it.
void resizeInPlace(QWidget& window, QSize size);

} // namespace kit
