// Median-cut colour reduction: split the box with the widest channel at its median.
#include "export/Quantizer.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

// Reduces 32-bit frames to a small palette and maps their rows to indices in it. Both
// medianCutPalette overloads thin the pixels with sample() and pass them to medianCut, which
// splits boxes of samples and averages each one into a colour. Afterwards RowMapper turns rows
// into indices, dithering them if asked, and gets each index from PaletteMapper, which remembers
// its answers. Diffusion carries errors from row to row, so a frame's rows must then be mapped in
// order from y = 0.
constexpr size_t kMaxSamples = 1 << 16;

// Channel 0 is red, 1 green and 2 blue: for 0x123456, c = 1 shifts by 8 and gives 0x34.
int channel(uint32_t rgb, int c)
{
    return int(rgb >> (16 - 8 * c) & 0xFF);
}

// A half-open run [begin, end) of the sample vector. Splits reorder samples only inside their own
// run, so the boxes never overlap and together cover the vector.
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
    // Starting at -1 lets a box of a single colour end with range 0. On a tie the earlier channel
    // wins, red before green before blue.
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
    // A null frame has no pixels, so the loop ends before anything is divided by its zero width.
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
    // The frames share one sample budget: 8 frames get 8192 each. The share handed on may reach 0
    // with very many frames, and sample() then treats it as 1.
    for (const QImage& frame : frames)
        sample(frame, kMaxSamples / std::max<size_t>(1, frames.size()), samples);
    return medianCut(std::move(samples), maxColors);
}

namespace {

// Takes the samples by value because splitting reorders them. The palette can come out smaller
// than maxColors, and holds one average colour when maxColors is below 2.
Palette medianCut(std::vector<uint32_t> samples, int maxColors)
{
    // Without samples the palette is a single black.
    if (samples.empty())
        samples.push_back(0);
    std::vector<Box> boxes{{0, samples.size()}};
    measure(samples, boxes[0]);
    while (int(boxes.size()) < maxColors) {
        auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            return a.range < b.range;
        });
        // When even the widest box has range 0, each box holds one colour and more splits would
        // gain nothing.
        if (widest->range <= 0 || widest->end - widest->begin < 2)
            break;
        Box box = *widest;
        const size_t middle = box.begin + (box.end - box.begin) / 2;
        const int c = box.widestChannel;
        // Only a partition around the median is needed, not a full sort. Samples equal to the
        // median can land on both sides, so two boxes may average to the same colour. With at
        // least two samples, neither half is empty: 5 split into 2 and 3.
        std::nth_element(samples.begin() + long(box.begin), samples.begin() + long(middle),
                         samples.begin() + long(box.end),
                         [c](uint32_t a, uint32_t b) { return channel(a, c) < channel(b, c); });
        Box lower{box.begin, middle}, upper{middle, box.end};
        measure(samples, lower);
        measure(samples, upper);
        *widest = lower;
        // Appending may reallocate the vector and invalidate `widest`, so the lower half is stored
        // through it first.
        boxes.push_back(upper);
    }
    Palette palette;
    for (const Box& box : boxes) {
        uint64_t sum[3] = {0, 0, 0};
        for (size_t i = box.begin; i < box.end; ++i) {
            for (int c = 0; c < 3; ++c)
                sum[c] += uint64_t(channel(samples[i], c));
        }
        // Adding n / 2 rounds the average to nearest: 10 and 13 give (23 + 1) / 2 = 12.
        const uint64_t n = std::max<uint64_t>(1, box.end - box.begin);
        palette.colors.push_back(uint32_t((sum[0] + n / 2) / n) << 16 | uint32_t((sum[1] + n / 2) / n) << 8 |
                                 uint32_t((sum[2] + n / 2) / n));
    }
    if (palette.colors.empty())
        palette.colors.push_back(0);
    return palette;
}

} // namespace

// One cell for each combination of the top five bits of the three channels; -1 marks a cell not
// yet looked up.
PaletteMapper::PaletteMapper(const Palette& palette) : m_palette(palette), m_cells(1 << 15, int16_t(-1)) {}

uint8_t PaletteMapper::indexOf(uint32_t rgb)
{
    // Keeps five bits per channel: 0xFF8040 gives 0x7C00 | 0x0200 | 0x0008 = 0x7E08.
    const uint32_t cell = (rgb >> 9 & 0x7C00) | (rgb >> 6 & 0x03E0) | (rgb >> 3 & 0x001F);
    int16_t& known = m_cells[cell];
    // The first colour to reach a cell is compared exactly, and its index then serves the whole
    // cell: 0x000000 and 0x070707 share one. Results can therefore depend on the order of the
    // calls.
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

RowMapper::RowMapper(PaletteMapper& mapper, const Palette& palette, Dither dither, int width)
    : m_mapper(mapper), m_palette(palette), m_dither(dither), m_width(width)
{
    if (m_dither == Dither::Ordered) {
        // The pattern spreads over the palette's own step: the median distance from a colour
        // to its nearest other, a channel's share of it.
        std::vector<double> nearest;
        for (size_t i = 0; i < palette.colors.size(); ++i) {
            double best = 1e9;
            for (size_t j = 0; j < palette.colors.size(); ++j) {
                if (i == j)
                    continue;
                double d = 0;
                for (int c = 0; c < 3; ++c) {
                    const double delta = double(channel(palette.colors[i], c)) - double(channel(palette.colors[j], c));
                    d += delta * delta;
                }
                best = std::min(best, d);
            }
            // Dividing by 3 turns the squared distance into a per-channel step: greys 16 apart
            // give 768 / 3 = 256, so 16.
            nearest.push_back(std::sqrt(best / 3));
        }
        if (!nearest.empty()) {
            std::nth_element(nearest.begin(), nearest.begin() + ptrdiff_t(nearest.size() / 2), nearest.end());
            // The clamp also handles a palette of one colour, whose distance stays at the huge
            // starting value and becomes 96.
            m_step = std::clamp(int(std::lround(nearest[nearest.size() / 2])), 4, 96);
        }
    }
    if (m_dither == Dither::Diffusion) {
        // Pixel x keeps its three channel errors in slot x + 1. The spare slot at each end takes
        // what the first pixel passes to its left and the last to its right, without bounds
        // checks.
        m_error.assign(size_t(width + 2) * 3, 0);
        m_nextError.assign(m_error.size(), 0);
    }
}

void RowMapper::map(const uint32_t* row, int y, uint8_t* out)
{
    const auto pack = [](int r, int g, int b) {
        return uint32_t(std::clamp(r, 0, 255)) << 16 | uint32_t(std::clamp(g, 0, 255)) << 8 | uint32_t(std::clamp(b, 0, 255));
    };
    switch (m_dither) {
    case Dither::None:
        for (int x = 0; x < m_width; ++x)
            out[x] = m_mapper.indexOf(row[x] & 0xFFFFFFu);
        return;
    case Dither::Ordered: {
        // Bayer's 4 × 4 thresholds, spread over a step of the palette's order of size.
        static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
        for (int x = 0; x < m_width; ++x) {
            // Thresholds 0 to 15 become odd numbers from -15 to 15, centred on zero so that
            // average brightness holds. With a step of 16 the offsets run from -7 to 7. All
            // channels shift alike, and pack() clamps the sums.
            const int offset = (kBayer[y & 3][x & 3] * 2 - 15) * m_step / 32;
            const uint32_t p = row[x];
            out[x] = m_mapper.indexOf(pack(int(p >> 16 & 0xFF) + offset, int(p >> 8 & 0xFF) + offset, int(p & 0xFF) + offset));
        }
        return;
    }
    case Dither::Diffusion:
        break;
    }
    // Errors left by the last row of a previous frame must not leak into this one.
    if (y == 0)
        std::fill(m_error.begin(), m_error.end(), 0);
    // After the swap below, this buffer still holds the errors of a row already mapped.
    std::fill(m_nextError.begin(), m_nextError.end(), 0);
    for (int x = 0; x < m_width; ++x) {
        int* here = &m_error[size_t(x + 1) * 3];
        const uint32_t p = row[x];
        // Errors are stored in sixteenths, and this slot already includes the share from the pixel
        // to the left.
        const int wanted[3] = {int(p >> 16 & 0xFF) + here[0] / 16, int(p >> 8 & 0xFF) + here[1] / 16, int(p & 0xFF) + here[2] / 16};
        const uint8_t index = m_mapper.indexOf(pack(wanted[0], wanted[1], wanted[2]));
        out[x] = index;
        const uint32_t got = m_palette.colors.empty() ? 0 : m_palette.colors[std::min<size_t>(index, m_palette.colors.size() - 1)];
        const int given[3] = {int(got >> 16 & 0xFF), int(got >> 8 & 0xFF), int(got & 0xFF)};
        for (int c = 0; c < 3; ++c) {
            // Measured from the clamped value, so an excess no colour could show is not passed on.
            // An error of 16 gives 7 to the right, and 3, 5 and 1 to the three pixels below, 16 in
            // all.
            const int error = std::clamp(wanted[c], 0, 255) - given[c];
            m_error[size_t(x + 2) * 3 + size_t(c)] += error * 7;
            m_nextError[size_t(x) * 3 + size_t(c)] += error * 3;
            m_nextError[size_t(x + 1) * 3 + size_t(c)] += error * 5;
            m_nextError[size_t(x + 2) * 3 + size_t(c)] += error;
        }
    }
    std::swap(m_error, m_nextError);
}

} // namespace render
