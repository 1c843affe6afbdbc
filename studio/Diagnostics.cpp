// The engine's diagnostics, said as the studio's controls name things.
#include "studio/Diagnostics.h"

#include "engine/FrameComposer.h"
#include "scene/Settings.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace studio {

namespace {

// A free function, since nothing here derives from QObject. Where the "studio" context holds no
// translation, Qt returns the source text, so the English wording serves as both key and fallback.
QString tr(const char* text)
{
    return QCoreApplication::translate("studio", text);
}

// Takes the label from the same "settings" context as Document::settingName(), so a message and
// other uses of the name agree in every language. The pair must name an existing setting: the
// result of settingAt() is dereferenced unchecked.
QString label(const char* group, const char* key)
{
    return QCoreApplication::translate("settings", scene::settingAt(group, key)->label);
}

// A number the diagnostic does not carry reads as 0. The cases below that choose a wording by a
// number then take their last branch.
double at(const scene::Diagnostic& d, size_t i)
{
    return i < d.numbers.size() ? d.numbers[i] : 0;
}

QString seconds(double value)
{
    // Six significant digits without trailing zeros: 90.0 gives "90" and 12.3456789 gives
    // "12.3457", with the locale's decimal separator.
    return QLocale().toString(value, 'g', 6);
}

} // namespace

// The empty test must come first, as front() needs a character, and the size test guards label[1].
// An untranslated marker comes back as itself, which is not "no", so the first letter is made
// small by default.
QString inSentence(const QString& label)
{
    // A word for the translations to answer: "no" where nouns keep their capitals.
    if (label.isEmpty() || (label.size() > 1 && label[1].isUpper()) || tr("LOWER_CASE_LABELS_IN_SENTENCES") == QLatin1String("no"))
        return label;
    return label.front().toLower() + label.mid(1);
}

// What each entry of `numbers` and `words` means depends on the code, so the indices below must
// match the order in which the engine fills them. Chained arg() calls fill the lowest-numbered
// markers still left; the forms taking several strings replace them in one pass, so a "%1" inside
// an inserted string is left alone.
QString studioWords(const scene::Diagnostic& d)
{
    using Code = scene::Diagnostic::Code;
    switch (d.code) {
    case Code::LongLinesDrawnThin:
        return tr("the longest line has %1 characters and every line is drawn as wide as it; %2 at 40 characters "
                  "keeps the lines readable")
            .arg(qint64(at(d, 0)))
            .arg(label("text", "wrap"));
    case Code::TextSetSmaller:
        // The third number only picks the wording: nonzero means the measure at this angle set the
        // limit, not the title-safe width. The casts print whole pixels and cut fractions off, so
        // 23.6 shows as 23.
        return (at(d, 2) != 0 ? tr("the longest line is wider than the measure lines are set in at this angle (narrower "
                                   "than the frame's title-safe width, so that the ends of the lines keep their shape), so "
                                   "the whole text is set smaller to fit (letters %1 px high instead of %2); breaking the "
                                   "lines to the frame's width (%3: To the frame's width) keeps them larger")
                              : tr("the longest line is wider than the frame's title-safe width, so the whole text is set "
                                   "smaller to fit (letters %1 px high instead of %2); breaking the lines to the frame's "
                                   "width (%3: To the frame's width) keeps them larger"))
            .arg(qint64(at(d, 0)))
            .arg(qint64(at(d, 1)))
            .arg(label("text", "wrap"));
    case Code::PartShrunk:
        // rfind() from position 0 can match only at the start, so this is a prefix test:
        // "title.font" passes. Any other setting is worded as the intro.
        return (d.setting.rfind("title", 0) == 0
                    ? tr("the title is shrunk to %1% of the frame's height to fit inside it, and is hard to read below "
                         "2.5%: shorten it")
                    : tr("the intro is shrunk to %1% of the frame's height to fit inside it, and is hard to read below "
                         "2.5%: shorten it"))
            .arg(QLocale().toString(at(d, 0), 'f', 1));
    case Code::DurationLeavesNoCrawl:
        // The third number is not shown; above 0 it says that the title's hold is part of the
        // second. {20, 25, 3} reads as 20 s leaving no time after the intro and the hold, 25 s.
        return (at(d, 2) > 0 ? tr("%1: %2 s leaves no time for the crawl after the intro and the title's hold, %3 s")
                             : tr("%1: %2 s leaves no time for the crawl after the intro's %3 s"))
            .arg(label("crawl", "duration"), seconds(at(d, 0)), seconds(at(d, 1)));
    case Code::LongerThanPreset:
        // One argument fills both places of %2: {95, 90} gives a length of 95 s against 90 s, and
        // then advises 90 s.
        return tr("the opening lasts %1 s, longer than the %2 s it is made for takes: a %3 of %2 s fits it")
            .arg(seconds(at(d, 0)), seconds(at(d, 1)), inSentence(label("crawl", "duration")));
    case Code::CutToPreset:
        // Same order of numbers as above, length before limit, but the sentence names the limit
        // first, hence the swapped indices.
        return tr("the opening is cut at %1 s, the longest it is made for takes (it lasts %2 s)")
            .arg(seconds(at(d, 1)), seconds(at(d, 0)));
    case Code::DurationUnfillable:
        return tr("%1: %2 s is too short for this text at any speed the crawl takes")
            .arg(label("crawl", "duration"), seconds(at(d, 0)));
    case Code::TooFastToRead:
        // The label and the duration fill %3 and %4 together. %5 takes the fifth number, at index
        // 4, not the fourth.
        return tr("the text comes into view at %1 characters a second, faster than captions can be read (%2 at most): "
                  "%3 %4 s reads at %5")
            .arg(qint64(std::lround(at(d, 0))))
            .arg(at(d, 1))
            .arg(label("crawl", "duration"), QLocale().toString(at(d, 2), 'f', 1))
            .arg(at(d, 4));
    case Code::EmojiLeftOut: {
        const QString part = d.setting.rfind("intro", 0) == 0   ? tr("the intro")
                             : d.setting.rfind("title", 0) == 0 ? tr("the title")
                                                                : tr("a heading");
        // The number gives the reason: 1 the demo's rules, 2 the scene's format version, and
        // anything else, a missing number included, the lack of a colour font.
        return at(d, 0) == 1
                   ? tr("%1 holds emoji, which the demo's rules leave out: they draw the chosen face's outlines alone").arg(part)
               : at(d, 0) == 2
                   ? tr("%1 holds emoji, which a scene of format version 1 leaves out (saved again, it draws them)").arg(part)
                   : tr("%1 holds emoji, and no installed font draws them in colour: they are left out of it").arg(part);
    }
    case Code::DriftWithoutSky:
        return tr("%1 moves the sky drawn for the frame, and here a picture takes its place: the background stays still")
            .arg(label("background", "drift"));
    case Code::LettersSmallerForAngle:
        // Rounded to the nearest pixel, unlike the cut in TextSetSmaller: 23.6 shows as 24.
        return tr("at this angle the horizon is near the bottom edge, so the lines are set narrower to keep their ends "
                  "legible, and the letters smaller to fit (%1 px high instead of %2); a gentler %3 sets them larger")
            .arg(qint64(std::lround(at(d, 0))))
            .arg(qint64(std::lround(at(d, 1))))
            .arg(label("crawl", "angle"));
    case Code::FontSubstituted:
        return tr("no font family “%1” is installed: %2 drawn in %3, its stand-in")
            .arg(QString::fromStdString(d.words.size() > 0 ? d.words[0] : std::string()),
                 d.setting == "crawl.font"      ? tr("the text is")
                 : d.setting == "intro.font"    ? tr("the intro is")
                 : d.setting == "title.font"    ? tr("the title is")
                                                : tr("the headings are"),
                 QString::fromStdString(d.words.size() > 1 ? d.words[1] : std::string()));
    case Code::PassBeyondDemoSums:
        // The limit is the second number and the pass's end the first: {130, 100, 40, 52} reads as
        // stopping past 100%, ending at 130%, with about 40 of 52 lines fitting. The last label
        // keeps its capital because it names the control itself, not a thing within the sentence.
        return tr("the text is too long to crawl in points on the demo's own 30 ms frames: their positions stop "
                  "moving by the step past %1% and this pass ends at %2%; about %3 of its %4 lines fit: choose a %5, "
                  "a higher %6, a shorter text, or set %7 to Scaled with the frame")
            .arg(QLocale().toString(at(d, 1), 'g', 6), QLocale().toString(at(d, 0), 'g', 6))
            .arg(qint64(at(d, 2)))
            .arg(qint64(at(d, 3)))
            .arg(inSentence(label("frame", "fps")), inSentence(label("crawl", "speed")), label("crawl", "sizePt"));
    case Code::TooManyFrames:
        return tr("the opening would take more than %1 frames to preview: a higher %2, a shorter text or a lower "
                  "frame rate shortens it")
            .arg(qint64(at(d, 0)))
            .arg(inSentence(label("crawl", "speed")));
    }
    // Reached only by a code without a case. With no default above, a compiler that checks
    // switches over enums can point out such a code.
    return {};
}

QString missingCharactersWords(const std::u32string& missing, bool shaped)
{
    const QString named = QString::fromStdString(render::namedCharacters(missing));
    // One has its own text because the plural differs. An empty set would read "0 characters", so
    // call this only when something is missing.
    const QString count = missing.size() == 1 ? tr("1 character") : tr("%1 characters").arg(qint64(missing.size()));
    if (!shaped)
        return tr("the face has no glyph for %1 of the text, drawn as empty boxes: %2; in points, every letter "
                  "comes from that one face: choose one under %3 that has them, or set %4 to Scaled with the frame")
            .arg(count, named, label("crawl", "font"), label("crawl", "sizePt"));
    return tr("no installed font has %1 of the text, drawn as empty boxes: %2; install a font that has them")
        .arg(count, named);
}

// Returns fixed keys, not translated words. Matching is by prefix: "title.font" gives "title",
// while "crawl.font", "background.drift" and an empty setting all fall through to "text".
QString concernOf(const scene::Diagnostic& d)
{
    if (d.setting.rfind("title", 0) == 0)
        return QStringLiteral("title");
    if (d.setting.rfind("intro", 0) == 0)
        return QStringLiteral("intro");
    if (d.setting.rfind("sound", 0) == 0)
        return QStringLiteral("sound");
    return QStringLiteral("text");
}

} // namespace studio
