// The renderer's command line: options with the demo's values as defaults.
#pragma once

#include "crawl/DemoCrawl.h"
#include "crawl/LineAlign.h"
#include "kit/Cp1251.h"
#include "render/VideoEncoding.h"
#include "scene/Opening.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace render {

inline constexpr int kMaxSidePx = 16384;
inline constexpr int kMinAngleDeg = 1;
inline constexpr int kMaxAngleDeg = 89;
inline constexpr long double kMaxSpeedPct = 100;
inline constexpr int kMaxSizePt = 1000;
inline constexpr int kMaxWrapColumns = 10000;
inline constexpr char kStandardInput[] = "-";
inline constexpr double kMinFps = 1, kMaxFps = 240, kVideoFps = 30;
inline constexpr double kMaxSeconds = 36000;

struct RenderOptions {
    int width = crawl::demo::kWidthPx;
    int height = crawl::demo::kHeightPx;
    int32_t angleDeg = crawl::demo::kAngleDeg;
    std::optional<std::string> textFile;  // none: the built-in first text; "-": standard input
    kit::TextEncoding encoding = kit::TextEncoding::Utf8;
    int wrapColumns = 0;  // 0: the lines as written
    crawl::LineAlign align = crawl::LineAlign::Center;
    std::optional<std::string> pictureFile;  // none: the built-in picture
    bool noPicture = false;
    bool tile = false;
    std::string font = crawl::demo::kFont.face;  // a font file or a family name
    bool fontGiven = false;
    std::optional<int> sizePt;  // given: the demo's own size rules instead of scaling
    uint32_t colorRgb = kit::swapRedAndBlue(crawl::demo::kFont.color);
    long double speedPct = 0.3L;
    Quality quality = Quality::Good;
    bool gifPalettePerFrame = false;  // --gif-palette frame: a median cut of each frame
    std::optional<double> fps;       // none: 30 for video, the demo's 30 ms frames otherwise
    std::optional<double> duration;  // seconds the whole export lasts; sets the speed
    bool durationFromSound = false;  // --duration audio: as long as the sound track
    std::optional<std::string> audio;
    double audioOffsetSeconds = 0;
    double holdSeconds = 0;
    double fadeOutSeconds = 0;
    std::optional<float> position;
    std::optional<int> frame;                    // the Nth frame of the pass
    std::optional<std::pair<int, int>> frames;  // frames A to B of the pass
    std::string out;
    std::optional<std::string> subtitles;  // .srt or .vtt
    bool force = false;
    bool geometry = false;
    std::optional<std::pair<float, float>> block;
    std::optional<int> lines;
    int maxFrames = 100000;
    bool listFonts = false;
    bool countFrames = false;
    bool progressLines = false;  // --progress: one line a frame on standard error
    bool help = false;
    bool version = false;

    // The opening's other parts. Their faces are as given (a file or a family; empty: the
    // crawl's); a colour not given follows the crawl's, the intro's excepted.
    scene::IntroSettings intro;
    std::optional<std::string> introFile;
    scene::TitleSettings title;
    std::optional<uint32_t> titleRgb;
    scene::HeadingSettings headings;
    std::optional<uint32_t> headingRgb;

    // A scene file read first (the options given beside it win), and one to write.
    std::optional<std::string> sceneFile;
    std::optional<std::string> saveScene;
    // The text itself, as a scene file carries it (UTF-8, lines ending in LF).
    std::optional<std::string> textContent;
};

// Parsed options, or one line saying what is wrong.
// Parsed options, or one line saying what is wrong. The options start from `base` (a
// scene file's) and those given replace its.
std::variant<RenderOptions, std::string> parseOptions(const std::vector<std::string>& arguments,
                                                      const RenderOptions& base = {});

std::string helpText();

} // namespace render
