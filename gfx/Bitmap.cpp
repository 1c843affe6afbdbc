// Bitmap storage and the three block operations of a canvas.
#include "gfx/Bitmap.h"
#include "gfx/WorkerPair.h"

#include <algorithm>
#include <cstring>

namespace gfx {

namespace {

// Keeps the pixels in a 32-bit QImage and clips each block operation to it before a row is
// touched. Resizing or adopting a picture replaces that image, so a span from pixels() holds only
// until then. Stretching takes two steps: the source is scaled whole to the rectangle's size and
// keeps that copy, then the visible rows are copied from it, in two halves when there are workers
// and enough pixels.
constexpr int kMaxSidePx = 1 << 15;

} // namespace

Bitmap::Bitmap(int width, int height)
{
    setSize(width, height);
}

void Bitmap::setSize(int width, int height)
{
    width = std::clamp(width, 0, kMaxSidePx);
    height = std::clamp(height, 0, kMaxSidePx);
    // An unchanged size returns early only if the image exists or the size is empty, so a call
    // after a failed allocation tries again.
    if (width == m_width && height == m_height && (hasImage() || width == 0 || height == 0))
        return;
    m_width = width;
    m_height = height;
    if (width == 0 || height == 0) {
        m_image = QImage();
        return;
    }
    QImage resized(width, height, QImage::Format_RGB32);
    // On a failed allocation the asked size stays recorded without an image, which turns later
    // drawing into a no-op.
    if (resized.isNull()) {
        m_image = QImage();
        return;
    }
    resized.fill(0xFF000000u);
    resized.setDevicePixelRatio(m_pixelRatio);
    if (!m_image.isNull()) {
        // Going from 100x50 to 80x60 copies 50 rows of 320 bytes, and the last ten rows stay
        // black.
        const int rows = std::min(height, m_image.height());
        const size_t bytes = size_t(std::min(width, m_image.width())) * 4;
        for (int y = 0; y < rows; ++y)
            std::memcpy(resized.scanLine(y), m_image.constScanLine(y), bytes);
    }
    m_image = std::move(resized);
}

void Bitmap::setPixelRatio(double ratio)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative ratios.
    if (!(ratio > 0) || ratio == m_pixelRatio)
        return;
    m_pixelRatio = ratio;
    if (!m_image.isNull())
        m_image.setDevicePixelRatio(ratio);
}

void Bitmap::adopt(const QImage& image)
{
    // The scaled copy is matched by size alone, so it has to go here or the old picture would be
    // drawn again at that size.
    m_scaled = QImage();
    if (image.isNull()) {
        m_image = QImage();
        m_width = m_height = 0;
        return;
    }
    m_image = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    m_width = m_image.width();
    m_height = m_image.height();
}

PixelSpan Bitmap::pixels()
{
    if (!hasImage())
        return {};
    // bits() detaches an image shared with another QImage, so writes through the span never reach
    // a picture handed to adopt().
    return {reinterpret_cast<uint32_t*>(m_image.bits()), m_width, m_height,
            ptrdiff_t(m_image.bytesPerLine() / 4)};
}

void Bitmap::fillRect(const RectI& rect, uint32_t rgb)
{
    const PixelSpan span = pixels();
    const int left = std::max(0, rect.left), top = std::max(0, rect.top);
    const int right = std::min(span.width, rect.right), bottom = std::min(span.height, rect.bottom);
    const uint32_t argb = 0xFF000000u | rgb;
    // The inner max makes the range empty when the rectangle misses the bitmap: with left 0 and
    // right -5 it fills from 0 to 0.
    for (int y = top; y < bottom; ++y)
        std::fill(span.row(y) + left, span.row(y) + std::max(left, right), argb);
}

void Bitmap::draw(const Bitmap& source, int x, int y)
{
    if (!hasImage() || !source.hasImage())
        return;
    const PixelSpan target = pixels();
    const int left = std::max(0, x), top = std::max(0, y);
    // Added in 64 bits, since a large x plus the source width could overflow an int.
    const int right = std::min<int64_t>(target.width, int64_t(x) + source.width());
    const int bottom = std::min<int64_t>(target.height, int64_t(y) + source.height());
    if (right <= left || bottom <= top)
        return;
    for (int row = top; row < bottom; ++row) {
        const auto* from = reinterpret_cast<const uint32_t*>(source.m_image.constScanLine(row - y));
        // With x = -30 the copy starts at target column 0 and source column 30.
        std::memcpy(target.row(row) + left, from + (left - x), size_t(right - left) * 4);
    }
}

const QImage& Bitmap::scaledTo(int width, int height) const
{
    if (m_scaled.width() != width || m_scaled.height() != height) {
        m_scaled = m_image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (m_scaled.format() != QImage::Format_RGB32)
            m_scaled = m_scaled.convertToFormat(QImage::Format_RGB32);
    }
    return m_scaled;
}

void Bitmap::stretchDraw(const Bitmap& source, const RectI& rect, WorkerPair* workers, const DrawnArea* only)
{
    if (!hasImage() || !source.hasImage() || rect.width() <= 0 || rect.height() <= 0)
        return;
    const QImage& scaled = source.scaledTo(rect.width(), rect.height());
    if (scaled.isNull())
        return;
    const PixelSpan target = pixels();
    const int left = std::max(0, rect.left);
    int top = std::max(0, rect.top);
    const int right = std::min(target.width, rect.right);
    int bottom = std::min(target.height, rect.bottom);
    if (only) {
        // Cuts the rows to the drawn ones first; the columns differ by row and are cut in the copy
        // loop.
        top = std::max(top, only->rows().top);
        bottom = std::min(bottom, only->rows().bottom);
    }
    if (right <= left || bottom <= top)
        return;
    auto copyRows = [&](int from, int to) {
        for (int row = from; row < to; ++row) {
            ColumnSpan columns{left, right};
            if (only) {
                const ColumnSpan drawn = only->columns(row);
                columns = {std::max(left, drawn.left), std::min(right, drawn.right)};
            }
            if (columns.isEmpty())
                continue;
            const auto* line = reinterpret_cast<const uint32_t*>(scaled.constScanLine(row - rect.top));
            std::memcpy(target.row(row) + columns.left, line + (columns.left - rect.left),
                        size_t(columns.right - columns.left) * 4);
        }
    };
    // Below a megapixel the copy takes about as long as waking the helper.
    constexpr int64_t kWorthAHelperPx = 1 << 20;
    // With an area given, this counts all its pixels, even those outside the rectangle; the number
    // only decides whether to use the workers.
    const int64_t pixels = only ? only->pixelCount() : int64_t(right - left) * (bottom - top);
    if (workers == nullptr || pixels < kWorthAHelperPx) {
        copyRows(top, bottom);
        return;
    }
    const int middle = top + (bottom - top) / 2;
    // The halves share no row, so the threads write separate pixels: seven rows split into three
    // and four.
    auto half = [&](int part) { part == 0 ? copyRows(top, middle) : copyRows(middle, bottom); };
    workers->run(half);
}

} // namespace gfx
