// Straight alpha from a frame drawn over black and over white.
#include "render/Transparency.h"

#include <algorithm>

namespace render {

// Both images must have the same size and 32 bits a pixel, since their rows are read as QRgb at
// one shared position.
QImage straightAlpha(const QImage& overBlack, const QImage& overWhite)
{
    QImage out(overBlack.size(), QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        const auto* black = reinterpret_cast<const QRgb*>(overBlack.constScanLine(y));
        const auto* white = reinterpret_cast<const QRgb*>(overWhite.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int spread = (qRed(white[x]) - qRed(black[x])) + (qGreen(white[x]) - qGreen(black[x])) +
                               (qBlue(white[x]) - qBlue(black[x]));
            // White minus black is 255 minus alpha in each channel; the average over three is
            // rounded, so a spread of 382 gives 127 and alpha 128.
            const int alpha = std::clamp(255 - (spread + 1) / 3, 0, 255);
            if (alpha == 0) {
                to[x] = 0;
                continue;
            }
            // Over black a colour is scaled by alpha, so this divides it back, rounded: 64 at
            // alpha 128 gives 128.
            const auto unmix = [alpha](int channel) { return std::min(255, (channel * 255 + alpha / 2) / alpha); };
            to[x] = qRgba(unmix(qRed(black[x])), unmix(qGreen(black[x])), unmix(qBlue(black[x])), alpha);
        }
    }
    return out;
}

} // namespace render
