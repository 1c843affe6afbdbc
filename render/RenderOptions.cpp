// Parsing the renderer's options: every value checked, every mistake named in one line.
#include "render/RenderOptions.h"
#include "io/Cores.h"
#include "io/SafeFile.h"
#include "scene/Diagnostic.h"

#include <cctype>
#include <cmath>
#include <functional>
#include <map>

namespace render {

namespace {

using Result = std::variant<RenderOptions, std::string>;

} // namespace

namespace {

// Where a setting's default stands in the help, when its line leaves room (a tab in the
// text below).
constexpr size_t kDefaultColumn = 72;

// The help with the table's ranges and defaults in place of its marks: {range:KEY} ("1 to
// 240", without the unit the words around it give), {words:KEY} (a choice's words, "a, b
// or c"), {value:KEY} (the default) and a tab (spaces up to the defaults' column).
std::string fromTable(const std::string& text)
{
    // Built up piece by piece, because a replaced mark seldom has the length of its name and the
    // tab below needs the width the line has really reached.
    std::string out;
    // A scene as constructed, with nothing applied to it: the defaults printed in the help are
    // read from it, so they follow the scene's own initial values.
    const scene::Scene defaults;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\t') {
            // The current line is looked up in out and not in text, since marks already replaced
            // on it have changed its width. Before the first newline the line starts at 0.
            const size_t lineStart = out.rfind('\n') == std::string::npos ? 0 : out.rfind('\n') + 1;
            const size_t column = out.size() - lineStart;
            out.append(column + 2 <= kDefaultColumn ? kDefaultColumn - column : 2, ' ');
            continue;
        }
        // Only an opening brace looks for its closing one. For any other character end stays npos,
        // which makes colon npos too and sends the character to the plain copy below.
        const size_t end = text[i] == '{' ? text.find('}', i) : std::string::npos;
        const size_t colon = end == std::string::npos ? end : text.find(':', i);
        // A brace is a mark only if it closes and has a colon before the closing brace. Otherwise
        // it is copied as it stands, and the characters after it are read normally, so a stray
        // brace in the help does no harm.
        if (colon == std::string::npos || colon > end) {
            out += text[i];
            continue;
        }
        // For {value:crawl.speed} this gives the kind "value" and the name "crawl.speed": the
        // offsets leave out both braces and the colon.
        const std::string kind = text.substr(i + 1, colon - i - 1), name = text.substr(colon + 1, end - colon - 1);
        const size_t dot = name.find('.');
        // The name is split at its first dot, "crawl.speed" into "crawl" and "speed". The result
        // is dereferenced without a test, so every mark in the help must name a setting that the
        // table has; rename a setting there and its marks must follow.
        const scene::Setting& setting = *scene::settingAt(name.substr(0, dot), name.substr(dot + 1));
        if (kind == "words") {
            out += scene::wordsInASentence(setting);  // "a, b or c"
        } else if (kind == "range") {
            // The numbers alone, because the help's own words around the mark supply the unit, as
            // in "whole degrees" after the angle's range.
            out += scene::rangeNumbers(setting);
        } else {
            // Any kind other than words and range ends up here, so a misspelt kind prints the
            // default instead of being reported.
            const scene::SettingValue value = setting.value(defaults);
            const auto* number = std::get_if<double>(&value);
            // A number is put into words by numberWords and a text is copied unchanged. A value
            // that is neither would make std::get throw, so a setting of another type needs a
            // branch of its own before it can be used in a value mark.
            out += number ? scene::numberWords(*number) : std::get<std::string>(value);
        }
        // Moves to the closing brace; the loop's own increment then steps past it, so nothing of
        // the mark reaches the output.
        i = end;
    }
    return out;
}

} // namespace

// The text is expanded anew on each call. It serves as both the --help output and the place where
// options are described, so an option added to parseOptions or to the scene's settings needs its
// lines here as well.
std::string helpText()
{
    // The raw string ends at the first closing parenthesis followed directly by a double quote, so
    // the help must not contain that pair. Tabs in it are marks for the defaults' column and must
    // not be turned into spaces. Defaults written out by hand, such as 100000 for --max-frames, do
    // not follow the code and have to be changed together with it.
    return fromTable(R"(Usage: trelvin-render [OPTIONS] --out FILE.png|DIR/|FILE.gif|FILE.mp4|FILE.webm|FILE.mov
       trelvin-render [OPTIONS] --geometry --position P
       trelvin-render --list-fonts [--text FILE]

Renders the perspective crawl without a window, frame for frame as the demo draws it.

The text:
  --text FILE|-       the text to crawl; - reads standard input       (the built-in first text)
                      LF, CR LF and CR all end a line; a UTF-8 byte-order mark is skipped
  --encoding ENC      utf-8 or cp1251 (Windows-1251), for --text       (utf-8)
  --wrap HOW          width: break lines wider than the frame's title-safe measure;
                      N: break lines longer than N characters; lines: keep the
                      lines as written (a line wider than the measure sets the
                      whole text smaller)                  (width; lines with --size-pt)
  --align HOW         {words:text.align} (every line of a paragraph
                      but its last reaches both edges of the block)	({value:text.align})
  --language LANG     {words:text.language}: what the text's
                      Chinese, Japanese and Korean are read in, which chooses the
                      one face each run of them is drawn in (auto: from its
                      script: kana ja, Hangul ko, else Chinese)	(auto)

The look (defaults are the demo's):
  --size WxH          frame size in pixels, {range:frame.width} a side	({value:frame.width}x{value:frame.height})
                      (the demo's window, for videos too, made even where they
                      must be: 1920x1080 is full HD); .mp4, and .webm without
                      alpha, take even sides
  --pad-to-even       make an odd --size even in a video that takes only even sides,
                      drawing the last column or row twice, instead of refusing it
  --angle DEG         perspective angle, {range:crawl.angle} whole degrees	({value:crawl.angle})
  --picture FILE|none background picture, any image Qt reads, or a video (.mp4, .mov,
                      .webm, .mkv...) that plays with the export, read by ffmpeg;
                      none: transparent in PNG files and sequences, black in GIF and
                      video (a starfield drawn for the frame; the demo's picture,
                      stretched, with --size-pt)
  --picture-loop      a video as the picture starts again at its end (without it,
                      its last frame is held)
  --fit HOW           how the picture meets the frame: fill (covers it, proportions
                      kept, cropped), fit (all of it, proportions kept, --fit-color
                      around), stretch (to the frame's shape) or tile (at its size)
                                                          (fill; stretch with --size-pt)
  --fit-color COLOUR  around a picture that fits	({value:background.fitColor})
  --tile              the same as --fit tile
  --star-drift PCT    the drawn sky moves slowly up, PCT percent of the frame's
                      height a second, as one sky without a seam	(0)
  --font FILE|FAMILY  a font file, an installed family, or a family and a style
                      ("Noto Sans Bold"); a family that is not installed is drawn
                      in fontconfig's stand-in for it, where it has one (Arial: a
                      face with its metrics), said in a line
                                                        (Arial Black, else the bundled face)
  --font-weight W     the family's face nearest weight W, 100 to 950 (400 regular,
                      700 bold, 900 black)                 (the family's bold)
  --font-style S      normal or italic                                  (normal)
  --list-fonts        list the installed families that can draw the text, and stop
  --size-pt N         font size in points at 96 dpi, {range:crawl.sizePt}; given, the frame
                      follows the demo's own rules at every size: each line is
                      stretched across the crawl's width, as the demo draws it
                      (default: letters that keep their shape, sized by the
                      frame's width so that a text sets the same lines at every
                      size and shape)
  --outline PCT       an outline around every letter, PCT percent of the letters'
                      height wide, drawn in the plane with them	(0: none)
  --outline-color COLOUR  the outline's colour	({value:crawl.outlineColor})
  --shadow X,Y,BLUR   a drop shadow under the letters, in the plane: moved X right and
                      Y down, softened by BLUR, each in percent of the letters' height
                      (4,4,3 is a soft one close by)	(none)
  --shadow-across X, --shadow-down Y, --shadow-blur BLUR  the same one at a time
  --shadow-color COLOUR, --shadow-opacity PCT  its colour and strength
                                                                        ({value:crawl.shadowColor}, {value:crawl.shadowOpacity})
  --glow R            a soft light around the letters, in the plane, reaching R
                      percent of the letters' height (6 is a halo)	(0: none)
  --glow-color COLOUR, --glow-strength PCT  its colour and brightness, {range:crawl.glowStrength}
                                                                        (the text's colour, {value:crawl.glowStrength})
  --gradient COLOUR   the letters filled from --color to COLOUR	(one colour)
  --gradient-along height|depth  down each line (--color at its top), or from the
                      near lines (--color) to the far ones	({value:crawl.gradientAlong})
  --color COLOUR      text colour: a name (gold, white), #RGB or RRGGBB  (FFFF00, yellow)
  --speed PERCENT     rise per 30 ms tick in percent of the height,
                      {range:crawl.speed}	({value:crawl.speed})
  --horizon-fade on|off  lines fade out toward the horizon instead of vanishing at
                      full strength when they grow too thin     (on; off with --size-pt)
  --perspective HOW   curve: far lines crowd toward the horizon, as the demo
                      draws them; plane: a camera looking at a tilted plane,
                      far lines larger                                  (curve)

Time:
  --fps N|N/M         frames a second, {range:frame.fps}; 23.976, 29.97 and 59.94 are
                      24000/1001, 30000/1001 and 60000/1001; each frame's position
                      comes from its time, so a pass looks the same at every rate
                      (30 for video; GIFs and PNGs keep the demo's 30 ms frames)
  --duration SECONDS  make the whole export last that long by choosing the speed
                      (the speed chosen is printed)
  --hold SECONDS      keep the last frame with text this long before the end	({value:crawl.hold})
  --end-camera none|down|up  after the last line, the camera tilts down to a picture
                      rising into the frame, or up into the stars; the sky and the
                      plane move with it (counted in --duration)	({value:crawl.endCamera})
  --end-camera-seconds S, --end-camera-easing ease|linear|ease-in|ease-out  its length
                      and how it starts and stops	({value:crawl.endSeconds}, {value:crawl.endEasing})
  --end-picture FILE  what it tilts down to, filling the frame	(a planet, drawn)
  --fade-out SECONDS  fade the whole frame to black, and the sound with it, over the
                      last seconds	({value:crawl.fadeOut})

The opening (each part optional; times in seconds):
  --intro TEXT        a line (or lines) before the crawl, fading in and out on the
                      background
  --intro-file FILE   the intro's text from a UTF-8 file
  --intro-font F      a font file or family for it                       (the text's face)
  --intro-color COLOUR                                                   (4BD5EE, pale blue)
  --intro-size PCT    each line's height, in percent of the frame's	({value:intro.size})
  --intro-outline PCT, --intro-outline-color COLOUR  an outline around its letters,
                      as --outline draws the text's	(0: none; {value:intro.outlineColor})
  --intro-shadow X,Y,BLUR, --intro-glow R, --intro-gradient COLOUR  its own shadow,
                      glow and fill, as the text's (with -shadow-across, -shadow-down,
                      -shadow-blur, -shadow-color, -shadow-opacity, -glow-color and
                      -glow-strength after --intro)	(none)
  --intro-times IN,HOLD,OUT  its fade-in, hold and fade-out	({value:intro.fadeIn},{value:intro.hold},{value:intro.fadeOut})
  --title TEXT        a title that starts filling the frame and recedes toward the
                      horizon while the crawl begins (lines: put a newline in TEXT)
  --title-image FILE  the title as a picture (any image Qt reads) or an SVG drawing
  --title-font F      a font file or family for a title in words          (the text's face)
  --title-color COLOUR                                                   (the text's colour)
  --title-size PCT    its width at the start, in percent of the frame's	({value:title.size})
  --title-outline PCT, --title-outline-color COLOUR  an outline around its letters
                                                                        (0: none; {value:title.outlineColor})
  --title-shadow X,Y,BLUR, --title-glow R, --title-gradient COLOUR  its own shadow,
                      glow and fill, as the text's (with -shadow-across, -shadow-down,
                      -shadow-blur, -shadow-color, -shadow-opacity, -glow-color and
                      -glow-strength after --title)	(none)
  --title-seconds S   from full size to gone	({value:title.seconds})
  --title-hold S      kept at its full size this long first, the crawl waiting
                      below the frame (counted in --duration)	({value:title.hold})
  --heading TEXT      a line drawn larger above the text, moving with it; give it
                      once for each line (an episode line, a chapter name)
  --heading-font F    a font file or family for the headings              (the text's face)
  --heading-color COLOUR                                                 (the text's colour)
  --heading-scale X   the headings' letters against the text's, {range:headings.scale}	({value:headings.scale})
  --heading-outline PCT, --heading-outline-color COLOUR  an outline around their
                      letters, drawn in the plane	(0: none; {value:headings.outlineColor})
  With an intro, a duration counts it too: the crawl fills what the intro leaves.

Scene files (JSON; see docs/reference/scene-format.md in the sources):
  --heading-shadow X,Y,BLUR, --heading-glow R, --heading-gradient COLOUR  their own shadow,
                      glow and fill, as the text's (with -shadow-across, -shadow-down,
                      -shadow-blur, -shadow-color, -shadow-opacity, -glow-color and
                      -glow-strength after --heading)	(none)
  --save-scene FILE   write everything this run uses but where it goes; without
                      --out, only the scene is written
  --scene FILE        start from a scene; options given beside it replace the
                      scene's own

Sound (videos only):
  --audio FILE        a sound track for the video, copied where the container takes
                      its codec, else encoded to AAC (.mp4, .mov) or Opus (.webm)
  --audio-offset S    start the sound S seconds later (negative: cut its start)	({value:sound.offset})
  --audio-fade-in S   fade the sound in over its first S seconds	({value:sound.fadeIn})
  --audio-volume DB   its gain, {range:sound.volume} decibels	({value:sound.volume})
                      (--fade-out fades the sound out with the picture)
  --duration audio    make the export last as long as the sound (with its offset)

What to render (default: one whole pass, from the first tick up to the tick on
which no line is filled, as the demo's timer runs it):
  --position P        one frame with the text risen P percent, 0 up to where the pass ends
  --frame N           the Nth frame of the pass, as one frame
  --frames A:B        frames A to B of the pass, numbered as in the whole pass
                      (to split a long pass between jobs; see docs/user/renderer.md)
  --max-frames N      refuse a pass longer than N frames                (100000)
  --count-frames      print the number of frames in the pass, and stop

Where to:
  --out FILE.png      one frame: --position, --frame, or else the pass's busiest frame
                      (the most lines in view), whose position is printed
  --out DIR/          a numbered PNG sequence, frame-00001.png on
  --out FILE.gif      an animated GIF, 30 ms a frame, looping
  --gif-palette P     whole: one palette for the whole GIF, from frames across it, so
                      the background keeps its colours; frame: one per frame   (whole)
  --gif-dither D      none: each colour its palette's nearest (a smooth sky bands);
                      ordered: mixed by a fine regular pattern; diffusion: each
                      pixel's error spread onto those after it (Floyd-Steinberg)   (none)
  --out FILE.mp4      a video through ffmpeg, when ffmpeg is installed: H.264 in .mp4,
                      VP9 in .webm, ProRes in .mov; with --picture none, .webm and
                      .mov keep the transparency (VP9 with alpha, ProRes 4444)
  --quality Q         {words:frame.quality}: the video encoder's settings	({value:frame.quality})
  --threads N         work on N threads at once, 1 to 256: the drawing, the PNG
                      encoders and the video encoder's (default: one for each core
                      this run may use, under its CPU affinity and cgroup quota; fewer
                      where the memory for them is not there, with a note)
  --subtitles FILE    also write captions (.srt or .vtt) of the frames written: the
                      text's words as each line comes wholly into view, a caption
                      at a time, at most two lines of 42 characters each and at most
                      20 characters a second where the crawl allows it
  --force             replace an existing file, or the frames of an earlier sequence
                      in DIR/ (a folder holding anything else is never touched)
  --geometry          print each line's corners, warped height and fill, and the
                      result, as JSON on standard output
  --block WxH         with --geometry: the measured text block, instead of measuring
  --lines N           with --geometry: the number of lines, instead of splitting the text
  --progress          a line "progress DONE TOTAL" on standard error for each frame
                      written, for programs that run the renderer
  --strict            refuse a text with characters that no installed font has
                      (without it they are drawn as empty boxes, with a warning)
  --version           the version, and stop
  --help              this text

Output is written to a temporary file and renamed when complete: a failed or
interrupted run leaves nothing half-written, and nothing is overwritten without
--force. Errors: one line on standard error, exit code 2.
)");
}

// Works in two stages: the loop reads the arguments from left to right and stops at the first
// mistake, then the checks that involve several options run once all of them are known. Options
// about the scene go to SceneSettings, those about the run to the tables below. An error is
// returned as the string alternative of the result, and nothing is printed or opened here.
Result parseOptions(const std::vector<std::string>& arguments, const scene::Scene& base)
{
    RenderOptions o;
    o.scene = base;
    // Works on the copy inside the result, so base stays untouched and whatever the options change
    // is what the caller receives. The copy from base has to come first, or it would overwrite
    // those changes.
    SceneSettings settings(o.scene);
    Invocation& run = o.run;
    // Joins a variable and a check into one handler. The check sees the parsed number and returns
    // either a problem or nothing.
    auto number = [](auto& target, auto check) { return numberSetting(target, check); };
    // Landing places for the parsed numbers. The matching fields of run are optionals, which must
    // stay empty unless the option is given, so each check copies its number over only after
    // accepting it. The handlers hold references to these variables, which therefore have to live
    // as long as the table.
    float position = 0;
    int lines = 0, frame = 0, threads = 0;
    std::pair<int, int> block;
    // Options of the run that take a value. A handler returns nothing on success, or the problem
    // without the option's name, which the loop puts in front: "--frames" and "needs 1 <= A <= B,
    // got ..." become one sentence. Giving such an option twice simply stores again, so the last
    // one wins.
    const std::map<std::string, SettingHandler> withValue = {
        {"--gif-palette",
         [&](const std::string& v) -> std::optional<std::string> {
             if (v != "whole" && v != "frame")
                 return "expects whole or frame, got " + quoted(v);
             // The value is one of two words by now, so a single comparison settles it: whole
             // gives false, frame gives true.
             run.gifPalettePerFrame = v == "frame";
             return std::nullopt;
         }},
        {"--gif-dither",
         [&](const std::string& v) -> std::optional<std::string> {
             if (v != "none" && v != "ordered" && v != "diffusion")
                 return "expects none, ordered or diffusion, got " + quoted(v);
             // The last branch stands for none alone, because every other word was refused above.
             // A new kind of dither has to be added to both the test and this choice, or it would
             // silently become None.
             run.gifDither = v == "ordered" ? render::Dither::Ordered
                             : v == "diffusion" ? render::Dither::Diffusion
                                                : render::Dither::None;
             return std::nullopt;
         }},
        {"--position", number(position, [&](float v) -> std::optional<std::string> {
             // NaN compares false with everything, so v < 0 alone would let it through; isfinite
             // stops it and infinity. The upper end depends on the pass, which is not known while
             // options are being read, so it is only named in the message.
             if (!std::isfinite(v) || v < 0)
                 return "must be a number from 0 up to where the pass ends";
             run.position = v;
             return std::nullopt;
         })},
        {"--frame", number(frame, [&](int v) -> std::optional<std::string> {
             if (v < 1)
                 return "must be 1 or more";
             // Frames are counted from 1, as in the numbered files of a sequence, so 0 has been
             // refused and anyone using this as an index must subtract one.
             run.frame = v;
             return std::nullopt;
         })},
        {"--frames",
         [&](const std::string& v) -> std::optional<std::string> {
             const size_t colon = v.find(':');
             int first = 0, last = 0;
             // The colon has to be tested first. Without one, both substr calls would return the
             // whole text, since npos + 1 wraps to 0, and "7" would pass as 7:7.
             if (colon == std::string::npos || !parseNumber(v.substr(0, colon), first) ||
                 !parseNumber(v.substr(colon + 1), last))
                 return "expects A:B (frame numbers of the pass), got " + quoted(v);
             // These two tests together give 1 <= A <= B. 4:4 is accepted and means a single
             // frame; 0:4 and 5:4 are refused. Whether B lies within the pass is not tested here.
             if (first < 1 || last < first)
                 return "needs 1 <= A <= B, got " + quoted(v);
             run.frames = std::pair(first, last);
             return std::nullopt;
         }},
        {"--max-frames", number(run.maxFrames, [](int v) -> std::optional<std::string> {
             // Here the target is the field itself, as it has a default of 100000 and needs no
             // state for "not given". The check therefore has nothing to copy.
             if (v < 1)
                 return "must be at least 1";
             return std::nullopt;
         })},
        {"--threads", number(threads, [&](int v) -> std::optional<std::string> {
             // The message is built from the same constant as the test, so the two cannot drift
             // apart; the help writes its limit out by hand.
             if (v < 1 || v > kMostThreads)
                 return "must be from 1 to " + std::to_string(kMostThreads) + " (threads to work on at once)";
             run.threads = v;
             return std::nullopt;
         })},
        {"--out", [&](const std::string& v) { run.out = v; return std::optional<std::string>(); }},
        {"--subtitles",
         [&](const std::string& v) -> std::optional<std::string> {
             const auto dot = v.rfind('.');
             // Only what follows the last dot counts, so "film.en.SRT" gives "srt" after the
             // lowering below. A name without a dot gives an empty extension, which is refused
             // like any other wrong one.
             std::string extension = dot == std::string::npos ? "" : v.substr(dot + 1);
             // The cast is needed because tolower is undefined for negative values, which the
             // bytes of a non-ASCII name can be where char is signed.
             for (char& c : extension)
                 c = char(std::tolower(static_cast<unsigned char>(c)));
             if (extension != "srt" && extension != "vtt")
                 return "expects a name ending in .srt or .vtt, got " + quoted(v);
             // The name is stored as it was given; only the copy of its extension was lowered.
             run.subtitles = v;
             return std::nullopt;
         }},
        {"--scene", [&](const std::string& v) { run.sceneFile = v; return std::optional<std::string>(); }},
        {"--save-scene", [&](const std::string& v) { run.saveScene = sceneSavePath(v); return std::optional<std::string>(); }},
        {"--block",
         [&](const std::string& v) -> std::optional<std::string> {
             // The limit is 16777216, up to which a float holds every whole number exactly. That
             // matters because the two sides are stored as floats just below.
             if (auto problem = parseSize(v, block.first, block.second, 1 << 24))
                 return problem;
             run.block = std::pair(float(block.first), float(block.second));
             return std::nullopt;
         }},
        {"--lines", number(lines, [&](int v) -> std::optional<std::string> {
             if (v < 1)
                 return "must be 1 or more (the lines whose geometry is listed)";
             run.lines = v;
             return std::nullopt;
         })},
    };
    // Options of the run that stand alone. Each name points at its field, so a new flag needs only
    // an entry here and a bool in Invocation. The pointers lead into o, which must stay in place
    // while the loop runs.
    const std::map<std::string, bool*> flags = {{"--geometry", &run.geometry},       {"--force", &run.force},
                                                {"--list-fonts", &run.listFonts},     {"--version", &run.version},
                                                {"--count-frames", &run.countFrames}, {"--progress", &run.progressLines},
                                                {"--strict", &run.strict},            {"--pad-to-even", &run.padToEven}};
    for (size_t i = 0; i < arguments.size(); ++i) {
        // A copy, because the name is shortened when the value is written in the same argument.
        std::string name = arguments[i];
        std::optional<std::string> value;
        // Accepts --name=value for long options. The cut is at the first equals sign, so
        // --out=a=b.png gives the value "a=b.png". The value must be taken before the name is
        // shortened, as both come from the same string.
        if (const size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // Does not stop the loop: a mistake in a later argument is still reported instead of the
        // help.
        if (name == "--help" || name == "-h") {
            run.help = true;
            continue;
        }
        const auto flag = flags.find(name);
        // The run's own flags are looked up first, then the scene's. Both are handled before the
        // options with values, so a flag never takes the argument after it.
        if (flag != flags.end() || SceneSettings::isFlag(name)) {
            if (value)
                return name + " takes no value";
            // A flag can only be switched on here, so repeating it changes nothing.
            if (flag != flags.end())
                *flag->second = true;
            else
                settings.applyFlag(name);
            continue;
        }
        const auto handler = withValue.find(name);
        // Known to neither table nor scene settings. A bare file name ends here too, as there are
        // no positional arguments.
        if (handler == withValue.end() && !settings.takesValue(name))
            return "unknown option " + name + " (see --help)";
        // Tests whether a value was attached, not whether it has any characters: --out= passes an
        // empty text on and leaves the next argument alone.
        if (!value) {
            if (i + 1 >= arguments.size())
                return name + " needs a value (see --help)";
            // The next argument is taken whatever it looks like, so "--audio-offset -2" and
            // "--text -" work. The increment keeps the loop from reading it again as an option.
            value = arguments[++i];
        }
        // The run's table goes before the scene's settings, so a name present in both would be
        // handled by the table alone.
        if (auto problem = handler != withValue.end() ? handler->second(*value) : settings.apply(name, *value))
            return name + " " + *problem;
    }
    // Called once, after the last option and before the checks, so that neither depends on the
    // order in which the options were given.
    settings.settle();
    // These runs need no complete scene or output, so they leave before the checks that would
    // demand them. Counting frames is not among them: it depends on the scene, which still has to
    // pass.
    if (run.help || run.version || run.listFonts)
        return o;
    // Problems found in the scene pass through namedSettings to be worded for the command line.
    // Those from the loop above do not need it, as they already begin with the option.
    if (auto problem = settings.checkParts())
        return scene::namedSettings(*problem, scene::Naming::Options);
    // Asks whether a position was given, not what it is, so --position 0 satisfies it.
    if (run.geometry && !run.position)
        return "--geometry needs --position";
    // Told whether this is a geometry run, so it must come after the loop has read every flag.
    if (auto problem = settings.check(run.geometry))
        return scene::namedSettings(*problem, scene::Naming::Options);
    // Each option given counts as one, so --frame 3 beside --frames 1:9 makes 2 and is refused.
    // None at all is fine and leaves the choice to the default.
    if (int(run.position.has_value()) + int(run.frame.has_value()) + int(run.frames.has_value()) > 1)
        return "--position, --frame and --frames each choose the frames: give one of them";
    // Saving a scene is enough to do by itself, as are geometry and counting. An empty --out
    // counts as none.
    if (!run.geometry && !run.countFrames && run.out.empty() && !run.saveScene)
        return "nothing to do: give --out FILE, --save-scene FILE or --geometry (see --help)";
    // Refused instead of ignored, since without --geometry these two would have no effect and the
    // user would not learn why.
    if (!run.geometry && (run.block || run.lines))
        return "--block and --lines go with --geometry";
    return o;
}

} // namespace render
