// What the engine has to say of a scene, as a value: what it is, the setting it concerns
// (its key in the table of settings) and its numbers. The engine never words it; each
// front end does, in its own terms: the renderer by its options, the studio by its
// controls, the C interface and the plugins by their settings' names.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace scene {

struct Diagnostic {
    enum class Code {
        LongLinesDrawnThin,     // every line is drawn as wide as the longest: {its characters}
        TextSetSmaller,         // lines kept as written are set smaller to fit: {letters px, instead of px, 1 where the measure is narrowed for the angle}
        PartShrunk,             // the intro or the title fits only below a readable size: {percent of the height}
        DurationLeavesNoCrawl,  // {the duration, the intro's seconds}
        DurationUnfillable,     // no speed fills the duration: {the duration, the highest speed}
        TooManyFrames,          // {the frames allowed, frames a second}
        // The demo's ticks, summed in single precision, stop moving the crawl by its step
        // before the pass ends: {where the pass ends, how far the sums carry, the lines they
        // carry at most, the text's lines}
        PassBeyondDemoSums,
        // A family that is not installed is drawn in the face fontconfig sets in its
        // place: {the family asked for, the family drawn}
        FontSubstituted,
        // The text comes into view faster than captions can be read: {its characters a
        // second, the most that read, the duration and the speed that read at ease, that pace}
        TooFastToRead,
        // The intro, the title in words or a heading holds emoji, which only the crawl's
        // own lines draw (its outlines have none): for the part's setting
        EmojiLeftOut,  // {why: 0 no colour face, 1 the demo's rules, 2 a scene of format version 1}
        // A star drift where the background is not the drawn sky (a picture, none, the
        // demo's picture): it stays still
        DriftWithoutSky,
        // The measure narrowed at a steep angle holds too few letters: they are set
        // smaller: {letters px, instead of px}
        LettersSmallerForAngle,
        // The export lasts longer than its preset takes: refused, or (`cut`) cut there:
        // {its seconds, the preset's longest}
        LongerThanPreset,
        CutToPreset,
    };
    Diagnostic(Code what, std::string key = {}, std::vector<double> values = {}, std::vector<std::string> names = {})
        : code(what), setting(std::move(key)), numbers(std::move(values)), words(std::move(names))
    {
    }

    Code code;
    std::string setting;  // "text.wrap", "intro.text", "crawl.duration"
    std::vector<double> numbers;
    std::vector<std::string> words;  // names it carries (of families, of files)

    bool operator==(const Diagnostic&) const = default;
};

// How English words name a setting: by the renderer's option ("--duration"), by the name
// the C interface and the plugins take ("duration"), or by its key in a scene file
// ("crawl.duration").
enum class Naming { Options, Names, Keys };

// A diagnostic in English, in one line that starts in lower case, naming settings as
// `naming` does.
std::string englishWords(const Diagnostic& diagnostic, Naming naming);

// A sentence whose settings stand as marks, "{crawl.hold} must be shorter than
// {crawl.duration}" (or "{--intro-file}" for an option of no key), with each setting named
// as `naming` does.
std::string namedSettings(const std::string& text, Naming naming);

} // namespace scene
