// Every setting of a scene, checked as it is given.
#include "scene/SceneSettings.h"

#include "scene/Presets.h"

#include <tuple>

#include "scene/TextPrep.h"

#include <QColor>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>

namespace render {

namespace {

// Works byte by byte; the cast matters because tolower is undefined for a negative char, which
// bytes above 0x7F can be.
std::string lowered(const std::string& text)
{
    std::string lower;
    for (const char c : text)
        lower += char(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// A colour as people write it: a name (gold, navy, as CSS and SVG name them), #RGB,
// #RRGGBB, or RRGGBB without its mark (three digits need it: "bad" is not a colour).
std::optional<std::string> parseColor(const std::string& text, uint32_t& rgb)
{
    // The second argument is the position to search from, 1 past a leading # and else 0. A lone
    // "#" therefore counts as hex with no digits, takes neither branch below and is refused as an
    // invalid colour.
    const bool hex = !text.empty() && text.find_first_not_of("0123456789abcdefABCDEF", text[0] == '#') == std::string::npos;
    const std::string digits = hex && text[0] == '#' ? text.substr(1) : text;
    QColor color;
    // Lengths are limited here because QColor reads more forms than these, such as #AARRGGBB.
    // "transparent" is kept out below because QColor knows it as a name, and dropping its alpha
    // would turn it into black.
    if (hex && (digits.size() == 6 || (digits.size() == 3 && text[0] == '#')))
        color = QColor::fromString(QString::fromStdString("#" + digits));
    else if (!hex && text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos &&
             lowered(text) != "transparent")
        color = QColor::fromString(QString::fromStdString(lowered(text)));
    if (!color.isValid())
        return "expects a colour name (such as gold), #RGB or #RRGGBB, got " + quoted(text);
    // QColor::rgb() carries the alpha in its top byte; the mask leaves 0xRRGGBB, so gold gives
    // 0xFFD700. A refused text returns before this and leaves `rgb` as it was.
    rgb = uint32_t(color.rgb()) & 0xFFFFFFu;
    return std::nullopt;
}

// --shadow X,Y,BLUR (or a part's): its offset across and down and its blur, each in its
// setting's range, into `across`, `down` and `blur`.
std::optional<std::string> parseShadow(const std::string& text, const char* group, double& across, double& down,
                                       double& blur)
{
    // In the order of the numbers in the text. Each key must exist in the table for `group`, since
    // the lookups below are dereferenced untested.
    const char* keys[] = {"shadowX", "shadowY", "shadowBlur"};
    double parts[3];
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        // The first two numbers end at a comma, the last takes all the rest. For "2,3,5" the ends
        // are 1, 3 and 5 and the starts 0, 2 and 4; "2,3" finds no second comma and is refused.
        const size_t comma = i < 2 ? text.find(',', start) : text.size();
        const scene::Setting& setting = *scene::settingAt(group, keys[i]);
        if (comma == std::string::npos || !parseNumber(text.substr(start, comma - start), parts[i]) ||
            scene::checkNumber(setting, parts[i]) != scene::NumberFault::None)
            return "expects ACROSS,DOWN,BLUR in percent of the letters' height, the offsets " +
                   scene::rangeNumbers(*scene::settingAt(group, "shadowX")) + " and the blur " +
                   scene::rangeNumbers(*scene::settingAt(group, "shadowBlur")) + ", got " + quoted(text);
        start = comma + 1;
    }
    // Stored only when all three have passed, so a refused text cannot leave half a new shadow in
    // the scene.
    across = parts[0], down = parts[1], blur = parts[2];
    return std::nullopt;
}

// IN,HOLD,OUT in seconds.
std::optional<std::string> parseTimes(const std::string& text, scene::IntroSettings& intro)
{
    // Split as in parseShadow, but all three numbers are held to the range of the one setting
    // fadeIn, the hold and the fade out included.
    double parts[3];
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const size_t comma = i < 2 ? text.find(',', start) : text.size();
        if (comma == std::string::npos || !parseNumber(text.substr(start, comma - start), parts[i]) ||
            scene::checkNumber(*scene::settingAt("intro", "fadeIn"), parts[i]) != scene::NumberFault::None)
            return "expects IN,HOLD,OUT, each " + scene::rangeWords(*scene::settingAt("intro", "fadeIn")) +
                   ", got " + quoted(text);
        start = comma + 1;
    }
    // A range looks at one number at a time, so only the sum can show that nothing is left: 0,2,0
    // lasts two seconds, 0,0,0 none.
    if (parts[0] + parts[1] + parts[2] <= 0)
        return "must last some time, got " + quoted(text);
    // As with a shadow, the three are stored together or not at all.
    intro.fadeInSeconds = parts[0], intro.holdSeconds = parts[1], intro.fadeOutSeconds = parts[2];
    return std::nullopt;
}

// Where words to be drawn hold a control character, which no face draws: any below a
// space but the tab and the line ends, and DEL.
std::optional<size_t> controlCharacterAt(const std::string& text)
{
    // Gives the byte offset of the first one found. Looking at single bytes is enough in UTF-8, as
    // each byte of a longer character is 0x80 or above and so matches neither test. A NUL is
    // caught too.
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F)
            return i;
    }
    return std::nullopt;
}

// At least four hex digits, as code points are written: 0x7F gives "007F". The buffer holds four
// digits and the closing NUL, so a code above 0xFFFF would be cut short.
std::string hex4(unsigned code)
{
    char digits[5];
    std::snprintf(digits, sizeof digits, "%04X", code);
    return digits;
}

// Why `text` cannot be words to be drawn (an intro, a title, a heading line): not UTF-8,
// longer than such a line may be, or holding a control character; nothing when it can.
std::optional<std::string> wordsProblem(const std::string& text)
{
    // Only the first problem is told, and the encoding comes first.
    if (const auto bad = scene::firstInvalidUtf8(text))
        return "is not UTF-8 at byte offset " + std::to_string(*bad);
    // The limit counts bytes, not characters: a Cyrillic letter takes two of them in UTF-8.
    if (auto tooLong = scene::lengthProblem(text.size(), scene::kMaxLineTextBytes))
        return tooLong;
    if (const auto control = controlCharacterAt(text))
        return "holds a control character (U+" + hex4(uint8_t(text[*control])) + ") at byte offset " +
               std::to_string(*control);
    return std::nullopt;
}

} // namespace

// A value as messages show it: in single quotes and cut to at most 60 bytes, so that a long text
// given by mistake does not swamp the message.
std::string quoted(const std::string& value)
{
    constexpr size_t kMostBytes = 60;
    // The loop below looks at the first byte left out; if that is a continuation byte (10xxxxxx),
    // the cut lies inside a character and moves back. With a two-byte character at bytes 59 and
    // 60, `end` goes from 60 to 59 and the whole character is left out. A value of 60 bytes or
    // fewer skips the loop, which also keeps the index in bounds.
    size_t end = std::min(value.size(), kMostBytes);
    while (end > 0 && end < value.size() && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80)
        --end;  // not inside a character
    std::string shown(1, '\'');
    shown.append(value, 0, end);
    // The ellipsis marks a real cut only, and comes on top of the 60 bytes.
    if (end < value.size())
        shown.append("…");
    shown.push_back('\'');
    return shown;
}

// Splits at the first small x, so "1920x1080" gives 1920 and 1080 while "1920X1080" is refused.
// `limit` is the largest side allowed, itself included.
std::optional<std::string> parseSize(const std::string& text, int& width, int& height, int limit)
{
    const size_t x = text.find('x');
    if (x == std::string::npos || !parseNumber(text.substr(0, x), width) ||
        !parseNumber(text.substr(x + 1), height))
        return "expects WIDTHxHEIGHT, got " + quoted(text);
    if (width <= 0 || height <= 0 || width > limit || height > limit)
        return "must be 1 to " + std::to_string(limit) + " on each side, got " + quoted(text);
    return std::nullopt;
}

// Fills the table that apply() looks options up in. A handler stores its value and returns
// nothing, or returns why it was refused, worded without the option's name. The handlers keep
// references to the scene and pointers to this object, so the scene must outlive it, and a copied
// or moved object's handlers would still act on the first one.
SceneSettings::SceneSettings(scene::Scene& scene) : m_scene(scene)
{
    // Refers to the caller's scene, not a copy: what a handler sets shows there at once.
    scene::Scene& o = m_scene;
    // A number of the table's: parsed whole (as an integer where the setting counts),
    // then checked and set by the table's rules.
    auto number = [this](const char* option) -> SettingHandler {
        // Looked up once, while the table is built. The result is dereferenced untested, so an
        // option passed to number() must be in the settings table.
        const scene::Setting& setting = *scene::settingOfOption(option);
        return [this, &setting](const std::string& v) -> std::optional<std::string> {
            double parsed = 0;
            int whole = 0;
            // The type picks which parseNumber is called, so a counting setting has to parse as an
            // int before its range is looked at.
            if (setting.type == scene::SettingType::Whole ? !parseNumber(v, whole) : !parseNumber(v, parsed))
                return "expects a number, got " + quoted(v);
            // Range and bookkeeping are left to setNumber(), so the special cases for angle,
            // speed, duration and wrap stand in one place.
            return setNumber(setting, setting.type == scene::SettingType::Whole ? whole : parsed);
        };
    };
    // One of a choice's words, in any case and spelling it has.
    auto choice = [this](const char* option) -> SettingHandler {
        const scene::Setting& setting = *scene::settingOfOption(option);
        return [this, &setting](const std::string& v) -> std::optional<std::string> {
            // The index is tested for being there, not for its value: 0 is the first word and a
            // valid choice.
            const std::optional<size_t> word = scene::choiceIndex(setting, v);
            if (!word)
                return "expects " + scene::wordsInASentence(setting) + ", got " + quoted(v);
            setting.setChoice(m_scene, *word);
            return std::nullopt;
        };
    };
    // Returns a setter for one string field of the scene. It holds the field by reference, so
    // `target` must be a member that lives as long as the scene, not a local.
    auto text = [](std::string& target) -> SettingHandler {
        return [&target](const std::string& v) -> std::optional<std::string> {
            // A std::string can carry a NUL, but code that reads it as a C string would stop there
            // and see a shorter value.
            if (v.find('\0') != std::string::npos)
                return std::string("must not hold a NUL character");
            target = v;
            return std::nullopt;
        };
    };
    // Words to be drawn: UTF-8, as a text file's must be (a name of a file need not be).
    auto words = [text](std::string& target) -> SettingHandler {
        // Wraps the setter made by text(): the words are checked first, and the field changes only
        // when they pass.
        return [&target, set = text(target)](const std::string& v) -> std::optional<std::string> {
            if (auto problem = wordsProblem(v))
                return problem;
            return set(v);
        };
    };
    // For colours that may be unset. parseColor() needs a plain number to write to, so it goes
    // through m_rgb, and the optional is filled only on success; a refused colour leaves an unset
    // one unset.
    auto color = [this](std::optional<uint32_t>& target) -> SettingHandler {
        return [&target, this](const std::string& v) -> std::optional<std::string> {
            if (auto problem = parseColor(v, m_rgb))
                return problem;
            target = m_rgb;
            return std::nullopt;
        };
    };
    m_handlers = {
        {"--size", [&o](const std::string& v) { return parseSize(v, o.width, o.height, kMaxSidePx); }},
        {"--angle", number("--angle")},
        {"--text", [&o](const std::string& v) {
             // A file replaces any text the scene already held, so that the two do not stand side
             // by side.
             o.textFile = v;
             o.textContent.reset();
             return std::optional<std::string>();
         }},
        {"--wrap", [&o, this, columns = number("--wrap")](const std::string& v) -> std::optional<std::string> {
             // Lowered for the two words only; a number is parsed from `v` as written.
             const std::string name = lowered(v);
             // Each --wrap replaces the one before. Without this, "--wrap width" followed by
             // "--wrap lines" would keep the mark, and check() would still refuse it beside a size
             // in points.
             m_given.erase("--wrap width");
             if (name == "width" || name == "lines") {
                 // Both words set the columns to 0; linesAsWritten is what tells them apart.
                 o.wrapColumns = 0;
                 o.linesAsWritten = name == "lines";
                 // A mark, not an option: check() needs to know that width was asked for, which 0
                 // columns alone does not say.
                 if (name == "width")
                     m_given.insert("--wrap width");
                 return std::nullopt;
             }
             // Parsed here only so that the message can name the two words; columns() parses
             // again, checks the range and stores.
             int parsed = 0;
             if (!parseNumber(v, parsed))
                 return "expects width, lines or a number of columns, got " + quoted(v);
             return columns(v);
         }},
        {"--perspective", choice("--perspective")},
        {"--align", choice("--align")},
        {"--encoding",
         [&o](const std::string& v) -> std::optional<std::string> {
             const std::string name = lowered(v);
             if (name == "utf-8" || name == "utf8")
                 o.encoding = kit::TextEncoding::Utf8;
             else if (name == "cp1251" || name == "windows-1251")
                 o.encoding = kit::TextEncoding::Cp1251;
             else
                 return "expects utf-8 or cp1251, got " + quoted(v);
             return std::nullopt;
         }},
        {"--picture",
         [&o](const std::string& v) {
             // Only the exact word "none" means no picture; a file of that name can be given as
             // ./none. pictureFile is empty both then and when no picture was named, so noPicture
             // carries the difference.
             o.noPicture = v == "none";
             o.pictureFile = o.noPicture ? std::nullopt : std::optional(v);
             return std::optional<std::string>();
         }},
        {"--font",
         [&o](const std::string& v) {
             o.font = v;
             o.fontGiven = true;
             return std::optional<std::string>();
         }},
        {"--size-pt", number("--size-pt")},
        {"--font-weight", number("--font-weight")},
        {"--letter-spacing", number("--letter-spacing")},
        {"--line-spacing", number("--line-spacing")},
        {"--star-drift", number("--star-drift")},
        {"--font-style", choice("--font-style")},
        {"--fit", choice("--fit")},
        {"--language", choice("--language")},
        {"--fit-color", [&o](const std::string& v) { return parseColor(v, o.fitRgb); }},
        {"--color", [&o](const std::string& v) { return parseColor(v, o.colorRgb); }},
        {"--outline", number("--outline")},
        {"--outline-color", [&o](const std::string& v) { return parseColor(v, o.outlineRgb); }},
        {"--shadow",
         [&o](const std::string& v) { return parseShadow(v, "crawl", o.shadowXPct, o.shadowYPct, o.shadowBlurPct); }},
        {"--shadow-across", number("--shadow-across")},
        {"--shadow-down", number("--shadow-down")},
        {"--shadow-blur", number("--shadow-blur")},
        {"--shadow-color", [&o](const std::string& v) { return parseColor(v, o.shadowRgb); }},
        {"--shadow-opacity", number("--shadow-opacity")},
        {"--end-camera", choice("--end-camera")},
        {"--end-camera-seconds", number("--end-camera-seconds")},
        {"--end-camera-easing", choice("--end-camera-easing")},
        {"--end-picture",
         [&o](const std::string& v) {
             // Here an empty value takes the end picture away; "none" would be taken as a file's
             // name.
             o.endPictureFile = v.empty() ? std::nullopt : std::optional(v);
             return std::optional<std::string>();
         }},
        {"--glow", number("--glow")},
        {"--glow-color", color(o.glowRgb)},
        {"--glow-strength", number("--glow-strength")},
        {"--gradient", color(o.gradientRgb)},
        {"--gradient-along", choice("--gradient-along")},
        {"--horizon-fade",
         [&o](const std::string& v) -> std::optional<std::string> {
             const std::string name = lowered(v);
             if (name != "on" && name != "off")
                 return "expects on or off, got " + quoted(v);
             o.horizonFade = name == "on";
             return std::nullopt;
         }},
        {"--speed",
         [this, set = number("--speed")](const std::string& v) -> std::optional<std::string> {
             // The range check and the giving way of a scene's duration happen in setNumber(), so
             // this must come before the lines below.
             if (auto problem = set(v))
                 return problem;
             // setNumber() has just read m_speed back from the scene as the setting stored it;
             // this puts the written value in both places.
             parseNumber(v, m_speed);  // kept as precise as it was written
             m_scene.speedPct = m_speed;
             return std::nullopt;
         }},
        {"--fps", [set = number("--fps")](const std::string& v) -> std::optional<std::string> {
             // N/M as video tools write a rate: 30000/1001, 25/1.
             const size_t slash = v.find('/');
             int64_t frames = 0, seconds = 0;
             if (slash == std::string::npos)
                 return set(v);
             // Both sides must be above zero, which also keeps the division below from dividing by
             // zero.
             if (!parseNumber(v.substr(0, slash), frames) || !parseNumber(v.substr(slash + 1), seconds) || frames <= 0 ||
                 seconds <= 0)
                 return "expects a number or N/M, got " + quoted(v);
             char exact[40];
             // 17 significant digits are enough to get the same double back, so 30000/1001 reaches
             // the handler as about 29.97 with nothing lost, and has its range checked like a
             // plain number.
             std::snprintf(exact, sizeof exact, "%.17g", double(frames) / double(seconds));
             return set(exact);
         }},
        {"--duration",
         [&o, this, seconds = number("--duration")](const std::string& v) -> std::optional<std::string> {
             // Noted before the value is read, so that a later --speed leaves the duration alone
             // and check() can report that both were given.
             m_durationGiven = true;
             o.duration.reset();
             o.durationFromSound = false;
             // Both forms were cleared just above, so whichever comes last stands alone. That
             // there is a sound to take the length from is left to check(), as --audio may come
             // later.
             if (v == "audio") {
                 o.durationFromSound = true;
                 return std::nullopt;
             }
             return seconds(v);
         }},
        {"--audio", [&o](const std::string& v) { o.audio = v; return std::optional<std::string>(); }},
        {"--audio-offset", number("--audio-offset")},
        {"--audio-fade-in", number("--audio-fade-in")},
        {"--audio-volume", number("--audio-volume")},
        {"--hold", number("--hold")},
        {"--quality", choice("--quality")},
        {"--preset", choice("--preset")},
        {"--fade-out", number("--fade-out")},
        {"--intro", [&o, this, set = words(o.intro.text)](const std::string& v) {
             // The other form is cleared, so an intro file from a loaded scene gives way without
             // complaint. When both options are given, both marks remain and checkParts() refuses
             // them, whatever their order.
             m_given.insert("--intro");
             o.introFile.reset();
             return set(v);
         }},
        {"--intro-file", [&o, this](const std::string& v) {
             m_given.insert("--intro-file");
             o.intro.text.clear();
             o.introFile = v;
             return std::optional<std::string>();
         }},
        {"--intro-font", text(o.intro.font.family)},
        {"--intro-color", color(m_introRgb)},
        {"--intro-size", number("--intro-size")},
        {"--intro-outline", number("--intro-outline")},
        {"--intro-outline-color", [&o](const std::string& v) { return parseColor(v, o.intro.font.outlineRgb); }},
        {"--intro-times", [&o](const std::string& v) { return parseTimes(v, o.intro); }},
        {"--title", [&o, this, set = words(o.title.text)](const std::string& v) {
             // Words and image replace each other in the scene as the two forms of the intro do,
             // with the marks left for checkParts().
             m_given.insert("--title");
             o.title.imageFile.clear();
             return set(v);
         }},
        {"--title-image", [&o, this, set = text(o.title.imageFile)](const std::string& v) {
             m_given.insert("--title-image");
             o.title.text.clear();
             return set(v);
         }},
        {"--title-font", text(o.title.font.family)},
        {"--title-color", color(o.titleRgb)},
        {"--title-size", number("--title-size")},
        {"--title-outline", number("--title-outline")},
        {"--title-outline-color", [&o](const std::string& v) { return parseColor(v, o.title.font.outlineRgb); }},
        {"--title-seconds", number("--title-seconds")},
        {"--title-hold", number("--title-hold")},
        {"--heading", [&o, this](const std::string& v) -> std::optional<std::string> {
             // Line ends have to be refused here, since wordsProblem() lets them through.
             if (v.find('\0') != std::string::npos || v.find('\n') != std::string::npos || v.find('\r') != std::string::npos)
                 return std::string("is one line: give --heading once for each");
             if (auto problem = wordsProblem(v))
                 return problem;
             // Counted only once a heading has been given: the first one replaces the scene's
             // lines, so their number does not matter. Clearing waits until the checks are past,
             // so a refused first heading leaves the scene's lines in place.
             if (m_headingsGiven && o.headings.lines.size() >= scene::kMaxHeadingLines)
                 return "gives more heading lines than the " + std::to_string(scene::kMaxHeadingLines) +
                        " a crawl may have";
             if (!m_headingsGiven)
                 o.headings.lines.clear();  // a scene's headings give way to those given
             m_headingsGiven = true;
             o.headings.lines.push_back(v);
             return std::nullopt;
         }},
        {"--heading-font", text(o.headings.font.family)},
        {"--heading-color", color(o.headingRgb)},
        {"--heading-scale", number("--heading-scale")},
        {"--heading-outline", number("--heading-outline")},
        {"--heading-outline-color", [&o](const std::string& v) { return parseColor(v, o.headings.font.outlineRgb); }},
    };
    // The parts' shadows, glows and gradients, as the crawl's.
    for (const auto& [group, prefix, font] :
         {std::tuple{"intro", std::string("--intro-"), &o.intro.font}, std::tuple{"title", std::string("--title-"), &o.title.font},
          std::tuple{"headings", std::string("--heading-"), &o.headings.font}}) {
        // The handlers outlive this loop, so they must hold the scene's own font and a copy of the
        // group's pointer, not the loop's variables.
        scene::PartFont& part = *font;
        const char* partGroup = group;
        m_handlers[prefix + "shadow"] = [&part, partGroup](const std::string& v) {
            return parseShadow(v, partGroup, part.shadowXPct, part.shadowYPct, part.shadowBlurPct);
        };
        // The option's name is taken from the table, so each of these settings needs one there.
        for (const char* key : {"shadowX", "shadowY", "shadowBlur", "shadowOpacity", "glow", "glowStrength"})
            m_handlers[scene::settingAt(group, key)->option] = number(scene::settingAt(group, key)->option);
        // A shadow has a plain colour and is written directly; glow and gradient colours are
        // optional, hence color() for the next two.
        m_handlers[prefix + "shadow-color"] = [&part](const std::string& v) { return parseColor(v, part.shadowRgb); };
        m_handlers[prefix + "glow-color"] = color(part.glowRgb);
        m_handlers[prefix + "gradient"] = color(part.gradientRgb);
    }
}

// Returns nothing when the value was taken, else the problem. An option without a handler makes
// at() throw std::out_of_range, so callers must pass known ones only.
std::optional<std::string> SceneSettings::apply(const std::string& option, const std::string& value)
{
    // Recorded before the handler runs, so an option counts as given even when its value is
    // refused.
    m_given.insert(option);
    return m_handlers.at(option)(value);
}

// Checks, then settles what gives way, then stores; a refused number returns before anything has
// changed.
std::optional<std::string> SceneSettings::setNumber(const scene::Setting& setting, const double value)
{
    // A setting may have no option, and a string_view must not be made from a null pointer.
    const std::string_view option = setting.option ? setting.option : "";
    // The angle's range is checked with the others: a geometry takes any whole angle.
    const bool anyAngle = option == "--angle" && std::fabs(value) <= double(std::numeric_limits<int32_t>::max());
    // An angle outside the range leaves the switch and is stored, for check() to judge once it is
    // known whether only a geometry is wanted. The limit above keeps it within an int, and a
    // fraction is still refused.
    switch (scene::checkNumber(setting, value)) {
    case scene::NumberFault::NotWhole:
        return "must be a whole number, got " + scene::numberWords(value);
    case scene::NumberFault::OutOfRange:
        if (anyAngle)
            break;
        return "must be " + scene::rangeWords(setting) + (option == "--duration" ? " (or audio)" : "") + ", got " +
               scene::numberWords(value);
    case scene::NumberFault::None:
        break;
    }
    // A speed and a duration exclude each other. One that came with the scene is dropped; one
    // given as an option stays, so that check() reports the clash.
    if (option == "--speed") {
        m_speed = value;
        if (!m_durationGiven)
            m_scene.duration.reset(), m_scene.durationFromSound = false;  // a scene's duration gives way
    } else if (option == "--duration") {
        m_durationGiven = true;
    } else if (option == "--wrap") {
        // A number of columns takes the place of an earlier "width".
        m_given.erase("--wrap width");
    }
    setting.setNumber(m_scene, value);
    // Read back so that check() compares the speed the scene really holds.
    if (option == "--speed")
        m_speed = m_scene.speedPct;
    // settle() goes by these names: a frame rate recorded here is not replaced by a preset's.
    if (!option.empty())
        m_given.insert(std::string(option));
    return std::nullopt;
}

// An unknown option is simply not a flag.
bool SceneSettings::isFlag(const std::string& option)
{
    const scene::Setting* setting = scene::settingOfOption(option);
    return setting && setting->type == scene::SettingType::Flag;
}

// Only switches on. An option that is unknown or has no switch is passed over silently, and
// nothing is recorded as given.
void SceneSettings::applyFlag(const std::string& option)
{
    if (const scene::Setting* setting = scene::settingOfOption(option); setting && setting->setSwitch)
        setting->setSwitch(m_scene, true);
}

// To be called once all options are applied: only then is it known which ones a preset must leave
// alone, so their order does not matter. Until then an intro colour waits in m_introRgb and has
// not reached the scene.
void SceneSettings::settle()
{
    if (m_introRgb)
        m_scene.intro.font.rgb = *m_introRgb;
    // A preset gives the frame where it is not given itself.
    if (const scene::Preset* preset = scene::presetNamed(m_scene.preset); preset && m_given.count("--preset")) {
        // The preset is applied to a copy, and only size, rate and quality are taken from it. With
        // --size 640x360 and a preset, the size stays 640x360 while the rate and quality are the
        // preset's.
        scene::Scene made = m_scene;
        scene::applyPreset(made, *preset);
        if (!m_given.count("--size"))
            m_scene.width = made.width, m_scene.height = made.height;
        if (!m_given.count("--fps"))
            m_scene.fps = made.fps;
        if (!m_given.count("--quality"))
            m_scene.quality = made.quality;
    }
}

// Goes by what was given, not by what the scene holds, since each handler has already cleared the
// other form there.
std::optional<std::string> SceneSettings::checkParts() const
{
    if (m_given.count("--intro") && m_given.count("--intro-file"))
        return "{intro.text} and {--intro-file} each give the intro: give one of them";
    if (m_given.count("--title") && m_given.count("--title-image"))
        return "{title.text} and {title.image} each give the title: give one of them";
    return std::nullopt;
}

// Looks at settings against each other, which no handler can do while more options may follow.
// Changes nothing and returns the first problem found; `geometry` lifts only the limit on the
// angle.
std::optional<std::string> SceneSettings::check(bool geometry) const
{
    const scene::Scene& o = m_scene;
    if (auto problem = checkParts())
        return problem;
    if (!geometry && (o.angleDeg < kMinAngleDeg || o.angleDeg > kMaxAngleDeg))
        return "{crawl.angle} must be " + scene::rangeWords(*scene::settingAt("crawl", "angle")) +
               " (a pass needs a perspective), got " + std::to_string(o.angleDeg);
    // 0 and 1 are the values that change nothing, so giving them outright is no clash.
    if (o.sizePt && (o.letterSpacingPct != 0 || o.lineSpacing != 1))
        return "{text.letterSpacing} and {text.lineSpacing} set the default layout's letters, and the demo's rules "
               "({crawl.sizePt}) set their own: leave out one or the other";
    // Asks for the mark, because "lines" also leaves 0 columns and is allowed here.
    if (o.sizePt && m_given.count("--wrap width"))
        return "{text.wrap} width breaks lines to the frame's width, which the demo's rules ({crawl.sizePt}) leave "
               "as written: give {text.wrap} N, or leave out {crawl.sizePt}";
    if (o.durationFromSound && !o.audio)
        return "{crawl.duration} audio needs {sound.file} FILE";
    // A speed of 0 counts as none chosen.
    if ((o.duration || o.durationFromSound) && m_speed != 0)
        return "{crawl.duration} chooses the speed: give {crawl.duration} or {crawl.speed}, not both";
    // Equal is refused as well: a hold of 10 s in a duration of 10 s leaves no time for the crawl.
    // A length taken from the sound is not known here and is not compared.
    if (o.duration && o.holdSeconds >= *o.duration)
        return "{crawl.hold} must be shorter than {crawl.duration}";
    return std::nullopt;
}

} // namespace render
