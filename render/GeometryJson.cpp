// Writing the geometry as JSON: 9 significant digits are enough to read a float back exactly.
#include "render/GeometryJson.h"

#include <cmath>
#include <cstdio>

namespace render {

namespace {

// JSON has no NaN or infinity; they are written as null.
void appendNumber(std::string& out, float value)
{
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", double(value));
    out += buffer;
}

void appendPoint(std::string& out, gfx::PointF p)
{
    out += '[';
    appendNumber(out, p.x);
    out += ", ";
    appendNumber(out, p.y);
    out += ']';
}

} // namespace

std::string geometryJson(const crawl::CrawlGeometry& geometry)
{
    std::string out = "{\"result\": ";
    out += geometry.result ? "true" : "false";
    out += ", \"lines\": [";
    for (size_t i = 0; i < geometry.lines.size(); ++i) {
        const crawl::LineGeometry& line = geometry.lines[i];
        out += i == 0 ? "\n  " : ",\n  ";
        out += "{\"corners\": [";
        appendPoint(out, line.corners.upperLeft);
        out += ", ";
        appendPoint(out, line.corners.upperRight);
        out += ", ";
        appendPoint(out, line.corners.lowerLeft);
        out += ", ";
        appendPoint(out, line.corners.lowerRight);
        out += "], \"height\": ";
        appendNumber(out, line.height);
        out += ", \"filled\": ";
        out += line.filled ? "true" : "false";
        out += '}';
    }
    out += geometry.lines.empty() ? "]}\n" : "\n]}\n";
    return out;
}

} // namespace render
