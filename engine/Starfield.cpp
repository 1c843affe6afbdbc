// The sky drawn star by star, each a round Gaussian spot added into the picture.
#include "engine/Starfield.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <random>

namespace render {

namespace {

// The demo's picture, 785 pixels high, measured: its sky (R, G, B out of 255) and its stars
// to the frame's height squared (stars above 60 %, 35 % and 20 % brightness: 149, 507
// and 1153 in its 1133 × 785, over 1.443 heights squared).
constexpr double kSkyRgb[3] = {3.5, 3.7, 9.8};
constexpr double kPictureHeightPx = 785;
struct StarKind {
    double perHeightSquared;
    double brightnessLow, brightnessHigh;  // the peak, 0 to 1
    double radiusPx;                       // at kPictureHeightPx
    double glow;                           // of the peak, spread three times wider
};
constexpr StarKind kKinds[] = {
    {700, 0.10, 0.22, 0.55, 0},  // dust
    {450, 0.22, 0.40, 0.60, 0},
    {280, 0.40, 0.70, 0.70, 0},
    {60, 0.70, 1.00, 1.20, 0.22},
};

} // namespace

QImage drawnStarfield(int width, int height, uint32_t seed, bool wrapsDown)
{
    QImage sky(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    if (sky.isNull())
        return sky;
    const int w = sky.width(), h = sky.height();
    // The light is added into the picture itself, a star at a time, each pixel's share
    // rounded (no buffer of the frame's size beside it: a 16K frame's would be gigabytes).
    sky.fill(qRgb(int(std::lround(kSkyRgb[0])), int(std::lround(kSkyRgb[1])), int(std::lround(kSkyRgb[2]))));
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    const double scale = h / kPictureHeightPx;
    const double heightsSquared = double(w) / h;
    // A spot's light at distance d: peak · exp(-d² / 2σ²); a spot smaller than a pixel
    // keeps its light, spread over the pixels it touches.
    const auto addSpot = [&](double x, double y, double peak, double sigma, const double tint[3]) {
        const double drawn = std::max(sigma, 0.5);
        const double flux = 255 * peak * sigma * sigma / (drawn * drawn);
        const int reach = int(std::ceil(3 * drawn));
        const int left = std::max(0, int(x) - reach), right = std::min(w - 1, int(x) + reach);
        const int top = wrapsDown ? int(y) - reach : std::max(0, int(y) - reach);
        const int bottom = wrapsDown ? std::min(int(y) + reach, top + h - 1) : std::min(h - 1, int(y) + reach);
        for (int py = top; py <= bottom; ++py) {
            auto* row = reinterpret_cast<QRgb*>(sky.scanLine(((py % h) + h) % h));
            for (int px = left; px <= right; ++px) {
                const double dx = px + 0.5 - x, dy = py + 0.5 - y;
                const double value = flux * std::exp(-(dx * dx + dy * dy) / (2 * drawn * drawn));
                const QRgb was = row[px];
                row[px] = qRgb(std::min(255, qRed(was) + int(std::lround(value * tint[0]))),
                               std::min(255, qGreen(was) + int(std::lround(value * tint[1]))),
                               std::min(255, qBlue(was) + int(std::lround(value * tint[2]))));
            }
        }
    };
    for (const StarKind& kind : kKinds) {
        const auto count = int64_t(std::llround(kind.perHeightSquared * heightsSquared));
        for (int64_t i = 0; i < count; ++i) {
            const double x = unit(random) * w, y = unit(random) * h;
            const double peak = kind.brightnessLow + (kind.brightnessHigh - kind.brightnessLow) * unit(random);
            // From a warm white to a cool one.
            const double warmth = unit(random);
            const double tint[3] = {0.92 + 0.08 * warmth, 0.94 + 0.04 * warmth, 1.0 - 0.1 * warmth};
            const double sigma = kind.radiusPx * scale * (0.8 + 0.4 * unit(random));
            addSpot(x, y, peak, sigma, tint);
            if (kind.glow > 0)
                addSpot(x, y, peak * kind.glow, 3 * sigma, tint);
        }
    }
    return sky;
}

void driftedSky(const QImage& sky, double rows, QImage& into)
{
    const int w = sky.width(), h = sky.height();
    if (into.size() != sky.size() || into.format() != QImage::Format_RGB32)
        into = QImage(w, h, QImage::Format_RGB32);
    if (into.isNull() || h <= 0)
        return;
    double whole = std::floor(rows);
    const int part = int(std::lround((rows - whole) * 256));  // the share of the row below, in 256ths
    const int first = int(std::fmod(whole, double(h)) + (whole < 0 ? h : 0)) % h;
    for (int y = 0; y < h; ++y) {
        const auto* upper = reinterpret_cast<const QRgb*>(sky.constScanLine((y + first) % h));
        const auto* lower = reinterpret_cast<const QRgb*>(sky.constScanLine((y + first + 1) % h));
        auto* out = reinterpret_cast<QRgb*>(into.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb a = upper[x], b = lower[x];
            const auto mix = [&](int from, int to) { return (from * (256 - part) + to * part + 128) >> 8; };
            out[x] = qRgb(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)));
        }
    }
}

QImage drawnPlanet(int width, int height, uint32_t seed)
{
    QImage sky = drawnStarfield(width, height, seed);
    if (sky.isNull())
        return sky;
    QPainter painter(&sky);
    painter.setRenderHint(QPainter::Antialiasing);
    // A sphere far wider than the frame, its top two fifths of the height above the foot.
    const double radius = std::max(width, height) * 1.6;
    const QPointF centre(width / 2.0, height * 0.6 + radius);
    QRadialGradient air(centre, radius * 1.03);
    air.setColorAt(radius / (radius * 1.03), QColor(110, 180, 255, 150));
    air.setColorAt(1, QColor(110, 180, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(air);
    painter.drawEllipse(centre, radius * 1.03, radius * 1.03);
    // Lit from above: bright at its top, darker toward the foot.
    QLinearGradient light(QPointF(0, centre.y() - radius), QPointF(0, height));
    light.setColorAt(0, QColor(96, 150, 190));
    light.setColorAt(0.05, QColor(40, 92, 140));
    light.setColorAt(1, QColor(10, 26, 52));
    painter.setBrush(light);
    painter.drawEllipse(centre, radius, radius);
    return sky;
}

} // namespace render
