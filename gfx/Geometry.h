// Plain geometry values of the 2-D layer: points, rectangles and four-point quads.
#pragma once

#include <cstdint>

namespace gfx {

struct PointF {
    float x = 0;
    float y = 0;
    friend bool operator==(const PointF&, const PointF&) = default;
};

struct RectF {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// Integer rectangle with exclusive right and bottom edges.
// Rows [top, bottom) of a surface; none when top is not above bottom.
struct RowSpan {
    int top = 0, bottom = 0;
    bool isEmpty() const { return top >= bottom; }
    RowSpan united(RowSpan other) const
    {
        if (other.isEmpty())
            return *this;
        if (isEmpty())
            return other;
        return {top < other.top ? top : other.top, bottom > other.bottom ? bottom : other.bottom};
    }
};

struct RectI {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    int32_t width() const { return right - left; }
    int32_t height() const { return bottom - top; }
};

struct SizeF {
    float width = 0;
    float height = 0;
};

// The four target corners of a warp, in the order a rectangle's corners are named:
// upper-left, upper-right, lower-left, lower-right.
struct Quad {
    PointF upperLeft;
    PointF upperRight;
    PointF lowerLeft;
    PointF lowerRight;
};

} // namespace gfx
