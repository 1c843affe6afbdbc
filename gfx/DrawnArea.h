// The part of a frame that a drawing changed: for each row, the columns from the first
// pixel drawn on to the last (what lies between counts as changed too).
#pragma once

#include "gfx/Geometry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace gfx {

// Columns [left, right) of a row; none when left is not below right.
struct ColumnSpan {
    int left = 0, right = 0;
    bool isEmpty() const { return left >= right; }
    ColumnSpan united(ColumnSpan other) const
    {
        if (other.isEmpty())
            return *this;
        if (isEmpty())
            return other;
        return {std::min(left, other.left), std::max(right, other.right)};
    }
    // What of these columns lies outside `other`: to its left and to its right.
    std::array<ColumnSpan, 2> without(ColumnSpan other) const
    {
        if (other.isEmpty())
            return {*this, ColumnSpan{}};
        return {ColumnSpan{left, std::min(right, other.left)}, ColumnSpan{std::max(left, other.right), right}};
    }
};

class DrawnArea {
public:
    DrawnArea() = default;
    // Nothing drawn yet on a frame of this size.
    DrawnArea(int width, int height) : m_width(std::max(0, width)), m_columns(size_t(std::max(0, height))) {}
    static DrawnArea whole(int width, int height)
    {
        DrawnArea all(width, height);
        all.addRows({0, height});
        return all;
    }

    // Nothing drawn, on a frame of this size; the storage is kept.
    void clear(int width, int height)
    {
        for (int y = m_rows.top; y < std::min(m_rows.bottom, this->height()); ++y)
            m_columns[size_t(y)] = {};
        m_rows = {};
        m_width = std::max(0, width);
        m_columns.resize(size_t(std::max(0, height)));
    }

    int width() const { return m_width; }
    int height() const { return int(m_columns.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    // The rows with anything drawn, and everything between them.
    RowSpan rows() const { return m_rows; }
    int64_t pixelCount() const
    {
        int64_t count = 0;
        for (int y = m_rows.top; y < m_rows.bottom; ++y)
            count += std::max(0, m_columns[size_t(y)].right - m_columns[size_t(y)].left);
        return count;
    }
    // What was drawn of one row: none outside the frame.
    ColumnSpan columns(int row) const
    {
        return row >= 0 && row < height() ? m_columns[size_t(row)] : ColumnSpan{};
    }

    // Takes in a box (right and bottom excluded), cut to the frame.
    void addBox(RectI box)
    {
        const int left = std::max(0, box.left), right = std::min(m_width, box.right);
        const int top = std::max(0, box.top), bottom = std::min(height(), box.bottom);
        if (left >= right || top >= bottom)
            return;
        for (int y = top; y < bottom; ++y)
            m_columns[size_t(y)] = m_columns[size_t(y)].united({left, right});
        m_rows = m_rows.united({top, bottom});
    }
    // Whole rows.
    void addRows(RowSpan rows) { addBox({0, rows.top, m_width, rows.bottom}); }
    // What another drawing on the same frame changed.
    void add(const DrawnArea& other)
    {
        const RowSpan rows = other.rows();
        for (int y = rows.top; y < rows.bottom; ++y) {
            const ColumnSpan columns = other.columns(y);
            addBox({columns.left, y, columns.right, y + 1});
        }
    }

private:
    int m_width = 0;
    std::vector<ColumnSpan> m_columns;
    RowSpan m_rows;
};

} // namespace gfx
