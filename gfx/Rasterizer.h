// Anti-aliased solid fill of closed polygons by signed-area accumulation, even-odd rule.
#pragma once

#include "gfx/EdgeList.h"
#include "gfx/PixelSpan.h"

#include <cstdint>
#include <vector>

namespace gfx {

// Edges become signed area and cover deltas in a cell grid over the shape's bounds,
// then every row is summed into coverage and blended. Each row's pixels depend on that
// row alone, so a shape may be filled in bands of rows (on different threads, each with
// a rasteriser of its own) with the same result as in one go.
class Rasterizer {
public:
    // Starts a new shape, clipped to a surface of `width` × `height` pixels.
    void reset(int width, int height) { m_shape.reset(width, height); }
    void addPolyline(const Polyline& polyline) { m_shape.addPolyline(polyline); }
    void addContours(const PointF* points, const std::vector<uint32_t>& contourEnds)
    {
        m_shape.addContours(points, contourEnds);
    }
    bool isEmpty() const { return m_shape.isEmpty(); }

    // Blends `rgb` (0x00RRGGBB) into `target` with the shape's even-odd coverage, times
    // `opacity`. `target` has the size given to reset.
    void fillEvenOdd(const PixelSpan& target, uint32_t rgb, float opacity = 1)
    {
        fillEvenOdd(m_shape, target, rgb, 0, target.height, opacity);
    }

    // The same for `shape`, on rows [rowBegin, rowEnd) of `target` only, its coverage
    // times `opacity` (0 to 1).
    void fillEvenOdd(const EdgeList& shape, const PixelSpan& target, uint32_t rgb, int rowBegin, int rowEnd,
                     float opacity = 1);

    // A colour for each row: `fromRgb` at row `top` (and above), `toRgb` at `bottom` (and
    // below), mixed between.
    struct RowGradient {
        float top = 0, bottom = 0;
        uint32_t fromRgb = 0, toRgb = 0;
        uint32_t at(int row) const;
    };
    void fillEvenOdd(const PixelSpan& target, const RowGradient& gradient, float opacity = 1)
    {
        fillEvenOdd(m_shape, target, gradient, 0, target.height, opacity);
    }
    // The same, each row in its colour of `gradient`.
    void fillEvenOdd(const EdgeList& shape, const PixelSpan& target, const RowGradient& gradient, int rowBegin,
                     int rowEnd, float opacity = 1);

private:
    // The cells a fill works on: `columns` × `rows` pixels from (originX, firstRow),
    // `stride` cells a row.
    struct CellWindow {
        int originX = 0;
        int firstRow = 0;
        int columns = 0;
        int rows = 0;
        size_t stride = 0;
    };
    CellWindow prepareCells(const EdgeList& shape, const PixelSpan& target, int rowBegin, int rowEnd);
    void accumulateEdges(const EdgeList& shape, const CellWindow& window);
    // Both fills: in `rgb`, or a colour a row from `gradient` where there is one.
    void fill(const EdgeList& shape, const PixelSpan& target, uint32_t rgb, const RowGradient* gradient, int rowBegin,
              int rowEnd, float opacity);
    void coverRows(const CellWindow& window, const PixelSpan& target, uint32_t rgb, float opacity,
                   const RowGradient* gradient = nullptr);

    EdgeList m_shape;
    std::vector<float> m_cells;
};

} // namespace gfx
