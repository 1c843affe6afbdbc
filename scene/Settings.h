// The table of a scene's settings: each one declared once, with its key in a scene file,
// its option on the command line, its type, range, step, unit, label and a line of help.
// The renderer's options, scene files, the studio's controls and undo steps and the C
// interface's setters are made from it.
//
// Defaults: a setting's default is what a scene holds before anything is given
// (`scene::Scene{}`); the table reads it from there, so it has one home.
//
// Problems: the table says why a value is refused as data (`NumberFault`); each front end
// words it in its own terms (an option, a key, a control).
#pragma once

#include "scene/Scene.h"

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace scene {

// The ranges the table's rows take, where other code needs them too.
inline constexpr int kMaxSidePx = 16384;
inline constexpr int kMinAngleDeg = 1;
inline constexpr int kMaxAngleDeg = 89;
inline constexpr long double kMaxSpeedPct = 100;
inline constexpr int kMaxSizePt = 1000;
inline constexpr int kMaxWrapColumns = 10000;
inline constexpr double kMinFps = 1, kMaxFps = 240;
inline constexpr double kMinVolumeDb = -60, kMaxVolumeDb = 20;  // a sound's gain
inline constexpr int kMinFontWeight = 100, kMaxFontWeight = 950;   // as CSS and OpenType number them
inline constexpr double kMinLetterSpacingPct = -10, kMaxLetterSpacingPct = 50;
inline constexpr double kMinLineSpacing = 0.8, kMaxLineSpacing = 3;
inline constexpr double kMaxStarDriftPct = 50;
inline constexpr double kMaxOutlinePct = 30;
inline constexpr double kMaxShadowPct = 50;
inline constexpr double kMaxGlowPct = 50;
inline constexpr double kMaxGlowStrengthPct = 400;
inline constexpr double kMaxSeconds = 36000;

enum class SettingType {
    Whole,   // a whole number
    Number,  // a decimal number
    Switch,  // on or off
    Flag,    // given or not
    Choice,  // one of its words
    Color,   // #RRGGBB, #RGB or a name; written as #RRGGBB
    Text,    // the user's words
    File,    // a file's path
    Font,    // a font file or an installed family
    Lines,   // a list of lines
};

// Where a number may go: low to high, or above low where the low end is open.
struct NumberRange {
    double low = 0, high = 0;
    bool lowOpen = false;
};

// A setting's value in a scene, as the table compares and reports it: nothing where it is
// not set (the scene's default rule holds), else a number, a switch, a text or lines.
using SettingValue = std::variant<std::monostate, double, bool, std::string, std::vector<std::string>>;

struct Setting {
    const char* group;      // its part of a scene file ("crawl")
    const char* key;        // its key in that part ("hold")
    const char* option;     // the renderer's option ("--hold"); nullptr where another gives it
    SettingType type;
    NumberRange range;      // numbers only
    double step;            // a control's step
    int decimals;           // how many a control shows and keeps
    const char* unit;       // after a number in a control (" s", "°")
    const char* unitWords;  // after a number in a sentence ("seconds")
    const char* label;      // the studio's control, and the name of its undo step
    const char* help;       // one line
    SettingValue (*value)(const Scene&);
    // Numbers: sets one the range takes (see `checkNumber`).
    void (*setNumber)(Scene&, double);
    // Switches and flags: turns it on or off.
    void (*setSwitch)(Scene&, bool) = nullptr;
    // The words it takes: a choice's, or those a number takes besides numbers ("audio");
    // one word's other spellings follow it after a bar ("center|centre").
    const char* words = nullptr;
    // Choices: sets the one at that place among `words`.
    void (*setChoice)(Scene&, size_t word) = nullptr;

    bool isNumber() const { return type == SettingType::Whole || type == SettingType::Number; }
    std::string name() const { return std::string(group) + "." + key; }
};

// Every setting, in the order of a scene file's parts.
std::span<const Setting> settings();

// The setting under `group`.`key`, or the one whose option is `option` ("--hold").
const Setting* settingAt(std::string_view group, std::string_view key);
const Setting* settingOfOption(std::string_view option);
// The setting the C interface and the plugins call `name`: its option without the dashes.
const Setting* settingNamed(std::string_view name);

// The part of a scene a group of settings belongs to, as the studio names it ("Intro").
const char* groupLabel(std::string_view group);

// Why a number is refused: outside the setting's range (or not a number at all), or not
// whole where the setting counts.
enum class NumberFault { None, OutOfRange, NotWhole };
NumberFault checkNumber(const Setting& setting, double value);

// The range in words, for messages in the renderer's and the C interface's English:
// "0 to 36000 seconds", "above 0 and at most 100 percent of the height per tick".
std::string rangeWords(const Setting& setting);
// The same without the unit, for sentences that name it themselves: "1 to 240".
std::string rangeNumbers(const Setting& setting);
// A number as the messages and the help write it: 0.5, 36000, -1.25.
std::string numberWords(double value);
// The words scene files and options use for a choice, and a colour as "#RRGGBB".
const char* alignWord(crawl::LineAlign align);
const char* qualityWord(Quality quality);
const char* fitWord(PictureFit fit);
const char* languageWord(TextLanguage language);
// The language as fontconfig names it; empty for Auto, which the text's script tells.
const char* fontconfigLanguage(TextLanguage language);

// `scene` with the format's rules of `version` (its settings kept as they are).
Scene withRulesOf(Scene scene, const Scene& version);

// The fit a scene draws its picture with: its own, or the default for its rules.
PictureFit pictureFitOf(const Scene& scene);

// Whether the scene's background is the sky drawn for the frame (no picture of its own,
// not none, not the demo's picture stretched or tiled): what a star drift moves.
bool drawsSky(const Scene& scene);
std::string colorWord(uint32_t rgb);

// The scene a file written under scene format `version` starts from: the defaults that
// version had, so that a scene keeps its look when a later version changes a default.
// (Version 1's are today's: no default has changed since.) When one changes, the format's
// version goes up and the earlier defaults are kept here for the files written before.
Scene defaultsOfVersion(int version);

// A setting's words as they are written (each word's first spelling), and the place of
// `word` among them, whatever its case or spelling; none where it is not one.
std::vector<std::string> choiceWords(const Setting& setting);
// Those words in a sentence: "draft, good or best"; any words so.
std::string wordsInASentence(const Setting& setting);
std::string inASentence(const std::vector<std::string>& words);
std::optional<size_t> choiceIndex(const Setting& setting, std::string_view word);

// The first setting whose value differs between two scenes, in the table's order; none
// when they hold the same settings.
const Setting* firstDifference(const Scene& before, const Scene& after);

} // namespace scene
