// The crawl's per-line geometry as JSON, for scripts.
#pragma once

#include "crawl/CrawlGeometry.h"

#include <string>

namespace render {

// {"result": true, "lines": [{"corners": [[x, y] ×4], "height": h, "filled": true}, ...]}
// with corners upper-left, upper-right, lower-left, lower-right, and every number the
// stored single-precision value printed with 9 significant digits.
std::string geometryJson(const crawl::CrawlGeometry& geometry);

} // namespace render
