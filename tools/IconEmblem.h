// The program icon's emblem, shared by the generator of the embedded icon (48, 32 and 16 px)
// and the exporter of the icon theme's larger sizes, so every size is drawn from one shape
// rather than enlarged from a small image.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace iconemblem {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

// The emblem at one point of the unit square: three gold bars receding toward a horizon
// on a deep blue rounded square.
inline Rgba emblemAt(double u, double v)
{
    const double corner = 0.18;
    const double dx = std::max({corner - u, u - (1 - corner), 0.0});
    const double dy = std::max({corner - v, v - (1 - corner), 0.0});
    if (u < 0 || v < 0 || u > 1 || v > 1 || dx * dx + dy * dy > corner * corner)
        return {};
    Rgba colour{0.05f, 0.07f, 0.22f + 0.18f * float(v), 1};
    const std::array<std::array<double, 2>, 3> bars = {{{0.22, 0.32}, {0.42, 0.56}, {0.66, 0.86}}};
    for (const auto& bar : bars) {
        const double halfWidth = 0.12 + 0.36 * v;
        if (v >= bar[0] && v <= bar[1] && std::abs(u - 0.5) <= halfWidth)
            colour = {1.0f, 0.86f, 0.1f, 1};
    }
    return colour;
}

inline uint8_t toByte(float v)
{
    return uint8_t(std::clamp(std::lround(v * 255.0f), 0L, 255L));
}

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0; // straight (not premultiplied) colour
};

constexpr int kSupersample = 4;

// Pixel (x, y) of the icon at `size` px, y counted from the top: the mean of a 4 × 4 grid
// of samples, so edges are anti-aliased the same way at every size.
inline Pixel iconPixel(int x, int y, int size)
{
    Rgba sum;
    for (int sy = 0; sy < kSupersample; ++sy) {
        for (int sx = 0; sx < kSupersample; ++sx) {
            const Rgba c = emblemAt((x + (sx + 0.5) / kSupersample) / size, (y + (sy + 0.5) / kSupersample) / size);
            sum.r += c.r * c.a;
            sum.g += c.g * c.a;
            sum.b += c.b * c.a;
            sum.a += c.a;
        }
    }
    const float n = kSupersample * kSupersample;
    const float unpremultiply = sum.a > 0 ? 1 / sum.a : 0;
    return {toByte(sum.r * unpremultiply), toByte(sum.g * unpremultiply), toByte(sum.b * unpremultiply),
            toByte(sum.a / n)};
}

} // namespace iconemblem
