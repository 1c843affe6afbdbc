// Build-time generator of the program's picture and icon resources, written as Windows DIB data.
//
// Everything here is deterministic: the same source always gives the same bytes, so the
// picture and the icon never change between builds or machines.

#include "tools/IconEmblem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Paints a star picture and three sizes of the emblem icon in memory, then writes them as
// headerless DIB data plus a directory of the icons. Colour stays in float until the picture is
// serialised, so noise, glow and overlapping stars add up before anything is clamped to bytes.
// Serialising appends little-endian fields and pixels to a byte vector, and main hands each
// finished vector to disk. The icon images must be built before the directory, which records their
// byte sizes.
constexpr int kPictureWidthPx = 1133;
constexpr int kPictureHeightPx = 785;
constexpr int kStarCount = 1400;
constexpr int kBrightStarCount = 40;
// The order fixes the icon ids: 48 px becomes orbi1, 32 px orbi2 and 16 px orbi3. The exporter
// loops over ids 1 to 3, so a change in the count must be made there too.
constexpr std::array<int, 3> kIconSizesPx = {48, 32, 16};

struct Rgb {
    float r = 0, g = 0, b = 0;
};

// xorshift64*: tiny, fast and identical on every platform.
class Random {
public:
    // The seed must not be 0: shifts and xors of 0 give 0, so the sequence would never leave it.
    explicit Random(uint64_t seed) : m_state(seed) {}
    uint64_t next()
    {
        m_state ^= m_state >> 12;
        m_state ^= m_state << 25;
        m_state ^= m_state >> 27;
        return m_state * 0x2545F4914F6CDD1DULL;
    }
    // Keeps the top 53 bits, as many as a double holds exactly, so the result is at least 0 and
    // always below 1.
    double unit() { return double(next() >> 11) / double(1ULL << 53); }

private:
    uint64_t m_state;
};

// Only the low 16 bits of v are kept, low byte first: 0x1234 is written as 34 12.
void putLe16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void putLe32(std::vector<uint8_t>& out, uint32_t v)
{
    putLe16(out, v & 0xFFFF);
    putLe16(out, v >> 16);
}

// BITMAPINFOHEADER: 40 bytes, 32 bits per pixel, uncompressed, no colour table.
void putInfoHeader(std::vector<uint8_t>& out, int width, int heightField, uint32_t imageBytes)
{
    putLe32(out, 40);
    putLe32(out, uint32_t(width));
    // A positive height means the rows run bottom-up. Icons pass twice their real height here.
    putLe32(out, uint32_t(heightField));
    putLe16(out, 1);
    putLe16(out, 32);
    putLe32(out, 0);
    putLe32(out, imageBytes);
    putLe32(out, 0);
    putLe32(out, 0);
    putLe32(out, 0);
    putLe32(out, 0);
}

// Clamping matters here because overlapping stars can push a channel above 1, which would
// otherwise wrap to a dark value.
uint8_t toByte(float v)
{
    return uint8_t(std::clamp(std::lround(v * 255.0f), 0L, 255L));
}

// Smooth value noise for the faint nebula behind the stars.
float hashNoise(int x, int y, uint32_t seed)
{
    // Unsigned arithmetic makes the overflow wrap in a defined way, for negative coordinates as
    // well.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

float valueNoise(float x, float y, uint32_t seed)
{
    const int x0 = int(std::floor(x));
    const int y0 = int(std::floor(y));
    const float fx = x - float(x0);
    const float fy = y - float(y0);
    // Smoothstep weights have zero slope at 0 and 1, so neighbouring cells join without visible
    // creases; 0.25 becomes 0.15625.
    const float sx = fx * fx * (3 - 2 * fx);
    const float sy = fy * fy * (3 - 2 * fy);
    const float a = hashNoise(x0, y0, seed), b = hashNoise(x0 + 1, y0, seed);
    const float c = hashNoise(x0, y0 + 1, seed), d = hashNoise(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

float fractalNoise(float x, float y, uint32_t seed)
{
    float sum = 0, amplitude = 0.5f, frequency = 1;
    for (int octave = 0; octave < 4; ++octave) {
        // Each octave gets its own seed, so the layers don't repeat one pattern. The amplitudes
        // 0.5, 0.25, 0.125 and 0.0625 limit the sum to 0.9375.
        sum += amplitude * valueNoise(x * frequency, y * frequency, seed + uint32_t(octave));
        amplitude *= 0.5f;
        frequency *= 2;
    }
    return sum;
}

std::vector<Rgb> starfield()
{
    std::vector<Rgb> pixels(size_t(kPictureWidthPx) * kPictureHeightPx);
    for (int y = 0; y < kPictureHeightPx; ++y) {
        for (int x = 0; x < kPictureWidthPx; ++x) {
            const float n = fractalNoise(x / 180.0f, y / 180.0f, 7);
            // Noise up to 0.45 leaves the plain background; the brightest possible glow is (0.9375
            // - 0.45) * 0.12 = 0.0585.
            const float glow = std::max(0.0f, n - 0.45f) * 0.12f;
            pixels[size_t(y) * kPictureWidthPx + x] = {0.008f + glow * 0.6f, 0.010f + glow * 0.3f,
                                                       0.030f + glow};
        }
    }
    Random random(0x7E1B1Du);
    auto addStar = [&](double cx, double cy, double radius, Rgb tint, float brightness) {
        // The Gaussian is cut at about three radii, where it has dropped to roughly 1% of its
        // peak. A radius of 0.45 gives a reach of 2, a 5 × 5 block.
        const int reach = int(std::ceil(radius * 3));
        for (int y = int(cy) - reach; y <= int(cy) + reach; ++y) {
            for (int x = int(cx) - reach; x <= int(cx) + reach; ++x) {
                // Stars near an edge reach outside the picture, so those pixels are skipped.
                if (x < 0 || y < 0 || x >= kPictureWidthPx || y >= kPictureHeightPx)
                    continue;
                const double d2 = (x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy);
                const float k = brightness * float(std::exp(-d2 / (2 * radius * radius)));
                Rgb& p = pixels[size_t(y) * kPictureWidthPx + x];
                p.r += tint.r * k;
                p.g += tint.g * k;
                p.b += tint.b * k;
            }
        }
    };
    // Both star loops draw from one generator, so changing this count or the order of draws moves
    // every later star. Separate statements keep the order fixed, as C++ doesn't specify the order
    // in which function arguments are evaluated.
    for (int i = 0; i < kStarCount; ++i) {
        const double x = random.unit() * kPictureWidthPx;
        const double y = random.unit() * kPictureHeightPx;
        // Cubing the draw makes most stars faint: 0.5 gives 0.25 + 0.75 * 0.125, about 0.34.
        const float brightness = float(0.25 + 0.75 * std::pow(random.unit(), 3.0));
        const float warmth = float(random.unit());
        addStar(x, y, 0.45 + random.unit() * 0.35, {0.8f + 0.2f * warmth, 0.85f, 1.0f - 0.2f * warmth},
                brightness);
    }
    for (int i = 0; i < kBrightStarCount; ++i) {
        const double x = random.unit() * kPictureWidthPx;
        const double y = random.unit() * kPictureHeightPx;
        addStar(x, y, 1.1 + random.unit() * 0.8, {0.9f, 0.95f, 1.0f}, 1.0f);
    }
    return pixels;
}

// The picture as a bottom-up DIB whose fourth byte is always 0.
std::vector<uint8_t> pictureDib()
{
    const std::vector<Rgb> pixels = starfield();
    // Four bytes per pixel keep each row a multiple of 4, as a DIB requires, so no padding is
    // needed.
    const uint32_t rowBytes = uint32_t(kPictureWidthPx) * 4;
    std::vector<uint8_t> out;
    out.reserve(40 + rowBytes * kPictureHeightPx);
    putInfoHeader(out, kPictureWidthPx, kPictureHeightPx, rowBytes * kPictureHeightPx);
    for (int y = kPictureHeightPx - 1; y >= 0; --y) {
        for (int x = 0; x < kPictureWidthPx; ++x) {
            const Rgb& p = pixels[size_t(y) * kPictureWidthPx + x];
            out.push_back(toByte(p.b));
            out.push_back(toByte(p.g));
            out.push_back(toByte(p.r));
            out.push_back(0);
        }
    }
    return out;
}

// Lays out one icon image as header, colour rows and 1-bit mask. At 48 px that is 40 + 9216 + 384
// = 9640 bytes.
std::vector<uint8_t> iconImage(int size)
{
    const uint32_t xorBytes = uint32_t(size) * size * 4;
    // Mask rows are padded to 32 bits: 48 px takes 8 bytes, while 32 px and 16 px take 4 each.
    const uint32_t maskRowBytes = ((uint32_t(size) + 31) / 32) * 4;
    std::vector<uint8_t> out;
    // The height field counts the colour rows and mask rows together, so a 48 px icon states 96.
    putInfoHeader(out, size, size * 2, xorBytes + maskRowBytes * size);
    std::vector<uint8_t> mask(size_t(maskRowBytes) * size, 0);
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            const iconemblem::Pixel p = iconemblem::iconPixel(x, y, size);
            out.push_back(p.b);
            out.push_back(p.g);
            out.push_back(p.r);
            out.push_back(p.a);
            if (p.a == 0) {
                // The mask is bottom-up like the colours, with the leftmost pixel in the highest
                // bit: x = 10 sets 0x20 in byte 1 of its row. A set bit marks a fully transparent
                // pixel.
                const int row = size - 1 - y;
                mask[size_t(row) * maskRowBytes + x / 8] |= uint8_t(0x80 >> (x % 8));
            }
        }
    }
    out.insert(out.end(), mask.begin(), mask.end());
    return out;
}

// GRPICONDIR: a 6-byte header and one 14-byte entry per image, naming it by icon id.
std::vector<uint8_t> iconGroup(const std::vector<std::vector<uint8_t>>& images)
{
    std::vector<uint8_t> out;
    putLe16(out, 0);
    putLe16(out, 1);
    putLe16(out, uint16_t(images.size()));
    for (size_t i = 0; i < images.size(); ++i) {
        // Images must come in the order of kIconSizesPx and not outnumber it, since the size is
        // looked up by index.
        const int size = kIconSizesPx[i];
        out.push_back(uint8_t(size));
        out.push_back(uint8_t(size));
        out.push_back(0);
        out.push_back(0);
        putLe16(out, 1);
        putLe16(out, 32);
        putLe32(out, uint32_t(images[i].size()));
        // Ids start at 1 and match the number in each orbiN file name.
        putLe16(out, uint16_t(i + 1));
    }
    return out;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A failed open leaves the stream in an error state, so the write does nothing and this
    // returns false.
    return bool(file);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeresources OUTPUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    bool ok = writeFile(dir + "/bitmap0.dib", pictureDib());
    std::vector<std::vector<uint8_t>> images;
    for (int size : kIconSizesPx)
        images.push_back(iconImage(size));
    // The write stands before `&& ok`, so the remaining files are still attempted after one fails.
    for (size_t i = 0; i < images.size(); ++i)
        ok = writeFile(dir + "/orbi" + std::to_string(i + 1) + ".ico.dib", images[i]) && ok;
    ok = writeFile(dir + "/orbi.group", iconGroup(images)) && ok;
    if (!ok) {
        std::fprintf(stderr, "makeresources: cannot write into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
