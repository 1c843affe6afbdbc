// Parsing the renderer's options: every value checked, every mistake named in one line.
#include "render/RenderOptions.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace render {

namespace {

using Result = std::variant<RenderOptions, std::string>;

template <class T>
bool parseNumber(const std::string& text, T& value)
{
    if (text.empty())
        return false;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end;
}

std::optional<std::string> parseSize(const std::string& text, int& width, int& height, int limit)
{
    const size_t x = text.find('x');
    if (x == std::string::npos || !parseNumber(text.substr(0, x), width) ||
        !parseNumber(text.substr(x + 1), height))
        return "expects WIDTHxHEIGHT, got '" + text + "'";
    if (width <= 0 || height <= 0 || width > limit || height > limit)
        return "must be 1 to " + std::to_string(limit) + " on each side, got '" + text + "'";
    return std::nullopt;
}

std::optional<std::string> parseColor(const std::string& text, uint32_t& rgb)
{
    const std::string hex = text.size() == 7 && text[0] == '#' ? text.substr(1) : text;
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return "expects RRGGBB in hexadecimal, got '" + text + "'";
    rgb = uint32_t(std::stoul(hex, nullptr, 16));
    return std::nullopt;
}

} // namespace

std::string helpText()
{
    return R"(Usage: trelvin-render [OPTIONS] --out FILE.png|DIR/|FILE.gif|FILE.mp4|FILE.webm
       trelvin-render [OPTIONS] --geometry --position P

Renders the perspective crawl without a window, frame for frame as the demo draws it.

What to draw (defaults are the demo's):
  --size WxH          frame size in pixels, 1 to 16384 a side      (384x261)
  --angle DEG         perspective angle in whole degrees            (35)
  --text FILE         the text to crawl, lines split by CR LF       (the built-in first text)
  --encoding ENC      utf-8 or cp1251, for --text                   (utf-8)
  --picture FILE|none background picture, any image Qt reads        (the built-in starfield)
  --tile              tile the picture at its size instead of stretching it
  --font FILE|FAMILY  a font file or an installed family            (Arial Black, else the bundled face)
  --size-pt N         font size in points at 96 dpi                 (20)
  --color RRGGBB      text colour                                   (FFFF00, yellow)
  --speed PERCENT     rise per 30 ms tick, in percent of the height (0.3)

What to render:
  --position P        one frame with the text risen P percent
                      (without it: one whole pass, from the first tick at 0.3 percent
                      up to the tick on which no line is filled, as the demo's timer runs it)
  --max-frames N      refuse a pass longer than N frames           (100000)

Where to:
  --out FILE.png      one frame (the first of a pass)
  --out DIR/          a numbered PNG sequence, frame-00001.png on
  --out FILE.gif      an animated GIF, 30 ms a frame, looping
  --out FILE.mp4      a video through ffmpeg (also .webm), when ffmpeg is installed
  --geometry          print each line's corners, warped height and fill, and the
                      result, as JSON on standard output
  --block WxH         with --geometry: the measured text block, instead of measuring
  --lines N           with --geometry: the number of lines, instead of splitting the text
  --help              this text

Output is written to a temporary file and renamed when complete: a failed or
interrupted run leaves nothing half-written. Errors: one line on standard error,
exit code 2.
)";
}

Result parseOptions(const std::vector<std::string>& arguments)
{
    RenderOptions o;
    using Handler = std::function<std::optional<std::string>(const std::string&)>;
    auto number = [](auto& target, auto check) -> Handler {
        return [&target, check](const std::string& v) -> std::optional<std::string> {
            std::remove_reference_t<decltype(target)> parsed{};
            if (!parseNumber(v, parsed))
                return "expects a number, got '" + v + "'";
            if (auto problem = check(parsed))
                return problem;
            target = parsed;
            return std::nullopt;
        };
    };
    auto always = [](auto) -> std::optional<std::string> { return std::nullopt; };
    float position = 0;
    long double speed = 0;
    int lines = 0;
    std::pair<int, int> block;
    const std::map<std::string, Handler> withValue = {
        {"--size", [&](const std::string& v) { return parseSize(v, o.width, o.height, kMaxSidePx); }},
        {"--angle", number(o.angleDeg, always)},
        {"--text", [&](const std::string& v) { o.textFile = v; return std::optional<std::string>(); }},
        {"--encoding",
         [&](const std::string& v) -> std::optional<std::string> {
             if (v == "utf-8" || v == "utf8")
                 o.encoding = kit::TextEncoding::Utf8;
             else if (v == "cp1251")
                 o.encoding = kit::TextEncoding::Cp1251;
             else
                 return "expects utf-8 or cp1251, got '" + v + "'";
             return std::nullopt;
         }},
        {"--picture",
         [&](const std::string& v) {
             o.noPicture = v == "none";
             o.pictureFile = o.noPicture ? std::nullopt : std::optional(v);
             return std::optional<std::string>();
         }},
        {"--font", [&](const std::string& v) { o.font = v; return std::optional<std::string>(); }},
        {"--size-pt", number(o.sizePt, [](int v) -> std::optional<std::string> {
             if (v < 1 || v > 1000)
                 return "must be 1 to 1000";
             return std::nullopt;
         })},
        {"--color", [&](const std::string& v) { return parseColor(v, o.colorRgb); }},
        {"--speed", number(speed, [&](long double v) -> std::optional<std::string> {
             if (!std::isfinite(v) || v <= 0)
                 return "must be a positive number";
             o.speedPct = v;
             return std::nullopt;
         })},
        {"--position", number(position, [&](float v) -> std::optional<std::string> {
             if (!std::isfinite(v))
                 return "must be a finite number";
             o.position = v;
             return std::nullopt;
         })},
        {"--max-frames", number(o.maxFrames, [](int v) -> std::optional<std::string> {
             if (v < 1)
                 return "must be at least 1";
             return std::nullopt;
         })},
        {"--out", [&](const std::string& v) { o.out = v; return std::optional<std::string>(); }},
        {"--block",
         [&](const std::string& v) -> std::optional<std::string> {
             if (auto problem = parseSize(v, block.first, block.second, 1 << 24))
                 return problem;
             o.block = std::pair(float(block.first), float(block.second));
             return std::nullopt;
         }},
        {"--lines", number(lines, [&](int v) -> std::optional<std::string> {
             if (v < 0)
                 return "must not be negative";
             o.lines = v;
             return std::nullopt;
         })},
    };
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> value;
        if (const size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        if (name == "--help" || name == "-h") {
            o.help = true;
            continue;
        }
        if (name == "--tile" || name == "--geometry") {
            if (value)
                return name + " takes no value";
            (name == "--tile" ? o.tile : o.geometry) = true;
            continue;
        }
        const auto handler = withValue.find(name);
        if (handler == withValue.end())
            return "unknown option " + name + " (see --help)";
        if (!value) {
            if (i + 1 >= arguments.size())
                return name + " needs a value (see --help)";
            value = arguments[++i];
        }
        if (auto problem = handler->second(*value))
            return name + " " + *problem;
    }
    if (o.help)
        return o;
    if (o.geometry && !o.position)
        return "--geometry needs --position";
    if (!o.geometry && o.out.empty())
        return "nothing to do: give --out FILE or --geometry (see --help)";
    if (!o.geometry && (o.block || o.lines))
        return "--block and --lines go with --geometry";
    return o;
}

} // namespace render
