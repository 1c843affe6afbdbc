// Median-cut colour reduction: split the box with the widest channel at its median.
#include "export/Quantizer.h"

#include <algorithm>

namespace render {

namespace {

constexpr size_t kMaxSamples = 1 << 16;

int channel(uint32_t rgb, int c)
{
    return int(rgb >> (16 - 8 * c) & 0xFF);
}

struct Box {
    size_t begin, end;
    int widestChannel = 0;
    int range = 0;
};

void measure(const std::vector<uint32_t>& samples, Box& box)
{
    int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
    for (size_t i = box.begin; i < box.end; ++i) {
        for (int c = 0; c < 3; ++c) {
            low[c] = std::min(low[c], channel(samples[i], c));
            high[c] = std::max(high[c], channel(samples[i], c));
        }
    }
    box.range = -1;
    for (int c = 0; c < 3; ++c) {
        if (high[c] - low[c] > box.range) {
            box.range = high[c] - low[c];
            box.widestChannel = c;
        }
    }
}

// Every `pixels / share`th pixel of the frame, at most `share` of them.
void sample(const QImage& frame, size_t share, std::vector<uint32_t>& samples)
{
    const size_t pixels = size_t(frame.width()) * size_t(frame.height());
    const size_t step = std::max<size_t>(1, pixels / std::max<size_t>(1, share));
    for (size_t i = 0; i < pixels; i += step) {
        const auto* line = reinterpret_cast<const uint32_t*>(frame.constScanLine(int(i / size_t(frame.width()))));
        samples.push_back(line[i % size_t(frame.width())] & 0xFFFFFFu);
    }
}

Palette medianCut(std::vector<uint32_t> samples, int maxColors);

} // namespace

Palette medianCutPalette(const QImage& frame, int maxColors)
{
    std::vector<uint32_t> samples;
    sample(frame, kMaxSamples, samples);
    return medianCut(std::move(samples), maxColors);
}

Palette medianCutPalette(const std::vector<QImage>& frames, int maxColors)
{
    std::vector<uint32_t> samples;
    for (const QImage& frame : frames)
        sample(frame, kMaxSamples / std::max<size_t>(1, frames.size()), samples);
    return medianCut(std::move(samples), maxColors);
}

namespace {

Palette medianCut(std::vector<uint32_t> samples, int maxColors)
{
    if (samples.empty())
        samples.push_back(0);
    std::vector<Box> boxes{{0, samples.size()}};
    measure(samples, boxes[0]);
    while (int(boxes.size()) < maxColors) {
        auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            return a.range < b.range;
        });
        if (widest->range <= 0 || widest->end - widest->begin < 2)
            break;
        Box box = *widest;
        const size_t middle = box.begin + (box.end - box.begin) / 2;
        const int c = box.widestChannel;
        std::nth_element(samples.begin() + long(box.begin), samples.begin() + long(middle),
                         samples.begin() + long(box.end),
                         [c](uint32_t a, uint32_t b) { return channel(a, c) < channel(b, c); });
        Box lower{box.begin, middle}, upper{middle, box.end};
        measure(samples, lower);
        measure(samples, upper);
        *widest = lower;
        boxes.push_back(upper);
    }
    Palette palette;
    for (const Box& box : boxes) {
        uint64_t sum[3] = {0, 0, 0};
        for (size_t i = box.begin; i < box.end; ++i) {
            for (int c = 0; c < 3; ++c)
                sum[c] += uint64_t(channel(samples[i], c));
        }
        const uint64_t n = std::max<uint64_t>(1, box.end - box.begin);
        palette.colors.push_back(uint32_t((sum[0] + n / 2) / n) << 16 | uint32_t((sum[1] + n / 2) / n) << 8 |
                                 uint32_t((sum[2] + n / 2) / n));
    }
    if (palette.colors.empty())
        palette.colors.push_back(0);
    return palette;
}

} // namespace

PaletteMapper::PaletteMapper(const Palette& palette) : m_palette(palette), m_cells(1 << 15, int16_t(-1)) {}

uint8_t PaletteMapper::indexOf(uint32_t rgb)
{
    const uint32_t cell = (rgb >> 9 & 0x7C00) | (rgb >> 6 & 0x03E0) | (rgb >> 3 & 0x001F);
    int16_t& known = m_cells[cell];
    if (known < 0) {
        int best = 0;
        int bestDistance = 1 << 30;
        for (size_t i = 0; i < m_palette.colors.size(); ++i) {
            int distance = 0;
            for (int c = 0; c < 3; ++c) {
                const int d = channel(rgb, c) - channel(m_palette.colors[i], c);
                distance += d * d;
            }
            if (distance < bestDistance) {
                bestDistance = distance;
                best = int(i);
            }
        }
        known = int16_t(best);
    }
    return uint8_t(known);
}

} // namespace render
