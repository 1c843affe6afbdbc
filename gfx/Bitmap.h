// 32-bpp bitmaps with a canvas: fill, draw at natural size, stretch into a rectangle.
#pragma once

#include "gfx/DrawnArea.h"
#include "gfx/Font.h"
#include "gfx/Geometry.h"
#include "gfx/PixelSpan.h"

#include <QImage>

#include <cstdint>

namespace gfx {

class WorkerPair;

class Bitmap;

// The drawing surface of a bitmap: where its pixels are drawn, and the font that text
// drawn on it uses.
class Canvas {
public:
    explicit Canvas(Bitmap& bitmap) : m_bitmap(bitmap) {}
    Bitmap& bitmap() const { return m_bitmap; }

    FontSpec font;

private:
    Bitmap& m_bitmap;
};

class Bitmap {
public:
    Bitmap(int width = 0, int height = 0);
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    // A bitmap of zero width or height has no image, and every drawing on it or of
    // it does nothing.
    bool hasImage() const { return !m_image.isNull(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Keeps the pixels that fit; new pixels are black.
    void setSize(int width, int height);

    // How many screen pixels a pixel of the image is across where it is shown: a
    // buffer of a scaled window is made at the screen's resolution and shown at the
    // window's logical size. 1 unless set; kept across size changes.
    void setPixelRatio(double ratio);

    // Discards the own image and takes over `image` (a picture handed in), at its size.
    void adopt(const QImage& image);

    const QImage& image() const { return m_image; }
    // The image itself, for a painter. Painted while no copy of image() is kept elsewhere,
    // it stays in place (where pixels() points) instead of being copied first.
    QImage& imageToPaint() { return m_image; }
    PixelSpan pixels();
    Canvas& canvas() { return m_canvas; }

    // Fills `rect` (right and bottom excluded) with a 0x00RRGGBB colour, the 2-D layer's
    // one colour form (the elements' 0x00BBGGRR is turned by kit::swapRedAndBlue).
    void fillRect(const RectI& rect, uint32_t rgb);
    // Copies all of `source` at its natural size with its top-left corner at (x, y).
    void draw(const Bitmap& source, int x, int y);
    // Scales all of `source` into `rect`, proportions not kept. Shrinking averages the
    // pixels each target pixel covers and enlarging interpolates, so bright points of a
    // dark picture survive a shrink. The scaled picture is kept for the next call of
    // the same size.
    // With `workers`, a large picture's rows are copied half on each thread. With `only`,
    // only that part of this bitmap is drawn.
    void stretchDraw(const Bitmap& source, const RectI& rect, WorkerPair* workers = nullptr,
                     const DrawnArea* only = nullptr);

private:
    const QImage& scaledTo(int width, int height) const;

    int m_width = 0;
    int m_height = 0;
    double m_pixelRatio = 1;
    QImage m_image;
    Canvas m_canvas{*this};
    mutable QImage m_scaled;
};

} // namespace gfx
