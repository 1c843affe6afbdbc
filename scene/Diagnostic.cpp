// The English words of the engine's diagnostics, for the renderer and the C interface.
#include "scene/Diagnostic.h"

#include "scene/Settings.h"

#include <cmath>
#include <cstdio>

namespace scene {

namespace {

// A number as the messages have always written it: as a float, to nine digits.
std::string shortNumber(double value)
{
    // A value is narrowed to float first, so a fraction that float cannot hold exactly shows its
    // nearest neighbour: 2.5 prints as 2.5, but 33.3 as 33.2999992. Changing the cast or the
    // digits changes the wording of every message that goes through here.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(float(value)));
    return text;
}

// Turns a dotted key into the name the reader knows it by: the key itself, the command-line
// option, or that option without its leading dashes.
std::string named(const std::string& key, Naming naming)
{
    // Such a name has no table entry to look up, so --size stays whole for option readers and
    // becomes size for the others.
    if (key.rfind("--", 0) == 0)  // an option of no key
        return naming == Naming::Options ? key : key.substr(2);
    // With no dot, find gives npos and npos + 1 wraps to 0, so the whole key is passed as both
    // halves of the lookup.
    const size_t dot = key.find('.');
    const Setting* setting = settingAt(key.substr(0, dot), key.substr(dot + 1));
    if (naming == Naming::Keys)
        return key;
    // A key with no option of its own still gets a name: x.y becomes --x.y, and the substr below
    // turns it back into x.y. That substr takes it that an option in the table starts with two
    // dashes.
    const std::string option = setting && setting->option ? setting->option : "--" + key;
    return naming == Naming::Options ? option : option.substr(2);
}

// A number the diagnostic lacks reads as 0, which also decides the wording where a number serves
// as a flag.
double at(const Diagnostic& d, size_t i)
{
    return i < d.numbers.size() ? d.numbers[i] : 0;
}

} // namespace

// Replaces each {key} in a text with its name. What is put in is not scanned again.
std::string namedSettings(const std::string& text, Naming naming)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A brace that is never closed finds no end and is copied as it stands, like an ordinary
        // character.
        const size_t end = text[i] == '{' ? text.find('}', i) : std::string::npos;
        if (end == std::string::npos) {
            out += text[i];
            continue;
        }
        out += named(text.substr(i + 1, end - i - 1), naming);
        // Leaves i on the closing brace, which the loop's own step then passes.
        i = end;
    }
    return out;
}

namespace {

// The diagnostic's `i`th name, or nothing.
std::string word(const Diagnostic& d, size_t i)
{
    return i < d.words.size() ? d.words[i] : std::string();
}

} // namespace

// Each code gives its own meaning to the positions in numbers and words, so whatever fills a
// diagnostic must keep to the order read here; a changed order still compiles and yields a wrong
// sentence.
std::string englishWords(const Diagnostic& d, Naming naming)
{
    using Code = Diagnostic::Code;
    switch (d.code) {
    case Code::LongLinesDrawnThin:
        // Counts travel as doubles; the cast to an integer keeps 120 from printing as 120.000000.
        return "the longest line has " + std::to_string(int64_t(at(d, 0))) +
               " characters and every line is drawn as wide as it; " + named("text.wrap", naming) +
               " 40 keeps the lines readable";
    case Code::TextSetSmaller:
        // Number 2 is a flag for which width was exceeded; numbers 0 and 1 are the new and the
        // former letter height, with fractions cut off.
        return std::string(at(d, 2) != 0 ? "the longest line is wider than the measure lines are set in at this angle (narrower "
                                           "than the frame's title-safe width, so that the ends of the lines keep their shape)"
                                         : "the longest line is wider than the frame's title-safe width") +
               ", so the whole text is set smaller to fit "
               "(letters " + std::to_string(int64_t(at(d, 0))) + " px high instead of " +
               std::to_string(int64_t(at(d, 1))) + "); breaking the lines to the frame's width (" +
               named("text.wrap", naming) + " width) keeps them larger";
    case Code::PartShrunk: {
        char share[32];
        std::snprintf(share, sizeof share, "%.1f", at(d, 0));
        // Any setting that does not begin with title is called the intro.
        return std::string(d.setting.rfind("title", 0) == 0 ? "the title" : "the intro") + " is shrunk to " + share +
               "% of the frame's height to fit inside it, and is hard to read below 2.5%: shorten it";
    }
    case Code::DurationLeavesNoCrawl:
        return named(d.setting, naming) + " " + shortNumber(at(d, 0)) + " leaves no time for the crawl after the " +
               shortNumber(at(d, 1)) + (at(d, 2) > 0 ? " seconds of the intro and the title's hold" : " seconds of the intro");
    case Code::LongerThanPreset:
        // The limit, number 1, is printed twice: as the most the preset takes and as the duration
        // that would fit it.
        return "the opening lasts " + shortNumber(at(d, 0)) + " seconds, and " + named(d.setting, naming) + " " +
               word(d, 0) + " takes " + shortNumber(at(d, 1)) + " at most: shorten it (" +
               named("crawl.duration", naming) + " " + shortNumber(at(d, 1)) + " fits it), or give " +
               named("frame.cutToPreset", naming) + " to cut it there";
    case Code::CutToPreset:
        // Same number order as the case above, length then limit, though this sentence names the
        // limit first.
        return "the opening is cut at " + shortNumber(at(d, 1)) + " seconds, the longest " + named(d.setting, naming) +
               " " + word(d, 0) + " takes (it lasts " + shortNumber(at(d, 0)) + ")";
    case Code::DurationUnfillable:
        return named(d.setting, naming) + " " + shortNumber(at(d, 0)) + " cannot be filled by any speed up to " +
               shortNumber(at(d, 1));
    case Code::TooFastToRead: {
        char numbers[96];
        // Numbers 2 and 3 are two ways to the same remedy, a duration and a speed, and number 4 is
        // the reading rate they give. They are rounded for typing: 92.34 shows as 92.3, a speed of
        // 1.2345 as 1.23.
        std::snprintf(numbers, sizeof numbers, "%.1f", at(d, 2));
        char speed[32];
        std::snprintf(speed, sizeof speed, "%.3g", at(d, 3));
        return "the text comes into view at " + std::to_string(int64_t(std::lround(at(d, 0)))) +
               " characters a second, faster than captions can be read (" + shortNumber(at(d, 1)) + " at most); " +
               named("crawl.duration", naming) + " " + numbers + " (" + named("crawl.speed", naming) + " " + speed +
               ") reads at " + shortNumber(at(d, 4));
    }
    case Code::EmojiLeftOut:
        // Number 0 is the reason: 1 for the demo's rules, 2 for the old scene format, anything
        // else, a missing number included, for the lack of a colour font.
        return std::string(d.setting.rfind("intro", 0) == 0   ? "the intro"
                           : d.setting.rfind("title", 0) == 0 ? "the title"
                                                              : "a heading") +
               (at(d, 0) == 1   ? " holds emoji, which the demo's rules leave out: they draw the chosen face's outlines alone"
                : at(d, 0) == 2 ? " holds emoji, which a scene of format version 1 leaves out (saved again, it draws them)"
                                : " holds emoji, and no installed font draws them in colour: they are left out of it");
    case Code::DriftWithoutSky:
        return named("background.drift", naming) + " moves the sky drawn for the frame, and here a picture of its own, "
               "none, or the demo's picture (" + named("background.fit", naming) + " stretch or tile, " +
               named("crawl.sizePt", naming) + ") takes its place: the background stays still";
    case Code::LettersSmallerForAngle:
        return "at this angle the horizon is near the bottom edge, so the lines are set narrower to keep their ends "
               "legible, and the letters smaller to fit (" + std::to_string(int64_t(std::lround(at(d, 0)))) +
               " px high instead of " + std::to_string(int64_t(std::lround(at(d, 1)))) + "); a gentler " +
               named("crawl.angle", naming) + " sets them larger";
    case Code::FontSubstituted:
        // Word 0 is the family asked for, word 1 the one used instead.
        return "no font family '" + word(d, 0) + "' is installed; " + named(d.setting, naming) + " is drawn in " +
               word(d, 1) + ", which fontconfig sets in its place";
    case Code::PassBeyondDemoSums:
        // A float keeps 24 significant bits, so its steps widen as the sum grows: between 64 and
        // 128 they are 2^-17 apart, and a small tick is rounded to a multiple of that. Positions
        // taken from each frame's time do not add up this way.
        return "the text is too long for the demo's rules on their own 30 ms frames: each frame's position is the "
               "sum of the ticks in single precision, which past " + shortNumber(at(d, 1)) + "% no longer moves the "
               "crawl by its step (within 1%), and this pass ends at " + shortNumber(at(d, 0)) + "%; at this speed "
               "they carry about " + std::to_string(int64_t(at(d, 2))) + " of the text's " +
               std::to_string(int64_t(at(d, 3))) + " lines: give " + named("frame.fps", naming) +
               " (positions from each frame's time), a higher " + named("crawl.speed", naming) +
               ", a shorter text, or leave out " + named("crawl.sizePt", naming);
    case Code::TooManyFrames:
        // A count or a part is planned as far as frames can be numbered: no --max-frames helps.
        if (naming == Naming::Options && at(d, 0) >= 2147483647.0)
            return "the pass takes more than " + std::to_string(int64_t(at(d, 0))) +
                   " frames, more than can be numbered: a higher --speed or a shorter text shortens it";
        // Below the largest 32-bit frame number a higher limit can still help, so here the option
        // is offered.
        if (naming == Naming::Options)
            return "the export takes more than " + std::to_string(int64_t(at(d, 0))) +
                   " frames; raise --max-frames, or pick one with --position or --frame";
        // Number 1, the frame rate, is read only for this wording: 100000 frames at 30 a second
        // give 55 minutes, the fraction dropped.
        return "the opening would last more than " + std::to_string(int64_t(at(d, 0))) + " frames (" +
               std::to_string(int(at(d, 0) / at(d, 1) / 60)) +
               " minutes at this rate): a higher speed, a shorter text or a lower frame rate shortens it";
    }
    // Reached by a code that has no case above; the caller then gets an empty string.
    return {};
}

} // namespace scene
