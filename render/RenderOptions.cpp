// Parsing the renderer's options: every value checked, every mistake named in one line.
#include "render/RenderOptions.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <cstdio>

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

std::string positionText(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// IN,HOLD,OUT in seconds.
std::optional<std::string> parseTimes(const std::string& text, scene::IntroSettings& intro)
{
    double parts[3];
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const size_t comma = i < 2 ? text.find(',', start) : text.size();
        if (comma == std::string::npos || !parseNumber(text.substr(start, comma - start), parts[i]) ||
            !std::isfinite(parts[i]) || parts[i] < 0 || parts[i] > kMaxSeconds)
            return "expects IN,HOLD,OUT in seconds (0 to 36000 each), got '" + text + "'";
        start = comma + 1;
    }
    if (parts[0] + parts[1] + parts[2] <= 0)
        return "must last some time, got '" + text + "'";
    intro.fadeInSeconds = parts[0], intro.holdSeconds = parts[1], intro.fadeOutSeconds = parts[2];
    return std::nullopt;
}

} // namespace

std::string helpText()
{
    return R"(Usage: trelvin-render [OPTIONS] --out FILE.png|DIR/|FILE.gif|FILE.mp4|FILE.webm|FILE.mov
       trelvin-render [OPTIONS] --geometry --position P
       trelvin-render --list-fonts [--text FILE]

Renders the perspective crawl without a window, frame for frame as the demo draws it.

The text:
  --text FILE|-       the text to crawl; - reads standard input       (the built-in first text)
                      LF, CR LF and CR all end a line; a UTF-8 byte-order mark is skipped
  --encoding ENC      utf-8 or cp1251 (Windows-1251), for --text       (utf-8)
  --wrap N            break lines longer than N characters between words (0: as written)
  --align HOW         center, left, right or justify (every line of a paragraph
                      but its last reaches both edges of the block)       (center)

The look (defaults are the demo's):
  --size WxH          frame size in pixels, 1 to 16384 a side          (384x261)
  --angle DEG         perspective angle, 1 to 89 whole degrees          (35)
  --picture FILE|none background picture, any image Qt reads; none: transparent
                      in PNG files and sequences, black in GIF and video (the built-in starfield)
  --tile              tile the picture at its size instead of stretching it
  --font FILE|FAMILY  a font file or an installed family               (Arial Black, else the bundled face)
  --list-fonts        list the installed families that can draw the text, and stop
  --size-pt N         font size in points at 96 dpi, 1 to 1000; given, the frame
                      follows the demo's own pixel rules at every size
                      (default: the demo's 20 points, scaled with the frame's
                      height so that every size shows what the demo shows)
  --color RRGGBB      text colour                                       (FFFF00, yellow)
  --speed PERCENT     rise per 30 ms tick in percent of the height, above 0 up to 100 (0.3)

Time:
  --fps N             frames a second, 1 to 240; each frame's position comes from its
                      time, so a pass looks the same at every rate
                      (30 for video; GIFs and PNGs keep the demo's 30 ms frames)
  --duration SECONDS  make the whole export last that long by choosing the speed
                      (the speed chosen is printed)
  --hold SECONDS      keep the last frame with text this long before the end    (0)
  --fade-out SECONDS  fade the whole frame to black over the last seconds        (0)

The opening (each part optional; times in seconds):
  --intro TEXT        a line (or lines) before the crawl, fading in and out on the
                      background
  --intro-file FILE   the intro's text from a UTF-8 file
  --intro-font F      a font file or family for it                       (the text's face)
  --intro-color RRGGBB                                                   (4BD5EE, pale blue)
  --intro-size PCT    each line's height, in percent of the frame's       (6)
  --intro-times IN,HOLD,OUT  its fade-in, hold and fade-out               (1,2.5,1)
  --title TEXT        a title that starts filling the frame and recedes toward the
                      horizon while the crawl begins (lines: put a newline in TEXT)
  --title-image FILE  the title as a picture (any image Qt reads) or an SVG drawing
  --title-font F      a font file or family for a title in words          (the text's face)
  --title-color RRGGBB                                                   (the text's colour)
  --title-size PCT    its width at the start, in percent of the frame's   (90)
  --title-seconds S   from full size to gone                              (8)
  --heading TEXT      a line drawn larger above the text, moving with it; give it
                      once for each line (an episode line, a chapter name)
  --heading-font F    a font file or family for the headings              (the text's face)
  --heading-color RRGGBB                                                 (the text's colour)
  --heading-scale X   the headings' letters against the text's, 0.25 to 8  (1.5)
  With an intro, a duration counts it too: the crawl fills what the intro leaves.

Scene files (JSON; see docs/scene-format.md in the sources):
  --save-scene FILE   write everything this run uses but where it goes; without
                      --out, only the scene is written
  --scene FILE        start from a scene; options given beside it replace the
                      scene's own

Sound (videos only):
  --audio FILE        a sound track for the video, copied where the container takes
                      its codec, else encoded to AAC (.mp4, .mov) or Opus (.webm)
  --audio-offset S    start the sound S seconds later (negative: cut its start)   (0)
  --duration audio    make the export last as long as the sound (with its offset)

What to render (default: one whole pass, from the first tick up to the tick on
which no line is filled, as the demo's timer runs it):
  --position P        one frame with the text risen P percent, 0 up to where the pass ends
  --frame N           the Nth frame of the pass, as one frame
  --frames A:B        frames A to B of the pass, numbered as in the whole pass
                      (to split a long pass between jobs; see the README)
  --max-frames N      refuse a pass longer than N frames                (100000)
  --count-frames      print the number of frames in the pass, and stop

Where to:
  --out FILE.png      one frame: --position, --frame, or else the pass's busiest frame
                      (the most lines in view), whose position is printed
  --out DIR/          a numbered PNG sequence, frame-00001.png on
  --out FILE.gif      an animated GIF, 30 ms a frame, looping
  --gif-palette P     whole: one palette for the whole GIF, from frames across it, so
                      the background keeps its colours; frame: one per frame   (whole)
  --out FILE.mp4      a video through ffmpeg, when ffmpeg is installed: H.264 in .mp4,
                      VP9 in .webm, ProRes in .mov; with --picture none, .webm and
                      .mov keep the transparency (VP9 with alpha, ProRes 4444)
  --quality Q         draft, good or best: the video encoder's settings    (good)
  --subtitles FILE    also write captions (.srt or .vtt): each line of the text with
                      the time it is first and last readable on screen
  --force             replace an existing file, or the frames of an earlier sequence
                      in DIR/ (a folder holding anything else is never touched)
  --geometry          print each line's corners, warped height and fill, and the
                      result, as JSON on standard output
  --block WxH         with --geometry: the measured text block, instead of measuring
  --lines N           with --geometry: the number of lines, instead of splitting the text
  --progress          a line "progress DONE TOTAL" on standard error for each frame
                      written, for programs that run the renderer
  --version           the version, and stop
  --help              this text

Output is written to a temporary file and renamed when complete: a failed or
interrupted run leaves nothing half-written, and nothing is overwritten without
--force. Errors: one line on standard error, exit code 2.
)";
}

Result parseOptions(const std::vector<std::string>& arguments, const scene::Scene& base)
{
    RenderOptions o;
    o.scene = base;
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
    auto range = [](auto low, auto high) {
        return [low, high](auto v) -> std::optional<std::string> {
            if (v < low || v > high)
                return "must be " + std::to_string(low) + " to " + std::to_string(high) + ", got " + std::to_string(v);
            return std::nullopt;
        };
    };
    auto seconds = [&](double& target, double low) -> Handler {
        return number(target, [low](double v) -> std::optional<std::string> {
            if (!std::isfinite(v) || v < low || v > kMaxSeconds)
                return low > 0 ? "must be above 0 and at most 36000 seconds" : "must be 0 to 36000 seconds";
            return std::nullopt;
        });
    };
    float position = 0;
    long double speed = 0;
    bool durationGiven = false, headingsGiven = false;
    std::set<std::string> given;
    double titleSize = 0, titleSeconds = 0, headingScale = 0, introSize = 0;
    uint32_t rgb = 0;
    auto text = [](std::string& target) -> Handler {
        return [&target](const std::string& v) -> std::optional<std::string> {
            if (v.find('\0') != std::string::npos)
                return std::string("must not hold a NUL character");
            target = v;
            return std::nullopt;
        };
    };
    auto color = [&](std::optional<uint32_t>& target) -> Handler {
        return [&target, &rgb](const std::string& v) -> std::optional<std::string> {
            if (auto problem = parseColor(v, rgb))
                return problem;
            target = rgb;
            return std::nullopt;
        };
    };
    auto share = [&](double& scratch, double& target, double low, double high, const char* what) -> Handler {
        return number(scratch, [&target, low, high, what](double v) -> std::optional<std::string> {
            if (!std::isfinite(v) || v < low || v > high)
                return "must be " + positionText(low) + " to " + positionText(high) + " " + what;
            target = v;
            return std::nullopt;
        });
    };
    std::optional<uint32_t> introRgb;
    double fps = 0, duration = 0;
    int lines = 0, sizePt = 0, frame = 0, wrap = 0;
    std::pair<int, int> block;
    const std::map<std::string, Handler> withValue = {
        {"--size", [&](const std::string& v) { return parseSize(v, o.scene.width, o.scene.height, kMaxSidePx); }},
        {"--angle", number(o.scene.angleDeg, always)},
        {"--text", [&](const std::string& v) {
             o.scene.textFile = v;
             o.scene.textContent.reset();
             return std::optional<std::string>();
         }},
        {"--wrap", number(wrap, [&](int v) -> std::optional<std::string> {
             if (auto problem = range(0, kMaxWrapColumns)(v))
                 return problem;
             o.scene.wrapColumns = v;
             return std::nullopt;
         })},
        {"--align",
         [&](const std::string& v) -> std::optional<std::string> {
             const std::map<std::string, crawl::LineAlign> names = {{"center", crawl::LineAlign::Center},
                                                                    {"centre", crawl::LineAlign::Center},
                                                                    {"left", crawl::LineAlign::Left},
                                                                    {"right", crawl::LineAlign::Right},
                                                                    {"justify", crawl::LineAlign::Justify}};
             std::string name;
             for (const char c : v)
                 name += char(std::tolower(static_cast<unsigned char>(c)));
             const auto found = names.find(name);
             if (found == names.end())
                 return "expects center, left, right or justify, got '" + v + "'";
             o.scene.align = found->second;
             return std::nullopt;
         }},
        {"--encoding",
         [&](const std::string& v) -> std::optional<std::string> {
             std::string name;
             for (const char c : v)
                 name += char(std::tolower(static_cast<unsigned char>(c)));
             if (name == "utf-8" || name == "utf8")
                 o.scene.encoding = kit::TextEncoding::Utf8;
             else if (name == "cp1251" || name == "windows-1251")
                 o.scene.encoding = kit::TextEncoding::Cp1251;
             else
                 return "expects utf-8 or cp1251, got '" + v + "'";
             return std::nullopt;
         }},
        {"--picture",
         [&](const std::string& v) {
             o.scene.noPicture = v == "none";
             o.scene.pictureFile = o.scene.noPicture ? std::nullopt : std::optional(v);
             return std::optional<std::string>();
         }},
        {"--font",
         [&](const std::string& v) {
             o.scene.font = v;
             o.scene.fontGiven = true;
             return std::optional<std::string>();
         }},
        {"--size-pt", number(sizePt, [&](int v) -> std::optional<std::string> {
             if (auto problem = range(1, kMaxSizePt)(v))
                 return problem;
             o.scene.sizePt = v;
             return std::nullopt;
         })},
        {"--color", [&](const std::string& v) { return parseColor(v, o.scene.colorRgb); }},
        {"--speed", number(speed, [&](long double v) -> std::optional<std::string> {
             if (!std::isfinite(v) || v <= 0 || v > kMaxSpeedPct)
                 return "must be above 0 and at most 100 (percent of the height per tick)";
             o.scene.speedPct = v;
             if (!durationGiven)
                 o.scene.duration.reset(), o.scene.durationFromSound = false;  // a scene's duration gives way
             return std::nullopt;
         })},
        {"--fps", number(fps, [&](double v) -> std::optional<std::string> {
             if (!std::isfinite(v) || v < kMinFps || v > kMaxFps)
                 return "must be 1 to 240 frames a second";
             o.scene.fps = v;
             return std::nullopt;
         })},
        {"--duration",
         [&, seconds = number(duration, [&](double v) -> std::optional<std::string> {
              if (!std::isfinite(v) || v <= 0 || v > kMaxSeconds)
                  return "must be above 0 and at most 36000 seconds, or audio";
              o.scene.duration = v;
              return std::nullopt;
          })](const std::string& v) -> std::optional<std::string> {
             durationGiven = true;
             o.scene.duration.reset();
             o.scene.durationFromSound = false;
             if (v == "audio") {
                 o.scene.durationFromSound = true;
                 return std::nullopt;
             }
             return seconds(v);
         }},
        {"--audio", [&](const std::string& v) { o.scene.audio = v; return std::optional<std::string>(); }},
        {"--audio-offset", number(o.scene.audioOffsetSeconds, [](double v) -> std::optional<std::string> {
             if (!std::isfinite(v) || std::fabs(v) > kMaxSeconds)
                 return "must be -36000 to 36000 seconds";
             return std::nullopt;
         })},
        {"--hold", seconds(o.scene.holdSeconds, 0)},
        {"--quality",
         [&](const std::string& v) -> std::optional<std::string> {
             const std::map<std::string, Quality> names = {
                 {"draft", Quality::Draft}, {"good", Quality::Good}, {"best", Quality::Best}};
             const auto found = names.find(v);
             if (found == names.end())
                 return "expects draft, good or best, got '" + v + "'";
             o.scene.quality = found->second;
             return std::nullopt;
         }},
        {"--fade-out", seconds(o.scene.fadeOutSeconds, 0)},
        {"--gif-palette",
         [&](const std::string& v) -> std::optional<std::string> {
             if (v != "whole" && v != "frame")
                 return "expects whole or frame, got '" + v + "'";
             o.run.gifPalettePerFrame = v == "frame";
             return std::nullopt;
         }},
        {"--position", number(position, [&](float v) -> std::optional<std::string> {
             if (!std::isfinite(v) || v < 0)
                 return "must be a number from 0 up to where the pass ends";
             o.run.position = v;
             return std::nullopt;
         })},
        {"--frame", number(frame, [&](int v) -> std::optional<std::string> {
             if (v < 1)
                 return "must be 1 or more";
             o.run.frame = v;
             return std::nullopt;
         })},
        {"--frames",
         [&](const std::string& v) -> std::optional<std::string> {
             const size_t colon = v.find(':');
             int first = 0, last = 0;
             if (colon == std::string::npos || !parseNumber(v.substr(0, colon), first) ||
                 !parseNumber(v.substr(colon + 1), last))
                 return "expects A:B (frame numbers of the pass), got '" + v + "'";
             if (first < 1 || last < first)
                 return "needs 1 <= A <= B, got '" + v + "'";
             o.run.frames = std::pair(first, last);
             return std::nullopt;
         }},
        {"--max-frames", number(o.run.maxFrames, [](int v) -> std::optional<std::string> {
             if (v < 1)
                 return "must be at least 1";
             return std::nullopt;
         })},
        {"--out", [&](const std::string& v) { o.run.out = v; return std::optional<std::string>(); }},
        {"--subtitles",
         [&](const std::string& v) -> std::optional<std::string> {
             const auto dot = v.rfind('.');
             std::string extension = dot == std::string::npos ? "" : v.substr(dot + 1);
             for (char& c : extension)
                 c = char(std::tolower(static_cast<unsigned char>(c)));
             if (extension != "srt" && extension != "vtt")
                 return "expects a name ending in .srt or .vtt, got '" + v + "'";
             o.run.subtitles = v;
             return std::nullopt;
         }},
        {"--intro", [&, set = text(o.scene.intro.text)](const std::string& v) {
             given.insert("--intro");
             o.scene.introFile.reset();
             return set(v);
         }},
        {"--intro-file", [&](const std::string& v) {
             given.insert("--intro-file");
             o.scene.intro.text.clear();
             o.scene.introFile = v;
             return std::optional<std::string>();
         }},
        {"--intro-font", text(o.scene.intro.font.family)},
        {"--intro-color", color(introRgb)},
        {"--intro-size", share(introSize, o.scene.intro.sizePct, 0.5, 50, "percent of the frame's height")},
        {"--intro-times", [&](const std::string& v) { return parseTimes(v, o.scene.intro); }},
        {"--title", [&, set = text(o.scene.title.text)](const std::string& v) {
             given.insert("--title");
             o.scene.title.imageFile.clear();
             return set(v);
         }},
        {"--title-image", [&, set = text(o.scene.title.imageFile)](const std::string& v) {
             given.insert("--title-image");
             o.scene.title.text.clear();
             return set(v);
         }},
        {"--title-font", text(o.scene.title.font.family)},
        {"--title-color", color(o.scene.titleRgb)},
        {"--title-size", share(titleSize, o.scene.title.startPct, 1, 100, "percent of the frame")},
        {"--title-seconds", share(titleSeconds, o.scene.title.seconds, 0.1, kMaxSeconds, "seconds")},
        {"--heading", [&](const std::string& v) -> std::optional<std::string> {
             if (v.find('\0') != std::string::npos || v.find('\n') != std::string::npos || v.find('\r') != std::string::npos)
                 return std::string("is one line: give --heading once for each");
             if (!headingsGiven)
                 o.scene.headings.lines.clear();  // a scene's headings give way to those given
             headingsGiven = true;
             o.scene.headings.lines.push_back(v);
             return std::nullopt;
         }},
        {"--heading-font", text(o.scene.headings.font.family)},
        {"--heading-color", color(o.scene.headingRgb)},
        {"--heading-scale", share(headingScale, o.scene.headings.scale, 0.25, 8, "times the text's size")},
        {"--scene", [&](const std::string& v) { o.run.sceneFile = v; return std::optional<std::string>(); }},
        {"--save-scene", [&](const std::string& v) { o.run.saveScene = v; return std::optional<std::string>(); }},
        {"--block",
         [&](const std::string& v) -> std::optional<std::string> {
             if (auto problem = parseSize(v, block.first, block.second, 1 << 24))
                 return problem;
             o.run.block = std::pair(float(block.first), float(block.second));
             return std::nullopt;
         }},
        {"--lines", number(lines, [&](int v) -> std::optional<std::string> {
             if (v < 0)
                 return "must not be negative";
             o.run.lines = v;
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
            o.run.help = true;
            continue;
        }
        const std::map<std::string, bool*> flags = {{"--tile", &o.scene.tile},           {"--geometry", &o.run.geometry},
                                                    {"--force", &o.run.force},         {"--list-fonts", &o.run.listFonts},
                                                    {"--version", &o.run.version},     {"--count-frames", &o.run.countFrames},
                                                    {"--progress", &o.run.progressLines}};
        if (const auto flag = flags.find(name); flag != flags.end()) {
            if (value)
                return name + " takes no value";
            *flag->second = true;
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
    if (introRgb)
        o.scene.intro.font.rgb = *introRgb;
    if (o.run.help || o.run.version || o.run.listFonts)
        return o;
    if (given.count("--intro") && given.count("--intro-file"))
        return "--intro and --intro-file each give the intro: give one of them";
    if (given.count("--title") && given.count("--title-image"))
        return "--title and --title-image each give the title: give one of them";
    if (o.run.geometry && !o.run.position)
        return "--geometry needs --position";
    if (!o.run.geometry && (o.scene.angleDeg < kMinAngleDeg || o.scene.angleDeg > kMaxAngleDeg))
        return "--angle must be " + std::to_string(kMinAngleDeg) + " to " + std::to_string(kMaxAngleDeg) +
               " degrees (a pass needs a perspective), got " + std::to_string(o.scene.angleDeg);
    if (o.scene.durationFromSound && !o.scene.audio)
        return "--duration audio needs --audio FILE";
    if ((o.scene.duration || o.scene.durationFromSound) && speed != 0)
        return "--duration chooses the speed: give --duration or --speed, not both";
    if (o.scene.duration && o.scene.holdSeconds >= *o.scene.duration)
        return "--hold must be shorter than --duration";
    if (int(o.run.position.has_value()) + int(o.run.frame.has_value()) + int(o.run.frames.has_value()) > 1)
        return "--position, --frame and --frames each choose the frames: give one of them";
    if (!o.run.geometry && !o.run.countFrames && o.run.out.empty() && !o.run.saveScene)
        return "nothing to do: give --out FILE, --save-scene FILE or --geometry (see --help)";
    if (!o.run.geometry && (o.run.block || o.run.lines))
        return "--block and --lines go with --geometry";
    return o;
}

} // namespace render
