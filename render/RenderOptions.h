// The renderer's command line: options with the demo's values as defaults.
#pragma once

#include "crawl/DemoCrawl.h"
#include "kit/Cp1251.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace render {

inline constexpr int kMaxSidePx = 16384;

struct RenderOptions {
    int width = crawl::demo::kWidthPx;
    int height = crawl::demo::kHeightPx;
    int32_t angleDeg = crawl::demo::kAngleDeg;
    std::optional<std::string> textFile;  // none: the built-in first text
    kit::TextEncoding encoding = kit::TextEncoding::Utf8;
    std::optional<std::string> pictureFile;  // none: the built-in picture
    bool noPicture = false;
    bool tile = false;
    std::string font = crawl::demo::kFont.face;  // a font file or a family name
    int sizePt = crawl::demo::kFont.sizePt;
    uint32_t colorRgb = kit::swapRedAndBlue(crawl::demo::kFont.color);
    long double speedPct = 0.3L;
    std::optional<float> position;
    std::string out;
    bool geometry = false;
    std::optional<std::pair<float, float>> block;
    std::optional<int> lines;
    int maxFrames = 100000;
    bool help = false;
};

// Parsed options, or one line saying what is wrong.
std::variant<RenderOptions, std::string> parseOptions(const std::vector<std::string>& arguments);

std::string helpText();

} // namespace render
