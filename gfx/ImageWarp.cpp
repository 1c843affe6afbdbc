// Inverse mapping with bilinear sampling (Heckbert 1989, 2.2 and 3.4).
#include "gfx/ImageWarp.h"

#include <algorithm>
#include <cmath>

namespace gfx {

namespace {

// The image's premultiplied channels at (x, y), transparent outside it.
struct Texel {
    float a = 0, r = 0, g = 0, b = 0;
};

// The cast to QRgb reads four bytes a pixel, so the image must already be 32-bit; warpImage
// converts it first. Clear texels past the border make the picture's rim fade out under bilinear
// sampling.
Texel texelAt(const QImage& image, int x, int y)
{
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return {};
    const QRgb p = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
    return {float(qAlpha(p)), float(qRed(p)), float(qGreen(p)), float(qBlue(p))};
}

} // namespace

void warpImage(const QImage& image, const RectF& source, const ProjectiveMap& map, const PixelSpan& target,
               float opacity)
{
    // The negated comparisons turn away NaN as well as zero and negative values.
    if (image.isNull() || target.isEmpty() || !(source.width > 0) || !(source.height > 0) || !(opacity > 0))
        return;
    const PointF corners[] = {{source.x, source.y},
                              {source.x + source.width, source.y},
                              {source.x, source.y + source.height},
                              {source.x + source.width, source.y + source.height}};
    float left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    for (const PointF corner : corners) {
        if (!map.isInFront(corner))
            return;  // at the horizon: too small to see
        // With every corner in front of the horizon, the warped rectangle is the convex shape
        // between its mapped corners, so their bounds hold all of it.
        const PointF p = map.map(corner);
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    const int x0 = std::max(0, int(std::floor(left))), x1 = std::min(target.width, int(std::ceil(right)));
    const int y0 = std::max(0, int(std::floor(top))), y1 = std::min(target.height, int(std::ceil(bottom)));
    // texelAt needs this layout, and mixing premultiplied channels keeps the colour of clear
    // texels from bleeding into the edge.
    const QImage texture = image.format() == QImage::Format_ARGB32_Premultiplied
                               ? image
                               : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto inverse = map.inverseMatrix();
    if (!inverse)
        return;
    const std::array<double, 9>& n = *inverse;
    const double toTexelX = texture.width() / double(source.width), toTexelY = texture.height() / double(source.height);
    const double sourceRight = double(source.x) + source.width, sourceBottom = double(source.y) + source.height;
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = target.row(y);
        // The pixel centre's source point in homogeneous form, stepped along the row.
        const double cy = y + 0.5, cx = x0 + 0.5;
        // The three sums are linear in x, so a step of one pixel adds the first column of the
        // matrix. The steps stand in the loop header so that they also run after a `continue`.
        double hx = n[0] * cx + n[1] * cy + n[2], hy = n[3] * cx + n[4] * cy + n[5], hw = n[6] * cx + n[7] * cy + n[8];
        for (int x = x0; x < x1; ++x, hx += n[0], hy += n[3], hw += n[6]) {
            if (!(hw > 0))
                continue;
            const double sx = hx / hw, sy = hy / hw;
            if (sx < source.x || sy < source.y || sx >= sourceRight || sy >= sourceBottom)
                continue;
            // Texel centres lie at half steps, hence the 0.5. With source.x 0 and two texels to a
            // source unit, sx = 3 gives tx = 5.5: texels 5 and 6, half each.
            const float tx = float((sx - source.x) * toTexelX) - 0.5f, ty = float((sy - source.y) * toTexelY) - 0.5f;
            const int ix = int(std::floor(tx)), iy = int(std::floor(ty));
            const float fx = tx - float(ix), fy = ty - float(iy);
            const Texel t00 = texelAt(texture, ix, iy), t10 = texelAt(texture, ix + 1, iy);
            const Texel t01 = texelAt(texture, ix, iy + 1), t11 = texelAt(texture, ix + 1, iy + 1);
            const auto mix = [&](float Texel::*channel) {
                const float upper = t00.*channel + (t10.*channel - t00.*channel) * fx;
                const float lower = t01.*channel + (t11.*channel - t01.*channel) * fx;
                return (upper + (lower - upper) * fy) * opacity;
            };
            const float alpha = mix(&Texel::a);
            if (alpha <= 0)
                continue;
            // Channels are premultiplied and already scaled by opacity, so only the target is
            // weighted. With alpha 127.5, a source red of 100 over 60 gives 100 + 60 · 0.5 = 130.
            const float keep = 1 - alpha / 255;
            const uint32_t d = row[x];
            const auto over = [&](float src, int shift) {
                return uint32_t(std::clamp(int(src + float((d >> shift) & 0xFF) * keep + 0.5f), 0, 255)) << shift;
            };
            // The target counts as opaque: its old alpha is ignored and 255 is written.
            row[x] = 0xFF000000u | over(mix(&Texel::r), 16) | over(mix(&Texel::g), 8) | over(mix(&Texel::b), 0);
        }
    }
}

} // namespace gfx
