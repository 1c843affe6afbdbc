// Straight alpha from a frame drawn over black and over white.
#include "engine/Transparency.h"

#include <algorithm>

namespace render {

// Recovers colour and coverage by comparing, pixel for pixel, the same frame drawn over black and
// over white. The whole-frame forms hand a box covering everything to straightAlphaBox, which
// clips it to the image and passes it on row by row to straightAlphaRow, where the arithmetic is.
// That row function keeps no state and checks no bounds, so its callers must give it valid
// columns.
QImage straightAlpha(const QImage& overBlack, const QImage& overWhite)
{
    QImage out;
    straightAlpha(overBlack, overWhite, out);
    return out;
}

void straightAlpha(const QImage& overBlack, const QImage& overWhite, QImage& out)
{
    if (out.size() != overBlack.size() || out.format() != QImage::Format_ARGB32)
        out = QImage(overBlack.size(), QImage::Format_ARGB32);
    straightAlphaBox(overBlack, overWhite, out, {0, 0, out.width(), out.height()});
}

void straightAlphaBox(const QImage& overBlack, const QImage& overWhite, QImage& out, gfx::RectI box)
{
    // A null, wrongly sized or wrongly typed image leaves `out` untouched, with no sign to the
    // caller.
    if (out.isNull() || out.size() != overBlack.size() || out.size() != overWhite.size() ||
        out.format() != QImage::Format_ARGB32)
        return;
    const int left = std::max(0, box.left), right = std::min(box.right, out.width());
    for (int y = std::max(0, box.top); y < std::min(box.bottom, out.height()); ++y) {
        straightAlphaRow(reinterpret_cast<const QRgb*>(overBlack.constScanLine(y)),
                         reinterpret_cast<const QRgb*>(overWhite.constScanLine(y)),
                         reinterpret_cast<QRgb*>(out.scanLine(y)), left, right);
    }
}

void straightAlphaRow(const QRgb* black, const QRgb* white, QRgb* to, int left, int right)
{
    for (int x = left; x < right; ++x) {
        // Most pixels are the background alone (black over black, white over white) or
        // the text alone (the same over both): neither needs a division.
        const QRgb b = black[x] & 0xFFFFFFu, w = white[x] & 0xFFFFFFu;
        if (b == 0 && w == 0xFFFFFFu) {
            to[x] = 0;
            continue;
        }
        if (b == w) {
            to[x] = 0xFF000000u | b;
            continue;
        }
        const int spread = (qRed(w) - qRed(b)) + (qGreen(w) - qGreen(b)) + (qBlue(w) - qBlue(b));
        // Adding 1 before dividing by 3 rounds the mean difference to the nearest: a spread of 384
        // gives 128, so alpha is 127. The clamp catches a white frame darker than the black one.
        const int alpha = std::clamp(255 - (spread + 1) / 3, 0, 255);
        if (alpha == 0) {
            to[x] = 0;
            continue;
        }
        // Half of alpha is added to round: channel 64 at alpha 127 gives 16383 / 127 = 129. A
        // channel above alpha would pass 255, hence the limit.
        const auto unmix = [alpha](int channel) { return std::min(255, (channel * 255 + alpha / 2) / alpha); };
        to[x] = qRgba(unmix(qRed(b)), unmix(qGreen(b)), unmix(qBlue(b)), alpha);
    }
}

} // namespace render
