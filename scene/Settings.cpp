// The table of settings: one row for each setting a scene has.
#include "scene/Settings.h"

#include "scene/Presets.h"

#include "scene/Timeline.h"

#include <algorithm>
#include <deque>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace scene {

namespace {

using T = SettingType;

// The decimal a number stands for (its shortest form), as precise as the command line
// takes it written: 0.3 is 0.3 whether typed, read from a scene or set by a host.
long double shortestDecimal(double value)
{
    // The shortest form of a double takes at most 24 characters, so to_chars cannot run out of
    // room here and its error code is not looked at.
    char text[40];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    // Starting from `value` gives a fallback if nothing is parsed. Parsing the text is what adds
    // precision: the double nearest 0.3 is slightly below it, and widening it would keep that
    // error, while reading "0.3" again gives the long double nearest to 0.3.
    long double precise = value;
    std::from_chars(text, end, precise);
    return precise;
}

// Turns a string member into a table value where an empty string means the setting was left out,
// so it reads as no value and not as a value that is empty.
SettingValue optionalText(const std::string& text)
{
    return text.empty() ? SettingValue() : SettingValue(text);
}

// Tests whether a value is present, not what it is, so an optional holding 0 still reads as the
// number 0. Whatever the optional holds is converted to double, the one number type the table
// works in.
template <class Optional>
SettingValue optionalNumber(const Optional& value)
{
    return value ? SettingValue(double(*value)) : SettingValue();
}

// Columns of the table: type, range (low, high, open below), step, decimals, unit, unit
// in words, label, help, value, and for numbers and switches how one is set.
const Setting kSettings[] = {
    {"frame", "width", nullptr, T::Whole, {1, double(kMaxSidePx)}, 1, 0, " px", "pixels", "Width",
     "the frame's width in pixels (set with --size)",
     [](const Scene& o) { return SettingValue(double(o.width)); }, [](Scene& o, double v) { o.width = int(v); }},
    {"frame", "height", nullptr, T::Whole, {1, double(kMaxSidePx)}, 1, 0, " px", "pixels", "Height",
     "the frame's height in pixels (set with --size)",
     [](const Scene& o) { return SettingValue(double(o.height)); }, [](Scene& o, double v) { o.height = int(v); }},
    {"frame", "fps", "--fps", T::Number, {kMinFps, kMaxFps}, 1, 3, " fps", "frames a second", "Frame rate",
     "frames a second, or N/M (29.97 is 30000/1001); left out: 30 for video, the demo's 30 ms frames otherwise",
     [](const Scene& o) { return optionalNumber(o.fps); }, [](Scene& o, double v) { o.fps = standardFrameRate(v); }},
    {"frame", "quality", "--quality", T::Choice, {}, 0, 0, "", "", "Quality",
     "draft, good or best: the video encoder's settings",
     [](const Scene& o) { return SettingValue(std::string(qualityWord(o.quality))); }, nullptr, nullptr,
     "draft good best", [](Scene& o, size_t word) { o.quality = Quality(word); }},
    {"frame", "preset", "--preset", T::Choice, {}, 0, 0, "", "", "Made for",
     "where the opening goes: its size, rate and quality where not given, its longest length and the zones its interface covers",
     [](const Scene& o) { return o.preset.empty() ? SettingValue() : SettingValue(o.preset); }, nullptr, nullptr,
     presetWords(), [](Scene& o, size_t word) { o.preset = presets()[word].name; }},
    {"frame", "cutToPreset", "--cut-to-preset", T::Flag, {}, 0, 0, "", "", "Cut to its length",
     "an opening longer than its preset takes is cut at the preset's longest, with a note (without it, refused)",
     [](const Scene& o) { return SettingValue(o.cutToPreset); }, nullptr, [](Scene& o, bool on) { o.cutToPreset = on; }},
    {"text", "wrap", "--wrap", T::Whole, {0, double(kMaxWrapColumns)}, 1, 0, " characters", "", "Break lines",
     "width (broken to the frame's title-safe width), lines (as written, also 0), or a number of characters; left out: width, or as written with the demo's rules",
     [](const Scene& o) {
         // A count above 0 is given as a number. At 0 the count says nothing about how lines
         // break, so `linesAsWritten` decides between the two words.
         return o.wrapColumns > 0 ? SettingValue(double(o.wrapColumns))
                                  : SettingValue(std::string(o.linesAsWritten ? "lines" : "width"));
     },
     [](Scene& o, double v) {
         // Dropping the fraction loses nothing for a number that passed checkNumber, since the row
         // is Whole.
         o.wrapColumns = int(v);
         // Keeps the two members in step: 40 gives 40 columns and clears the flag, 0 gives no
         // columns and sets it, which the row then reads back as "lines". No number leads to
         // "width"; that word has to be set another way.
         o.linesAsWritten = v == 0;
     },
     nullptr, "width lines"},
    {"text", "align", "--align", T::Choice, {}, 0, 0, "", "", "Alignment", "center, left, right or justify",
     [](const Scene& o) { return SettingValue(std::string(alignWord(o.align))); }, nullptr, nullptr,
     "center|centre left right justify", [](Scene& o, size_t word) {
         // One entry for each word of the row, in the order of "center|centre left right justify".
         // Both spellings of the first word share index 0, so there are four entries and not five.
         // The array keeps this row independent of how LineAlign numbers its values; a word added
         // to the row needs its entry here.
         constexpr crawl::LineAlign kInOrder[] = {crawl::LineAlign::Center, crawl::LineAlign::Left,
                                                  crawl::LineAlign::Right, crawl::LineAlign::Justify};
         // The index is not checked, so it must be one that choiceIndex found for this row, 0 to
         // 3.
         o.align = kInOrder[word];
     }},
    {"text", "language", "--language", T::Choice, {}, 0, 0, "", "", "Language",
     "what its Chinese, Japanese and Korean are read in, which chooses the one face each run of them is drawn in: "
     "zh-hans, zh-hant, zh-hk, ja or ko; left out: auto, told from the script (kana: ja, Hangul: ko, else by its Han characters)",
     [](const Scene& o) {
         // Auto reads as no value, although "auto" is a word the row accepts (index 0): choosing
         // it is the same as leaving the setting out. The setter casts the index straight to
         // TextLanguage, so the row's words must stay in the order of that enum.
         return o.language == TextLanguage::Auto ? SettingValue() : SettingValue(std::string(languageWord(o.language)));
     },
     nullptr, nullptr, "auto zh-hans|zh|zh-cn|zh-sg zh-hant|zh-tw zh-hk|zh-mo ja ko",
     [](Scene& o, size_t word) { o.language = TextLanguage(word); }},
    {"text", "letterSpacing", "--letter-spacing", T::Number, {kMinLetterSpacingPct, kMaxLetterSpacingPct}, 1, 1,
     " % of the letters", "percent of the letters' height", "Letter spacing",
     "room added after each letter, in percent of the letters' height (negative: closer)",
     [](const Scene& o) { return SettingValue(o.letterSpacingPct); }, [](Scene& o, double v) { o.letterSpacingPct = v; }},
    {"text", "lineSpacing", "--line-spacing", T::Number, {kMinLineSpacing, kMaxLineSpacing}, 0.05, 2, " × the face's",
     "times the face's own line height", "Line spacing", "each line's height, in the face's own line heights",
     [](const Scene& o) { return SettingValue(o.lineSpacing); }, [](Scene& o, double v) { o.lineSpacing = v; }},
    {"crawl", "font", "--font", T::Font, {}, 0, 0, "", "", "Font", "a font file, an installed family, or a family and a style (Noto Sans Bold); left out: Arial Black, else the bundled face",
     [](const Scene& o) { return o.fontGiven ? SettingValue(o.font) : SettingValue(); }, nullptr},
    {"crawl", "fontWeight", "--font-weight", T::Whole, {double(kMinFontWeight), double(kMaxFontWeight)}, 100, 0, "", "",
     "Weight", "the face's weight, 100 (thin) to 950 (extra black), 400 regular, 700 bold; left out: the family's bold",
     [](const Scene& o) { return optionalNumber(o.fontWeight); }, [](Scene& o, double v) { o.fontWeight = int(v); }},
    {"crawl", "fontStyle", "--font-style", T::Choice, {}, 0, 0, "", "", "Style", "normal or italic",
     [](const Scene& o) { return SettingValue(std::string(o.fontItalic ? "italic" : "normal")); }, nullptr, nullptr,
     "normal italic|oblique", [](Scene& o, size_t word) { o.fontItalic = word == 1; }},
    {"crawl", "sizePt", "--size-pt", T::Whole, {1, double(kMaxSizePt)}, 1, 0, " pt", "", "Size",
     "font size in points at 96 dpi, with the demo's rules (lines stretched across the crawl); left out: letters that keep their shape, sized by the frame's width",
     [](const Scene& o) { return optionalNumber(o.sizePt); }, [](Scene& o, double v) { o.sizePt = int(v); }},
    {"crawl", "color", "--color", T::Color, {}, 0, 0, "", "", "Colour", "the text's colour",
     [](const Scene& o) { return SettingValue(colorWord(o.colorRgb)); }, nullptr},
    {"crawl", "outline", "--outline", T::Number, {0, kMaxOutlinePct}, 1, 1, " % of the letters", "percent of the letters' height",
     "Outline", "an outline around every letter, drawn in the plane with it, this wide in percent of the letters' height (0: none)",
     [](const Scene& o) { return SettingValue(o.outlinePct); }, [](Scene& o, double v) { o.outlinePct = v; }},
    {"crawl", "outlineColor", "--outline-color", T::Color, {}, 0, 0, "", "", "Outline colour", "the outline's colour",
     [](const Scene& o) { return SettingValue(colorWord(o.outlineRgb)); }, nullptr},
    {"crawl", "shadowX", "--shadow-across", T::Number, {-kMaxShadowPct, kMaxShadowPct}, 1, 1, " % of the letters",
     "percent of the letters' height", "Shadow across", "the shadow's offset to the right (or with --shadow)",
     [](const Scene& o) { return SettingValue(o.shadowXPct); }, [](Scene& o, double v) { o.shadowXPct = v; }},
    {"crawl", "shadowY", "--shadow-down", T::Number, {-kMaxShadowPct, kMaxShadowPct}, 1, 1, " % of the letters",
     "percent of the letters' height", "Shadow down", "the shadow's offset downward (or with --shadow)",
     [](const Scene& o) { return SettingValue(o.shadowYPct); }, [](Scene& o, double v) { o.shadowYPct = v; }},
    {"crawl", "shadowBlur", "--shadow-blur", T::Number, {0, kMaxShadowPct}, 1, 1, " % of the letters",
     "percent of the letters' height", "Shadow blur", "how soft the shadow's edge is (or with --shadow)",
     [](const Scene& o) { return SettingValue(o.shadowBlurPct); }, [](Scene& o, double v) { o.shadowBlurPct = v; }},
    {"crawl", "shadowColor", "--shadow-color", T::Color, {}, 0, 0, "", "", "Shadow colour", "the shadow's colour",
     [](const Scene& o) { return SettingValue(colorWord(o.shadowRgb)); }, nullptr},
    {"crawl", "shadowOpacity", "--shadow-opacity", T::Number, {0, 100}, 5, 0, " %", "percent", "Shadow strength",
     "how dark the shadow is, in percent of its colour",
     [](const Scene& o) { return SettingValue(o.shadowOpacityPct); }, [](Scene& o, double v) { o.shadowOpacityPct = v; }},
    {"crawl", "glow", "--glow", T::Number, {0, kMaxGlowPct}, 1, 1, " % of the letters", "percent of the letters' height",
     "Glow", "a soft light around the letters, drawn in the plane, reaching this far in percent of their height (0: none)",
     [](const Scene& o) { return SettingValue(o.glowPct); }, [](Scene& o, double v) { o.glowPct = v; }},
    {"crawl", "glowColor", "--glow-color", T::Color, {}, 0, 0, "", "", "Glow colour", "the glow's colour; left out: the text's",
     [](const Scene& o) { return o.glowRgb ? SettingValue(colorWord(*o.glowRgb)) : SettingValue(); }, nullptr},
    {"crawl", "glowStrength", "--glow-strength", T::Number, {0, kMaxGlowStrengthPct}, 10, 0, " %", "percent",
     "Glow strength", "how bright the glow is, in percent (above 100: brighter near the letters)",
     [](const Scene& o) { return SettingValue(o.glowStrengthPct); }, [](Scene& o, double v) { o.glowStrengthPct = v; }},
    {"crawl", "gradient", "--gradient", T::Color, {}, 0, 0, "", "", "Gradient to",
     "the letters filled from the text's colour to this one (down each line, or near to far); left out: one colour",
     [](const Scene& o) { return o.gradientRgb ? SettingValue(colorWord(*o.gradientRgb)) : SettingValue(); }, nullptr},
    {"crawl", "gradientAlong", "--gradient-along", T::Choice, {}, 0, 0, "", "", "Gradient along",
     "height (the text's colour at each line's top, the gradient's at its foot) or depth (the near lines in the text's colour, the far in the gradient's)",
     [](const Scene& o) { return SettingValue(std::string(o.gradientAlong == FillGradient::Depth ? "depth" : "height")); },
     nullptr, nullptr, "height depth", [](Scene& o, size_t word) { o.gradientAlong = FillGradient(word); }},
    {"crawl", "angle", "--angle", T::Whole, {double(kMinAngleDeg), double(kMaxAngleDeg)}, 1, 0, "°", "degrees", "Angle", "the perspective's angle",
     [](const Scene& o) { return SettingValue(double(o.angleDeg)); }, [](Scene& o, double v) { o.angleDeg = int(v); }},
    {"crawl", "horizonFade", "--horizon-fade", T::Switch, {}, 0, 0, "", "", "Horizon fade",
     "lines fade out toward the horizon; left out: they do, unless the demo's rules are asked for",
     [](const Scene& o) { return o.horizonFade ? SettingValue(*o.horizonFade) : SettingValue(); }, nullptr,
     [](Scene& o, bool on) { o.horizonFade = on; }},
    {"crawl", "perspective", "--perspective", T::Choice, {}, 0, 0, "", "", "Perspective",
     "curve (far lines crowd toward the horizon) or plane (a camera over a tilted plane)",
     [](const Scene& o) {
         // An unset perspective must not read as "curve": it is reported as no value, so that a
         // scene which leaves the choice open differs from one that asks for the curve.
         return o.perspective ? SettingValue(std::string(*o.perspective == crawl::Perspective::Plane ? "plane" : "curve"))
                              : SettingValue();
     },
     nullptr, nullptr, "curve plane",
     [](Scene& o, size_t word) { o.perspective = word == 1 ? crawl::Perspective::Plane : crawl::Perspective::Curve; }},
    {"crawl", "speed", "--speed", T::Number, {0, double(kMaxSpeedPct), true}, 0.05, 3, " % per 30 ms", "percent of the height per tick",
     "Speed", "rise per 30 ms tick in percent of the height",
     [](const Scene& o) { return SettingValue(double(o.speedPct)); },
     [](Scene& o, double v) { o.speedPct = shortestDecimal(v); }},
    {"crawl", "duration", "--duration", T::Number, {0, kMaxSeconds, true}, 1, 2, " s", "seconds", "Duration",
     "how long the whole export lasts, which chooses the speed; or audio",
     [](const Scene& o) {
         // The sound comes first: while the flag is set, the row reads "audio" whatever number
         // `duration` still holds.
         return o.durationFromSound ? SettingValue(std::string("audio")) : optionalNumber(o.duration);
     },
     [](Scene& o, double v) {
         // A number replaces a duration taken from the sound. Both members have to change, because
         // the row's value looks at the flag first and would go on reading "audio" if it stayed
         // set.
         o.duration = v;
         o.durationFromSound = false;
     },
     nullptr, "audio"},
    {"crawl", "hold", "--hold", T::Number, {0, kMaxSeconds}, 0.5, 2, " s", "seconds", "Hold at the end",
     "keep the last frame with text this long before the end",
     [](const Scene& o) { return SettingValue(o.holdSeconds); }, [](Scene& o, double v) { o.holdSeconds = v; }},
    {"crawl", "endCamera", "--end-camera", T::Choice, {}, 0, 0, "", "", "Camera at the end",
     "after the last line, the camera tilts down to a picture rising into the frame (--end-picture; a planet) or up into the stars",
     [](const Scene& o) { return SettingValue(std::string(o.endCamera == EndCamera::Down ? "down" : o.endCamera == EndCamera::Up ? "up" : "none")); },
     nullptr, nullptr, "none down up", [](Scene& o, size_t word) { o.endCamera = EndCamera(word); }},
    {"crawl", "endSeconds", "--end-camera-seconds", T::Number, {0.1, 60}, 0.5, 2, " s", "seconds", "Camera moves for",
     "how long the camera's move at the end takes",
     [](const Scene& o) { return SettingValue(o.endSeconds); }, [](Scene& o, double v) { o.endSeconds = v; }},
    {"crawl", "endEasing", "--end-camera-easing", T::Choice, {}, 0, 0, "", "", "Camera easing",
     "ease (slow at both ends), linear, ease-in (slow at the start) or ease-out (slow at the end)",
     [](const Scene& o) {
         // Indexed by the enum's number, while the setter below casts a word's index back to
         // Easing. This array, the row's list of words and the enum must therefore keep the same
         // order, or a value would be read back as another one.
         const char* words[] = {"ease", "linear", "ease-in", "ease-out"};
         return SettingValue(std::string(words[size_t(o.endEasing)]));
     },
     nullptr, nullptr, "ease linear ease-in ease-out", [](Scene& o, size_t word) { o.endEasing = Easing(word); }},
    {"crawl", "endPicture", "--end-picture", T::File, {}, 0, 0, "", "", "Tilts down to",
     "the picture the camera tilts down to (any image Qt reads); left out: a planet drawn for the frame",
     [](const Scene& o) { return o.endPictureFile ? SettingValue(*o.endPictureFile) : SettingValue(); }, nullptr},
    {"crawl", "fadeOut", "--fade-out", T::Number, {0, kMaxSeconds}, 0.5, 2, " s", "seconds", "Fade to black",
     "fade the whole frame to black, and the sound with it, over the last seconds",
     [](const Scene& o) { return SettingValue(o.fadeOutSeconds); }, [](Scene& o, double v) { o.fadeOutSeconds = v; }},
    {"background", "picture", "--picture", T::File, {}, 0, 0, "", "", "Picture",
     "a picture file, or none (transparent); left out: a starfield drawn for the frame (the demo's picture where it is stretched or tiled)",
     [](const Scene& o) {
         // Three states in order of precedence: "none" wins even if a file is still stored, then
         // the file's name, and no value when neither was given.
         return o.noPicture ? SettingValue(std::string("none")) : o.pictureFile ? SettingValue(*o.pictureFile) : SettingValue();
     },
     nullptr},
    {"background", "fit", "--fit", T::Choice, {}, 0, 0, "", "", "Fit",
     "fill (cover the frame, cropped), fit (all of it, --fit-color around), stretch (to the frame's shape) or tile; left out: fill, or stretch with the demo's rules",
     [](const Scene& o) { return o.fit ? SettingValue(std::string(fitWord(*o.fit))) : SettingValue(); }, nullptr,
     nullptr, "fill fit stretch tile", [](Scene& o, size_t word) { o.fit = PictureFit(word); }},
    {"background", "fitColor", "--fit-color", T::Color, {}, 0, 0, "", "", "Around it",
     "the colour around a picture that fits", [](const Scene& o) { return SettingValue(colorWord(o.fitRgb)); },
     nullptr},
    {"background", "tile", "--tile", T::Flag, {}, 0, 0, "", "", "Tile at its size",
     "tile the picture at its size (--fit tile)",
     [](const Scene& o) { return SettingValue(o.fit == PictureFit::Tile); }, nullptr,
     [](Scene& o, bool on) {
         // On replaces whatever fit was chosen. Off undoes tiling alone: with the fit at Stretch,
         // switching tile off leaves Stretch in place, while a fit of Tile becomes unset again and
         // pictureFitOf picks the default. A plain reset would lose a fit that was set on its own.
         if (on)
             o.fit = PictureFit::Tile;
         else if (o.fit == PictureFit::Tile)
             o.fit.reset();
     }},
    {"background", "loop", "--picture-loop", T::Flag, {}, 0, 0, "", "", "Loop the video",
     "a video as the picture starts again at its end (without it, its last frame is held)",
     [](const Scene& o) { return SettingValue(o.pictureLoop); }, nullptr, [](Scene& o, bool on) { o.pictureLoop = on; }},
    {"background", "drift", "--star-drift", T::Number, {0, kMaxStarDriftPct}, 0.5, 1, " % a second",
     "percent of the frame's height a second", "Star drift",
     "the drawn sky moves slowly up, this much of the frame's height a second (0: it stays)",
     [](const Scene& o) { return SettingValue(o.starDriftPct); }, [](Scene& o, double v) { o.starDriftPct = v; }},
    {"sound", "file", "--audio", T::File, {}, 0, 0, "", "", "File", "a sound track for the video",
     [](const Scene& o) { return o.audio ? SettingValue(*o.audio) : SettingValue(); }, nullptr},
    {"sound", "offset", "--audio-offset", T::Number, {-kMaxSeconds, kMaxSeconds}, 0.1, 2, " s", "seconds",
     "Starts after", "start the sound that much later (negative: cut its start)",
     [](const Scene& o) { return SettingValue(o.audioOffsetSeconds); },
     [](Scene& o, double v) { o.audioOffsetSeconds = v; }},
    {"sound", "fadeIn", "--audio-fade-in", T::Number, {0, kMaxSeconds}, 0.5, 2, " s", "seconds", "Fade in",
     "fade the sound in over its first seconds (it fades out with the picture, over --fade-out)",
     [](const Scene& o) { return SettingValue(o.audioFadeInSeconds); },
     [](Scene& o, double v) { o.audioFadeInSeconds = v; }},
    {"sound", "volume", "--audio-volume", T::Number, {kMinVolumeDb, kMaxVolumeDb}, 1, 1, " dB", "decibels", "Volume",
     "make the sound louder (above 0) or quieter (below 0)",
     [](const Scene& o) { return SettingValue(o.audioVolumeDb); }, [](Scene& o, double v) { o.audioVolumeDb = v; }},
    {"intro", "text", "--intro", T::Text, {}, 0, 0, "", "", "Text", "a line or lines before the crawl",
     [](const Scene& o) { return optionalText(o.intro.text); }, nullptr},
    {"intro", "font", "--intro-font", T::Font, {}, 0, 0, "", "", "Font", "a font file or family for the intro; left out: the text's face",
     [](const Scene& o) { return optionalText(o.intro.font.family); }, nullptr},
    {"intro", "color", "--intro-color", T::Color, {}, 0, 0, "", "", "Colour", "the intro's colour",
     [](const Scene& o) { return SettingValue(colorWord(o.intro.font.rgb)); }, nullptr},
    {"intro", "outline", "--intro-outline", T::Number, {0, kMaxOutlinePct}, 1, 1, " % of the letters",
     "percent of the letters' height", "Outline", "an outline around the intro's letters, this wide in percent of their height (0: none)",
     [](const Scene& o) { return SettingValue(o.intro.font.outlinePct); }, [](Scene& o, double v) { o.intro.font.outlinePct = v; }},
    {"intro", "outlineColor", "--intro-outline-color", T::Color, {}, 0, 0, "", "", "Outline colour", "the colour of the intro's outline",
     [](const Scene& o) { return SettingValue(colorWord(o.intro.font.outlineRgb)); }, nullptr},
    {"intro", "size", "--intro-size", T::Number, {0.5, 50}, 0.5, 1, " % of the height", "percent of the frame's height",
     "Size", "each of the intro's lines, in percent of the frame's height",
     [](const Scene& o) { return SettingValue(o.intro.sizePct); }, [](Scene& o, double v) { o.intro.sizePct = v; }},
    {"intro", "fadeIn", nullptr, T::Number, {0, kMaxSeconds}, 0.5, 2, " s", "seconds", "Fade in",
     "the intro's fade-in (set with --intro-times)",
     [](const Scene& o) { return SettingValue(o.intro.fadeInSeconds); },
     [](Scene& o, double v) { o.intro.fadeInSeconds = v; }},
    {"intro", "hold", nullptr, T::Number, {0, kMaxSeconds}, 0.5, 2, " s", "seconds", "Hold",
     "how long the intro stays (set with --intro-times)",
     [](const Scene& o) { return SettingValue(o.intro.holdSeconds); },
     [](Scene& o, double v) { o.intro.holdSeconds = v; }},
    {"intro", "fadeOut", nullptr, T::Number, {0, kMaxSeconds}, 0.5, 2, " s", "seconds", "Fade out",
     "the intro's fade-out (set with --intro-times)",
     [](const Scene& o) { return SettingValue(o.intro.fadeOutSeconds); },
     [](Scene& o, double v) { o.intro.fadeOutSeconds = v; }},
    {"title", "text", "--title", T::Text, {}, 0, 0, "", "", "Words", "a title that recedes as the crawl begins",
     [](const Scene& o) { return optionalText(o.title.text); }, nullptr},
    {"title", "image", "--title-image", T::File, {}, 0, 0, "", "", "Or a picture", "the title as a picture or drawing",
     [](const Scene& o) { return optionalText(o.title.imageFile); }, nullptr},
    {"title", "font", "--title-font", T::Font, {}, 0, 0, "", "", "Font", "a font file or family for the title; left out: the text's face",
     [](const Scene& o) { return optionalText(o.title.font.family); }, nullptr},
    {"title", "color", "--title-color", T::Color, {}, 0, 0, "", "", "Colour", "the title's colour; left out: the text's",
     [](const Scene& o) { return o.titleRgb ? SettingValue(colorWord(*o.titleRgb)) : SettingValue(); }, nullptr},
    {"title", "outline", "--title-outline", T::Number, {0, kMaxOutlinePct}, 1, 1, " % of the letters",
     "percent of the letters' height", "Outline", "an outline around the title's letters, this wide in percent of their height (0: none)",
     [](const Scene& o) { return SettingValue(o.title.font.outlinePct); }, [](Scene& o, double v) { o.title.font.outlinePct = v; }},
    {"title", "outlineColor", "--title-outline-color", T::Color, {}, 0, 0, "", "", "Outline colour", "the colour of the title's outline",
     [](const Scene& o) { return SettingValue(colorWord(o.title.font.outlineRgb)); }, nullptr},
    {"title", "size", "--title-size", T::Number, {1, 100}, 1, 1, " % of the frame", "percent of the frame",
     "Starts at", "the title's width at the start, in percent of the frame's",
     [](const Scene& o) { return SettingValue(o.title.startPct); }, [](Scene& o, double v) { o.title.startPct = v; }},
    {"title", "seconds", "--title-seconds", T::Number, {0.1, kMaxSeconds}, 0.5, 2, " s", "seconds", "Recedes for",
     "from full size to gone",
     [](const Scene& o) { return SettingValue(o.title.seconds); }, [](Scene& o, double v) { o.title.seconds = v; }},
    {"title", "hold", "--title-hold", T::Number, {0, kMaxSeconds}, 0.5, 2, " s", "seconds", "Held for",
     "at its starting size before it recedes, the crawl waiting",
     [](const Scene& o) { return SettingValue(o.title.holdSeconds); }, [](Scene& o, double v) { o.title.holdSeconds = v; }},
    {"headings", "lines", "--heading", T::Lines, {}, 0, 0, "", "", "Lines", "lines drawn larger above the text",
     [](const Scene& o) { return SettingValue(o.headings.lines); }, nullptr},
    {"headings", "font", "--heading-font", T::Font, {}, 0, 0, "", "", "Font", "a font file or family for the headings; left out: the text's face",
     [](const Scene& o) { return optionalText(o.headings.font.family); }, nullptr},
    {"headings", "color", "--heading-color", T::Color, {}, 0, 0, "", "", "Colour", "the headings' colour; left out: the text's",
     [](const Scene& o) { return o.headingRgb ? SettingValue(colorWord(*o.headingRgb)) : SettingValue(); }, nullptr},
    {"headings", "outline", "--heading-outline", T::Number, {0, kMaxOutlinePct}, 1, 1, " % of the letters",
     "percent of the letters' height", "Outline", "an outline around the headings' letters, this wide in percent of their height (0: none)",
     [](const Scene& o) { return SettingValue(o.headings.font.outlinePct); }, [](Scene& o, double v) { o.headings.font.outlinePct = v; }},
    {"headings", "outlineColor", "--heading-outline-color", T::Color, {}, 0, 0, "", "", "Outline colour", "the colour of the headings' outline",
     [](const Scene& o) { return SettingValue(colorWord(o.headings.font.outlineRgb)); }, nullptr},
    {"headings", "scale", "--heading-scale", T::Number, {0.25, 8}, 0.05, 2, " × the text", "times the text's size",
     "Size", "the headings' letters against the text's",
     [](const Scene& o) { return SettingValue(o.headings.scale); }, [](Scene& o, double v) { o.headings.scale = v; }},
};

} // namespace

// Writes a colour as "#RRGGBB" in capitals, the form in which the table's colour rows give their
// values. Two equal colours thus give equal text, which firstDifference relies on when it compares
// scenes.
std::string colorWord(uint32_t rgb)
{
    // Exactly enough for "#", six digits and the closing null.
    char text[8];
    // The mask drops the top byte, which would otherwise give eight digits and be cut by the
    // buffer: 0xFF00AB12 becomes "#00AB12". The width of 6 keeps leading zeros, so 0xFF is
    // "#0000FF".
    std::snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFFu);
    return text;
}

// The words are the first spellings in the align row, so what this returns is found again by
// choiceIndex.
const char* alignWord(crawl::LineAlign align)
{
    switch (align) {
    case crawl::LineAlign::Left:
        return "left";
    case crawl::LineAlign::Right:
        return "right";
    case crawl::LineAlign::Justify:
        return "justify";
    // Center leaves the switch for the return below, which also answers for a value outside the
    // enum. With no default label, a compiler can warn when an enumerator is added and not handled
    // here.
    case crawl::LineAlign::Center:
        break;
    }
    return "center";
}

// The words must match those of the quality row, "draft good best". That row's setter casts a
// word's index to Quality, so the enum has to number its values in the same order, although this
// function does not depend on it.
const char* qualityWord(Quality quality)
{
    switch (quality) {
    case Quality::Draft:
        return "draft";
    case Quality::Best:
        return "best";
    case Quality::Good:
        // Good shares the final return with any value that is not one of the three.
        break;
    }
    return "good";
}

// `fit` must be one of the four named values, since it indexes the array unchecked. The order is
// that of the fit row's words, "fill fit stretch tile", whose setter casts the index back to
// PictureFit: index 2 is "stretch" both ways.
const char* fitWord(PictureFit fit)
{
    constexpr const char* kWords[] = {"fill", "fit", "stretch", "tile"};
    return kWords[size_t(fit)];
}

namespace {

// Each language's word in scene files and options, and its name in fontconfig.
struct LanguageNames {
    // What namesOf searches by, so each language needs one entry and a second one would not be
    // reached.
    TextLanguage language;
    // Must be the first or another spelling in the language row, or a value read from a scene
    // could not be set again from its own word.
    const char* word;
    // Differs from `word` where the scene's word names a script and fontconfig's a territory:
    // "zh-hans" goes with "zh-cn", "zh-hant" with "zh-tw".
    const char* fontconfig;
};
// Auto has to stay first, as namesOf falls back on entry 0. The order of the others is free,
// because they are found by comparing and not by index.
constexpr LanguageNames kLanguages[] = {
    {TextLanguage::Auto, "auto", ""},          {TextLanguage::ChineseSimplified, "zh-hans", "zh-cn"},
    {TextLanguage::ChineseTraditional, "zh-hant", "zh-tw"}, {TextLanguage::ChineseHongKong, "zh-hk", "zh-hk"},
    {TextLanguage::Japanese, "ja", "ja"},      {TextLanguage::Korean, "ko", "ko"},
};

// Returns a reference into the constant array, so the pointers that languageWord and
// fontconfigLanguage hand out stay valid for the whole run.
const LanguageNames& namesOf(TextLanguage language)
{
    for (const LanguageNames& names : kLanguages)
        if (names.language == language)
            return names;
    // Reached for a value with no entry, such as a language added to the enum and not yet to the
    // array; it is then treated as Auto.
    return kLanguages[0];
}

} // namespace

const char* languageWord(TextLanguage language)
{
    return namesOf(language).word;
}

const char* fontconfigLanguage(TextLanguage language)
{
    return namesOf(language).fontconfig;
}

// Works on its own copy, so the caller's scene is untouched. Two members move together: the format
// version and the caption timing that goes with it (Band before version 2, see defaultsOfVersion).
// Everything else stays as `scene` has it, including the fit, which the older defaults also set
// differently.
Scene withRulesOf(Scene scene, const Scene& version)
{
    scene.formatVersion = version.formatVersion;
    scene.captionTiming = version.captionTiming;
    return scene;
}

// True when the background is left to the drawn starfield. An empty scene qualifies; naming a
// picture, asking for none, or giving a size in points each rules it out, as does a fit of Stretch
// or Tile.
bool drawsSky(const Scene& scene)
{
    // The resolved fit is needed here and not `scene.fit`, which may be unset: with nothing given
    // it resolves to Fill, and the sky is drawn.
    const PictureFit fit = pictureFitOf(scene);
    // `sizePt` is tested by itself and not just through the fit: with a size in points and an
    // explicit Fill, the fit would pass, yet no sky is drawn.
    return !scene.pictureFile && !scene.noPicture && !scene.sizePt && (fit == PictureFit::Fill || fit == PictureFit::Fit);
}

// A fit that was given wins. Otherwise the presence of a size in points, which stands for the
// demo's rules, chooses Stretch, and without it Fill. Nothing is stored, so giving or removing the
// size later changes the answer as long as the fit is unset.
PictureFit pictureFitOf(const Scene& scene)
{
    return scene.fit.value_or(scene.sizePt ? PictureFit::Stretch : PictureFit::Fill);
}

namespace {

// This and the next two functions are passed to addPartLooks as template arguments. The part is
// then fixed at compile time, and the lambdas in its rows know which font to reach without
// capturing anything.
PartFont& introFont(Scene& o)
{
    return o.intro.font;
}
PartFont& titleFont(Scene& o)
{
    return o.title.font;
}
PartFont& headingFont(Scene& o)
{
    return o.headings.font;
}

// Words that live as long as the table: the parts' options and help, made from their names.
const char* kept(std::string text)
{
    // A deque, because adding at its end does not move the strings already there. In a vector,
    // growth would move them, and the pointers to short strings, kept inside the string object
    // itself, would dangle in rows made earlier.
    static std::deque<std::string> words;
    // Each call adds a string that is not removed, even if the same text is there already. That
    // stays bounded because allSettings builds its rows once; this is not for text made at every
    // call.
    return words.emplace_back(std::move(text)).c_str();
}

// A part's shadow, glow and gradient, as the crawl's: rows of the part's own.
template <PartFont& (*Font)(Scene&)>
void addPartLooks(std::vector<Setting>& rows, const char* group, const std::string& prefix, const std::string& whose)
{
    // These two can be plain pointers in the rows: they point to literals, which outlive the
    // table. Text put together from `prefix` or `whose` has to go through kept() instead.
    const char* letters = " % of the letters";
    const char* inPercent = "percent of the letters' height";
    // With the prefix "--intro-" the option becomes "--intro-shadow-across" and the help ends in
    // "(or with --intro-shadow)", so the prefix must carry both the leading dashes and the
    // trailing one. The const_cast lets a single Font function serve for reading and writing; the
    // value lambdas, here and below, just read through it. The range is symmetric, as an offset
    // may go either way.
    rows.push_back({group, "shadowX", kept(prefix + "shadow-across"), T::Number, {-kMaxShadowPct, kMaxShadowPct}, 1, 1,
                    letters, inPercent, "Shadow across", kept(whose + " shadow's offset to the right (or with " + prefix + "shadow)"),
                    [](const Scene& o) { return SettingValue(Font(const_cast<Scene&>(o)).shadowXPct); },
                    [](Scene& o, double v) { Font(o).shadowXPct = v; }});
    rows.push_back({group, "shadowY", kept(prefix + "shadow-down"), T::Number, {-kMaxShadowPct, kMaxShadowPct}, 1, 1,
                    letters, inPercent, "Shadow down", kept(whose + " shadow's offset downward (or with " + prefix + "shadow)"),
                    [](const Scene& o) { return SettingValue(Font(const_cast<Scene&>(o)).shadowYPct); },
                    [](Scene& o, double v) { Font(o).shadowYPct = v; }});
    // Unlike the two offsets, a blur starts at 0: it is an extent and has no direction.
    rows.push_back({group, "shadowBlur", kept(prefix + "shadow-blur"), T::Number, {0, kMaxShadowPct}, 1, 1, letters,
                    inPercent, "Shadow blur", kept("how soft " + whose + " shadow's edge is (or with " + prefix + "shadow)"),
                    [](const Scene& o) { return SettingValue(Font(const_cast<Scene&>(o)).shadowBlurPct); },
                    [](Scene& o, double v) { Font(o).shadowBlurPct = v; }});
    // Colour rows have no number setter, so their last entry is null and a caller must look at the
    // row's type before it calls one. Their value is the text from colorWord.
    rows.push_back({group, "shadowColor", kept(prefix + "shadow-color"), T::Color, {}, 0, 0, "", "", "Shadow colour",
                    kept(whose + " shadow's colour"),
                    [](const Scene& o) { return SettingValue(colorWord(Font(const_cast<Scene&>(o)).shadowRgb)); }, nullptr});
    rows.push_back({group, "shadowOpacity", kept(prefix + "shadow-opacity"), T::Number, {0, 100}, 5, 0, " %", "percent",
                    "Shadow strength", kept("how dark " + whose + " shadow is, in percent of its colour"),
                    [](const Scene& o) { return SettingValue(Font(const_cast<Scene&>(o)).shadowOpacityPct); },
                    [](Scene& o, double v) { Font(o).shadowOpacityPct = v; }});
    rows.push_back({group, "glow", kept(prefix + "glow"), T::Number, {0, kMaxGlowPct}, 1, 1, letters, inPercent, "Glow",
                    kept("a soft light around " + whose + " letters, reaching this far in percent of their height (0: none)"),
                    [](const Scene& o) { return SettingValue(Font(const_cast<Scene&>(o)).glowPct); },
                    [](Scene& o, double v) { Font(o).glowPct = v; }});
    // The help speaks of the letters' own colour as what is used when this is left out; the row
    // itself leaves that choice alone and reports no value.
    rows.push_back({group, "glowColor", kept(prefix + "glow-color"), T::Color, {}, 0, 0, "", "", "Glow colour",
                    kept(whose + " glow's colour; left out: its letters'"),
                    [](const Scene& o) {
                        // The optional is taken by reference, from a scene that outlives the call;
                        // the value returned below is made from it and does not refer to it.
                        const auto& rgb = Font(const_cast<Scene&>(o)).glowRgb;
                        return rgb ? SettingValue(colorWord(*rgb)) : SettingValue();
                    },
                    nullptr});
    rows.push_back({group, "glowStrength", kept(prefix + "glow-strength"), T::Number, {0, kMaxGlowStrengthPct}, 10, 0,
                    " %", "percent", "Glow strength", kept("how bright " + whose + " glow is, in percent"),
                    [](const Scene& o) { return SettingValue(Font(const_cast<Scene&>(o)).glowStrengthPct); },
                    [](Scene& o, double v) { Font(o).glowStrengthPct = v; }});
    // A part gets no row for the gradient's direction, which the crawl has in "gradientAlong"; its
    // help therefore describes one direction, from top to foot.
    rows.push_back({group, "gradient", kept(prefix + "gradient"), T::Color, {}, 0, 0, "", "", "Gradient to",
                    kept(whose + " letters filled from their colour at the top to this one at the foot; left out: one colour"),
                    [](const Scene& o) {
                        // Black is a colour like any other here: presence is tested, not the
                        // number, so a gradient to 0x000000 reads "#000000" and not as left out.
                        const auto& rgb = Font(const_cast<Scene&>(o)).gradientRgb;
                        return rgb ? SettingValue(colorWord(*rgb)) : SettingValue();
                    },
                    nullptr});
}

// The table: its rows as written, each part's looks after its outline.
const std::vector<Setting>& allSettings()
{
    // Built at the first call, once, even if several threads call at the same time, and not
    // changed afterwards. That is what lets the lookups below return pointers to rows. The strings
    // in kept() are created while this runs, so they are destroyed after the rows that point to
    // them.
    static const std::vector<Setting> rows = [] {
        std::vector<Setting> made;
        for (const Setting& row : kSettings) {
            made.push_back(row);
            // The view makes this a comparison of the text; two `const char*` would be compared by
            // address. Renaming the "outlineColor" key in a part would silently drop that part's
            // shadow, glow and gradient rows.
            if (std::string_view(row.key) != "outlineColor")
                continue;
            // The crawl has an "outlineColor" row too, but matches none of the groups below: its
            // shadow, glow and gradient are already written out in kSettings, and adding them here
            // would give it those keys twice.
            const std::string_view group = row.group;
            if (group == "intro")
                addPartLooks<introFont>(made, "intro", "--intro-", "the intro's");
            else if (group == "title")
                addPartLooks<titleFont>(made, "title", "--title-", "the title's");
            else if (group == "headings")
                addPartLooks<headingFont>(made, "headings", "--heading-", "the headings'");
        }
        return made;
    }();
    return rows;
}

} // namespace

// A view of the one shared table, valid for the rest of the run. Rows come in table order, which
// is also the order in which the searches below and firstDifference meet them.
std::span<const Setting> settings()
{
    return allSettings();
}

// Both names are needed, since keys repeat between groups: "outline" exists in crawl, intro, title
// and headings. Returns null when no row has the pair, so callers must check before using the
// result.
const Setting* settingAt(std::string_view group, std::string_view key)
{
    for (const Setting& s : settings())
        if (group == s.group && key == s.key)
            return &s;
    return nullptr;
}

// Takes the option as typed, dashes included: "--fps" is found, "fps" is not (settingNamed takes
// that form). Null when no row has it, which is also the answer for "--size" or "--shadow", since
// these set several rows at once and are no row's own option.
const Setting* settingOfOption(std::string_view option)
{
    // Some rows have no option of their own, such as the frame's width or the intro's hold. The
    // null test must come first, because comparing a string_view with a null pointer is undefined.
    for (const Setting& s : settings())
        if (s.option && option == s.option)
            return &s;
    return nullptr;
}

// Finds a row by its option without the dashes, so "size-pt" gives the row of "--size-pt". This is
// not the key, which for that row is "sizePt".
const Setting* settingNamed(std::string_view name)
{
    // substr(2) counts on an option being at least two characters long and starting with "--", as
    // the options in the table do; with a shorter one it would throw.
    for (const Setting& s : settings())
        if (s.option && name == std::string_view(s.option).substr(2))
            return &s;
    return nullptr;
}

// Gives the heading a group is shown under, which need not resemble its name: "crawl" is shown as
// "Look". A new group in the table needs an entry here, or it gets the empty string; the result is
// not null in either case.
const char* groupLabel(std::string_view group)
{
    static constexpr std::pair<const char*, const char*> kLabels[] = {
        {"frame", "Frame"}, {"text", "Text"},   {"crawl", "Look"},   {"background", "Background"},
        {"sound", "Sound"}, {"intro", "Intro"}, {"title", "Title"}, {"headings", "Headings"}};
    for (const auto& [name, label] : kLabels)
        if (group == name)
            return label;
    return "";
}

// Judges a number against its row without changing anything, and says which rule it breaks so that
// the caller can word the message. Setters do not check for themselves, so this has to come before
// them.
NumberFault checkNumber(const Setting& s, double value)
{
    const NumberRange& r = s.range;
    // Comes before the range, so a fraction in a Whole row is reported as such even where it is
    // also too low: a width of 0.5 is NotWhole, not OutOfRange. The finite test keeps NaN out,
    // which differs from everything, its own floor included, and would otherwise be called a
    // fraction.
    if (std::isfinite(value) && s.type == SettingType::Whole && value != std::floor(value))
        return NumberFault::NotWhole;
    // NaN needs the explicit test, as each comparison with it is false and it would pass as within
    // range. Both ends belong to the range unless `lowOpen` is set: the speed's range starts at 0
    // and is open there, so 0 is refused and 0.001 accepted, while a hold of 0 seconds is fine.
    if (!std::isfinite(value) || value > r.high || value < r.low || (r.lowOpen && value == r.low))
        return NumberFault::OutOfRange;
    return NumberFault::None;
}

// Gives the shortest text that reads back as the same double, without padding zeros: 30 is "30"
// and 0.05 is "0.05". to_chars ignores the locale, so the decimal sign is a point everywhere.
std::string numberWords(double value)
{
    char text[40];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// Words the same limits that checkNumber applies, so a message agrees with the refusal. The
// intro's size gives "0.5 to 50"; a row open below says "above 0 and at most" its highest value,
// since "0 to" would promise that 0 is allowed.
std::string rangeNumbers(const Setting& s)
{
    if (s.range.lowOpen)
        return "above " + numberWords(s.range.low) + " and at most " + numberWords(s.range.high);
    return numberWords(s.range.low) + " to " + numberWords(s.range.high);
}

// The end camera's seconds give "0.1 to 60 seconds". The test reads the first character of
// `unitWords`, so a row without unit words must hold an empty string there and not null.
std::string rangeWords(const Setting& s)
{
    return *s.unitWords ? rangeNumbers(s) + " " + s.unitWords : rangeNumbers(s);
}

// Begins with the defaults a new scene has and puts back what was different in older formats, so a
// file that leaves a setting out keeps the look it had. A default that changes in a later version
// needs its earlier value restored here.
Scene defaultsOfVersion(int version)
{
    Scene defaults;
    defaults.formatVersion = version;
    if (version < 2) {
        // Set outright because an unset fit would now resolve to Fill in pictureFitOf. It also
        // means drawsSky is false for such a scene until another fit is given.
        defaults.fit = PictureFit::Stretch;  // pictures took the frame's shape
        // Goes with the version number: withRulesOf copies these two members together, so a scene
        // that takes over an older version takes its timing as well.
        defaults.captionTiming = CaptionTiming::Band;
    }
    return defaults;
}

namespace {

// Each word of `words`, with its other spellings.
std::vector<std::vector<std::string>> spellings(const char* words)
{
    // Starts with one empty entry, so that back() has something to add the first word to.
    std::vector<std::vector<std::string>> all(1);
    std::string word;
    // A null list counts as an empty one, which is what rows without words have. The loop has no
    // end condition because the closing null must still pass through the body: it is what stores
    // the last word.
    for (const char* c = words ? words : "";; ++c) {
        // "normal italic|oblique" becomes {normal}, {italic, oblique}: a space or a bar ends a
        // word, but just the space moves on to the next choice. An entry's position is the index
        // the row's setter gets, so the order of a list is part of its meaning.
        if (*c == ' ' || *c == '|' || *c == '\0') {
            if (!word.empty())
                all.back().push_back(word);
            word.clear();
            // Each space opens a new entry, so a list must have single spaces between its choices.
            // Two in a row would leave an empty entry in the middle, shifting the indexes after it
            // and giving choiceWords nothing to take the front of.
            if (*c == ' ')
                all.emplace_back();
            if (*c == '\0')
                break;
        } else {
            word += *c;
        }
    }
    // Removes the entry that was opened and not filled: the first one if the list is null or
    // empty, or the last after a trailing space. A row without words thus has no choices at all.
    if (all.back().empty())
        all.pop_back();
    return all;
}

} // namespace

// Takes the first spelling of each choice, the one to show: the align row gives "center" and not
// "centre". It also works for a number row that accepts words, such as wrap, which gives "width"
// and "lines", and returns an empty list for a row without words.
std::vector<std::string> choiceWords(const Setting& setting)
{
    std::vector<std::string> words;
    for (const auto& word : spellings(setting.words))
        words.push_back(word.front());
    return words;
}

std::string wordsInASentence(const Setting& setting)
{
    return inASentence(choiceWords(setting));
}

// For draft, good and best: "draft" gets nothing before it, "good" a comma, and "best", being
// last, " or ", which gives "draft, good or best". With two words there is no comma, a single word
// stands alone, and an empty list gives an empty string.
std::string inASentence(const std::vector<std::string>& words)
{
    std::string sentence;
    for (size_t i = 0; i < words.size(); ++i) {
        // The separator goes in front of a word, so the test for the last one looks at the word
        // about to be added.
        if (i > 0)
            sentence.append(i + 1 == words.size() ? " or " : ", ");
        sentence.append(words[i]);
    }
    return sentence;
}

// Finds the choice a word stands for, in any of its spellings and in any mix of capitals: "Centre"
// gives 0 in the align row, "OBLIQUE" gives 1 in the font style row. The index is what that row's
// setter takes. Nothing is returned for an unknown word, and abbreviations are not matched.
std::optional<size_t> choiceIndex(const Setting& setting, std::string_view word)
{
    std::string lower(word);
    // The cast matters for text outside ASCII: tolower is undefined for negative values, which
    // such bytes are where char is signed. Just the given word is lowered, so the words in the
    // table must be written in lower case to be found.
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    const auto all = spellings(setting.words);
    for (size_t i = 0; i < all.size(); ++i)
        if (std::find(all[i].begin(), all[i].end(), lower) != all[i].end())
            return i;
    return std::nullopt;
}

// Compares two scenes by what the rows report, in table order, and returns the first row whose
// values differ, or null if none do. A member that no row reads, such as the format version, goes
// unnoticed. An unset value differs from one set to its default: no fit and an explicit "fill" are
// two different values, though pictureFitOf may resolve both to Fill.
const Setting* firstDifference(const Scene& before, const Scene& after)
{
    // Each call of settings() makes a new span, but all of them view the same vector, so their
    // iterators can be used together. Each row needs a `value` function, as it is called here
    // without a test.
    const auto found = std::find_if(settings().begin(), settings().end(),
                                    [&](const Setting& s) { return s.value(before) != s.value(after); });
    // The address is that of the row in the shared table, so it stays valid after this returns.
    return found == settings().end() ? nullptr : &*found;
}

} // namespace scene
