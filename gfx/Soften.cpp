#include "gfx/Soften.h"

#include <algorithm>
#include <cmath>

namespace gfx {

namespace {

// One pass of a box `2·reach + 1` wide along each of `rows` rows of `count` values, from
// `from` into `to` (each the mean of the box around it, the ends held).
void boxPassAcross(const uint16_t* from, uint16_t* to, int count, int rows, int reach)
{
    const int width = 2 * reach + 1;
    const uint32_t inverse = ((1u << 16) + uint32_t(width) / 2) / uint32_t(width);  // a division, to a fraction of a level
    for (int y = 0; y < rows; ++y) {
        const uint16_t* in = from + size_t(y) * size_t(count);
        uint16_t* out = to + size_t(y) * size_t(count);
        uint32_t sum = 0;
        for (int i = -reach; i <= reach; ++i)
            sum += in[std::clamp(i, 0, count - 1)];
        const auto mean = [&] { return uint16_t((sum * inverse + (1u << 15)) >> 16); };
        // The ends, where the box reaches past the row, held; the middle without checks.
        const int middleFrom = std::min(reach, count), middleTo = std::max(middleFrom, count - reach - 1);
        int i = 0;
        for (; i < middleFrom; ++i) {
            out[i] = mean();
            sum += in[std::min(i + reach + 1, count - 1)];
            sum -= in[std::max(i - reach, 0)];
        }
        for (; i < middleTo; ++i) {
            out[i] = mean();
            sum += in[i + reach + 1];
            sum -= in[i - reach];
        }
        for (; i < count; ++i) {
            out[i] = mean();
            sum += in[std::min(i + reach + 1, count - 1)];
            sum -= in[std::max(i - reach, 0)];
        }
    }
}

// The same down each of `count` columns `rows` long, a row at a time: `sums` holds each
// column's box as it slides down.
void boxPassDown(const uint16_t* from, uint16_t* to, int count, int rows, int reach, std::vector<int>& sums)
{
    const int width = 2 * reach + 1;
    const uint32_t inverse = ((1u << 16) + uint32_t(width) / 2) / uint32_t(width);
    sums.assign(size_t(count), 0);
    int* sum = sums.data();
    const auto row = [&](int y) { return from + size_t(std::clamp(y, 0, rows - 1)) * size_t(count); };
    for (int i = -reach; i <= reach; ++i) {
        const uint16_t* in = row(i);
        for (int x = 0; x < count; ++x)
            sum[x] += in[x];
    }
    for (int y = 0; y < rows; ++y) {
        uint16_t* out = to + size_t(y) * size_t(count);
        const uint16_t* entering = row(y + reach + 1);
        const uint16_t* leaving = row(y - reach);
        for (int x = 0; x < count; ++x) {
            out[x] = uint16_t((uint32_t(sum[x]) * inverse + (1u << 15)) >> 16);
            sum[x] += int(entering[x]) - int(leaving[x]);
        }
    }
}

} // namespace

int boxReach(double sigma)
{
    return sigma > 0.3 ? int(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)) : 0;
}

void soften(uint16_t* cover, int across, int down, int reach, std::vector<uint16_t>& spare, std::vector<int>& sums)
{
    if (reach <= 0 || across <= 0 || down <= 0)
        return;
    spare.resize(size_t(across) * size_t(down));
    uint16_t* b = spare.data();
    boxPassAcross(cover, b, across, down, reach);
    boxPassAcross(b, cover, across, down, reach);
    boxPassAcross(cover, b, across, down, reach);
    boxPassDown(b, cover, across, down, reach, sums);
    boxPassDown(cover, b, across, down, reach, sums);
    boxPassDown(b, cover, across, down, reach, sums);
}

void layCoverage(const PixelSpan& target, int left, int top, int across, const uint16_t* cover, int fromRow, int toRow,
                 uint32_t rgb, float gain)
{
    const uint32_t sr = (rgb >> 16) & 0xFF, sg = (rgb >> 8) & 0xFF, sb = rgb & 0xFF;
    const uint32_t scale = uint32_t(std::lround(std::clamp(gain, 0.0f, 64.0f) * 256));
    // a·b / 255, rounded, for a and b up to 255.
    const auto scaled = [](uint32_t v) { return (v + 128 + ((v + 128) >> 8)) >> 8; };
    // Only what lies on the target.
    const int firstX = std::max(0, -left), lastX = std::min(across, target.width - left);
    fromRow = std::max(fromRow, -top), toRow = std::min(toRow, target.height - top);
    for (int y = fromRow; y < toRow; ++y) {
        uint32_t* out = target.row(top + y) + left;
        const uint16_t* row = cover + size_t(y) * size_t(across);
        for (int x = firstX; x < lastX; ++x) {
            if (row[x] == 0)
                continue;
            const uint32_t alpha = std::min(255u, (uint32_t(row[x]) * scale + 128) >> 8);
            const uint32_t p = out[x], keep = 255 - alpha;
            out[x] = (p & 0xFF000000u) | scaled(((p >> 16) & 0xFF) * keep + sr * alpha) << 16 |
                     scaled(((p >> 8) & 0xFF) * keep + sg * alpha) << 8 | scaled((p & 0xFF) * keep + sb * alpha);
        }
    }
}

} // namespace gfx
