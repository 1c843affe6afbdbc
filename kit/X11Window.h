// Top-level windows under X11: the window manager's frame, and size changes that keep the place.
#pragma once

#include <QMargins>
#include <QWidget>

#include <optional>

namespace kit {

// On a scaled desktop Qt works in logical pixels (screen pixels / devicePixelRatio),
// while the window system and the window manager count screen pixels. Everything
// here says which of the two it takes.

// A logical size of `window` in screen pixels, rounded to the nearest.
QSize toScreenPx(const QWidget& window, QSize logical);

// The widths of the frame that the window manager will draw around `window` (left,
// top, right, bottom) in screen pixels, asked for with _NET_REQUEST_FRAME_EXTENTS
// before the window is mapped. None where there is no X11 window manager that answers.
std::optional<QMargins> requestFrameExtents(QWidget& window);

// Gives the top-level `window` the logical geometry nearest to `clientPx`, a client
// rectangle in screen pixels.
void placeClient(QWidget& window, const QRect& clientPx);

// Asks for the client's top-left corner at `clientPx`, in screen pixels. Whole logical
// pixels miss some screen pixels when the scale is not whole (x = 1 is no whole logical
// pixel at a scale of 1.5 or 2); this puts a shown window where it belongs exactly.
void moveClientPx(QWidget& window, QPoint clientPx);

// Makes the top-level `window`'s client larger by the logical size `by` and leaves its
// place to the window manager. Qt's own resize also sends the position it last knew,
// which right after the window is shown is not yet where the window manager put it.
void growInPlace(QWidget& window, QSize by);

} // namespace kit
