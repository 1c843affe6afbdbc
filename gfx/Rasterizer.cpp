// Signed-area accumulation rasteriser (after the font-rs accumulation scheme) with an
// even-odd fold of the accumulated winding.
#include "gfx/Rasterizer.h"

#include "gfx/CoverRow.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace gfx {

namespace {

// Adds to one row of cells the area and cover of an edge piece running from x to
// xNext within the row, `d` its signed height.
inline void addRowPiece(float* row, float x, float xNext, float d)
{
    // Coordinates are never negative here, so truncation is the floor.
    const float xa = std::min(x, xNext), xb = std::max(x, xNext);
    const int xai = int(xa);
    const float xaFloor = float(xai);
    const int xbFloor = int(xb);
    const int xbi = float(xbFloor) < xb ? xbFloor + 1 : xbFloor;
    if (xbi <= xai + 1) {
        const float middle = 0.5f * (x + xNext) - xaFloor;
        row[xai] += d - d * middle;
        row[xai + 1] += d * middle;
    } else {
        const float s = 1.0f / (xb - xa);
        const float xaFrac = xa - xaFloor;
        const float a0 = 0.5f * s * (1 - xaFrac) * (1 - xaFrac);
        const float xbFrac = xb - float(xbi) + 1;
        const float aEnd = 0.5f * s * xbFrac * xbFrac;
        row[xai] += d * a0;
        if (xbi == xai + 2) {
            row[xai + 1] += d * (1 - a0 - aEnd);
        } else {
            const float a1 = s * (1.5f - xaFrac);
            row[xai + 1] += d * (a1 - a0);
            for (int xi = xai + 2; xi < xbi - 1; ++xi)
                row[xi] += d * s;
            const float a2 = a1 + float(xbi - xai - 3) * s;
            row[xbi - 1] += d * (1 - a2 - aEnd);
        }
        row[xbi] += d * aEnd;
    }
}

// Adds one edge's signed area and cover to the grid rows it crosses within
// [firstGridRow, firstGridRow + rows) of the surface. The edge's x lies within
// [0, columns] of the grid, its y in surface rows. Each row's share is worked out from
// the edge's ends alone, so a row gets the same deltas whichever band it is filled in.
void accumulateEdge(float x0, float y0, float x1, float y1, float* cells, size_t stride, int firstGridRow,
                    int rows)
{
    if (y0 == y1)
        return;
    float direction = 1;
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
        direction = -1;
    }
    const int y0Floor = int(y0);
    const int y1Floor = int(y1);
    const int edgeEndRow = float(y1Floor) < y1 ? y1Floor + 1 : y1Floor;
    const int firstRow = std::max(y0Floor, firstGridRow);
    const int endRow = std::min(firstGridRow + rows, edgeEndRow);
    if (firstRow >= endRow)
        return;
    float* row = cells + size_t(firstRow - firstGridRow) * stride;
    if (edgeEndRow == y0Floor + 1) {
        // Within one row, as most short chords of curves are.
        addRowPiece(row, x0, x1, (y1 - y0) * direction);
        return;
    }
    const float dxdy = (x1 - x0) / (y1 - y0);
    const float xLow = std::min(x0, x1), xHigh = std::max(x0, x1);
    auto xAt = [&](float y) { return std::clamp(x0 + dxdy * (y - y0), xLow, xHigh); };
    float yTop = std::max(float(firstRow), y0);
    float x = xAt(yTop);
    for (int y = firstRow; y < endRow; ++y, row += stride) {
        const float yBottom = std::min(float(y + 1), y1);
        const float xNext = xAt(yBottom);
        addRowPiece(row, x, xNext, (yBottom - yTop) * direction);
        x = xNext;
        yTop = yBottom;
    }
}

} // namespace

// The fill in three steps: the window of cells that the shape can touch within the band
// is prepared, every edge adds its signed area and cover to the cells, and each row of
// cells is summed into coverage and blended into the target.
void Rasterizer::fillEvenOdd(const EdgeList& shape, const PixelSpan& target, uint32_t rgb, int rowBegin, int rowEnd,
                             float opacity)
{
    fill(shape, target, rgb, nullptr, rowBegin, rowEnd, opacity);
}

void Rasterizer::fill(const EdgeList& shape, const PixelSpan& target, uint32_t rgb, const RowGradient* gradient,
                      int rowBegin, int rowEnd, float opacity)
{
    if (shape.isEmpty() || target.isEmpty())
        return;
    const CellWindow window = prepareCells(shape, target, rowBegin, rowEnd);
    if (window.columns <= 0 || window.rows <= 0)
        return;
    accumulateEdges(shape, window);
    coverRows(window, target, rgb, opacity, gradient);
}

uint32_t Rasterizer::RowGradient::at(int row) const
{
    const float middle = float(row) + 0.5f;
    const float share = bottom > top ? std::clamp((middle - top) / (bottom - top), 0.0f, 1.0f) : 0.0f;
    return mixRgb(fromRgb, toRgb, share);
}

void Rasterizer::fillEvenOdd(const EdgeList& shape, const PixelSpan& target, const RowGradient& gradient,
                             int rowBegin, int rowEnd, float opacity)
{
    fill(shape, target, gradient.fromRgb, &gradient, rowBegin, rowEnd, opacity);
}

Rasterizer::CellWindow Rasterizer::prepareCells(const EdgeList& shape, const PixelSpan& target, int rowBegin,
                                                int rowEnd)
{
    CellWindow window;
    window.originX = shape.left();
    const int endX = shape.right();
    window.firstRow = std::max(shape.top(), rowBegin);
    const int endRow = std::min({shape.bottom(), target.height, rowEnd});
    window.columns = std::min(endX, target.width) - window.originX;
    window.rows = endRow - window.firstRow;
    if (window.columns <= 0 || window.rows <= 0)
        return window;
    // Two spare columns take the deltas of edges on the shape's right border.
    window.stride = size_t(endX - window.originX) + 2;
    // The grid is all zeros between shapes: every cell read is cleared again.
    if (m_cells.size() < window.stride * size_t(window.rows))
        m_cells.resize(window.stride * size_t(window.rows), 0.0f);
    return window;
}

void Rasterizer::accumulateEdges(const EdgeList& shape, const CellWindow& window)
{
    const float shiftX = float(window.originX);
    const float bandTop = float(window.firstRow), bandBottom = float(window.firstRow + window.rows);
    const float lastX = float(window.stride - 2);
    for (const EdgeList::Edge& e : shape.edges()) {
        // Edges wholly above or below the band (in a band of a taller shape) add nothing.
        if ((e.y0 <= bandTop && e.y1 <= bandTop) || (e.y0 >= bandBottom && e.y1 >= bandBottom))
            continue;
        // Each edge lies within the shape's bounds, so its cells and the one right of
        // them lie within the stride.
        Q_ASSERT(e.x0 >= shiftX && e.x1 >= shiftX && e.x0 - shiftX <= lastX && e.x1 - shiftX <= lastX);
        accumulateEdge(e.x0 - shiftX, e.y0, e.x1 - shiftX, e.y1, m_cells.data(), window.stride, window.firstRow,
                       window.rows);
    }
}

void Rasterizer::coverRows(const CellWindow& window, const PixelSpan& target, uint32_t rgb, float opacity,
                           const RowGradient* gradient)
{
    Q_ASSERT(window.firstRow >= 0 && window.firstRow + window.rows <= target.height);
    Q_ASSERT(window.originX >= 0 && window.originX + window.columns <= target.width);
    for (int y = 0; y < window.rows; ++y) {
        float* cells = m_cells.data() + size_t(y) * window.stride;
        coverRow(cells, target.row(window.firstRow + y) + window.originX, window.columns,
                 gradient ? gradient->at(window.firstRow + y) : rgb, opacity);
        std::fill(cells + window.columns, cells + window.stride, 0.0f);
    }
}

} // namespace gfx
