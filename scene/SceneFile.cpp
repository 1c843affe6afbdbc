// Scene files in and out. Every value read goes through the same checks as the command
// line's option for it.
#include "scene/SceneFile.h"

#include "scene/Diagnostic.h"
#include "scene/SceneSettings.h"
#include "scene/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace render {

namespace {

// How a scene file gives a setting's value.
enum class Kind {
    Number,
    Text,
    Path,      // a file, relative to the scene's folder
    FontRef,   // a font file (relative to the scene's folder) or a family name
    Picture,   // a file, or "none"
    Choice,    // one of a option's words
    Color,     // "#RRGGBB"
    Flag,      // true gives the option, false leaves it out
    Switch,    // true or false: the option with on or off
    Lines,     // an array of strings, the option once for each
    Duration,  // seconds, or "audio"
    Wrap,      // a number of columns, or one of the option's words
};

// The type decides, except for three keys whose JSON form is wider than their type: wrap and
// duration also take words, and picture takes "none". The key is compared without its group, so a
// numeric setting named duration in another group would be read the same way. Lines leaves the
// switch for the return at the end.
Kind kindOf(const scene::Setting& setting)
{
    using T = scene::SettingType;
    const std::string_view key = setting.key;
    switch (setting.type) {
    case T::Whole:
    case T::Number:
        return key == "wrap" ? Kind::Wrap : key == "duration" ? Kind::Duration : Kind::Number;
    case T::Switch:
        return Kind::Switch;
    case T::Flag:
        return Kind::Flag;
    case T::Choice:
        return Kind::Choice;
    case T::Color:
        return Kind::Color;
    case T::Text:
        return Kind::Text;
    case T::File:
        return key == "picture" ? Kind::Picture : Kind::Path;
    case T::Font:
        return Kind::FontRef;
    case T::Lines:
        break;
    }
    return Kind::Lines;
}

// The keys a scene holds beyond "format", "version" and the table's settings, each read
// on its own: the text itself.
bool isOwnKey(const std::string& group, const std::string& key)
{
    return group == "text" && key == "content";
}

// A file as a scene names it: from the scene's own folder where it lies below it (so that
// the folder can move as a whole), else by its absolute path.
QString absolute(const std::string& path, const QString& folder)
{
    const QString whole = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    if (folder.isEmpty())
        return whole;
    const QString relative = QDir(folder).relativeFilePath(whole);
    // With the folder /a/scenes, /a/scenes/img/sky.png is written as img/sky.png, while /a/sky.png
    // would be ../sky.png and stays absolute. The last test covers a file on another Windows
    // drive, for which Qt returns an absolute path.
    return relative.startsWith(QLatin1String("../")) || relative == QLatin1String("..") || QDir::isAbsolutePath(relative)
               ? whole
               : relative;
}

// A font as written: a file as files are (one beside the scene as ./face.ttf, since a
// name without a / is a family's), a family by its name.
QString fontText(const std::string& font, const QString& folder)
{
    if (!QFileInfo(QString::fromStdString(font)).isFile())
        return QString::fromStdString(font);
    const QString written = absolute(font, folder);
    // readScene takes a font for a file when it holds a slash, so a bare face.ttf would come back
    // as a family's name.
    return written.contains(QLatin1Char('/')) ? written : QStringLiteral("./") + written;
}

// Gives the keys that the intro, the title and the headings share; each caller adds its own to the
// object returned. The colour comes apart from `font` because a title or heading colour may be
// unset, and is then left out so that it goes on following the crawl's.
QJsonObject partFont(const scene::PartFont& font, std::optional<uint32_t> rgb, const QString& folder)
{
    QJsonObject part;
    if (!font.family.empty())
        part["font"] = fontText(font.family, folder);
    if (rgb)
        part["color"] = QString::fromStdString(scene::colorWord(*rgb));
    // Colours and strengths go in only beside an effect that is on: a shadow colour chosen while
    // the offsets and the blur are 0 is not saved.
    if (font.outlinePct > 0) {
        part["outline"] = font.outlinePct;
        part["outlineColor"] = QString::fromStdString(scene::colorWord(font.outlineRgb));
    }
    if (font.hasShadow()) {
        part["shadowX"] = font.shadowXPct;
        part["shadowY"] = font.shadowYPct;
        part["shadowBlur"] = font.shadowBlurPct;
        part["shadowColor"] = QString::fromStdString(scene::colorWord(font.shadowRgb));
        part["shadowOpacity"] = font.shadowOpacityPct;
    }
    if (font.glowPct > 0) {
        part["glow"] = font.glowPct;
        if (font.glowRgb)
            part["glowColor"] = QString::fromStdString(scene::colorWord(*font.glowRgb));
        part["glowStrength"] = font.glowStrengthPct;
    }
    if (font.gradientRgb)
        part["gradient"] = QString::fromStdString(scene::colorWord(*font.gradientRgb));
    return part;
}

} // namespace

// The folder that a scene's relative paths count from. An existing file is followed through
// symbolic links to where it really lies; for one still to be written, the links of its folder are
// resolved instead. canonicalFilePath is empty for what does not exist, so a missing folder falls
// back to the plain absolute path.
QString sceneFolder(const QString& path)
{
    const QFileInfo file(path);
    if (file.exists() && !file.canonicalFilePath().isEmpty())
        return QFileInfo(file.canonicalFilePath()).absolutePath();
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? file.absolutePath() : folder;
}

// Builds the JSON group by group and leaves out many settings that are unset or off, so that
// reading gives them their defaults. The text written is `text`, not the scene's textContent or
// textFile: the caller decides whether the scene carries it. QJsonObject sorts its keys, so the
// order of insertion here does not show in the file.
std::string sceneJson(const scene::Scene& o, const std::optional<std::string>& text, const QString& folder)
{
    QJsonObject root;
    root["format"] = kSceneFormat;
    // A scene read as version 1 is written as one while it keeps that version's rules,
    // so that what a program makes of it (the studio's export) is what it shows.
    root["version"] = std::min(o.formatVersion, kSceneVersion);

    QJsonObject frame{{"width", o.width}, {"height", o.height}, {"quality", QString::fromLatin1(scene::qualityWord(o.quality))}};
    if (o.fps)
        frame["fps"] = *o.fps;
    if (!o.preset.empty())
        frame["preset"] = QString::fromStdString(o.preset);
    if (o.cutToPreset)
        frame["cutToPreset"] = true;
    root["frame"] = frame;

    QJsonObject textPart{{"align", QString::fromLatin1(scene::alignWord(o.align))}};
    // A column count comes first, then lines kept as written. With wrapColumns 0 and sizePt given,
    // "lines" is written even if linesAsWritten is false.
    if (o.wrapColumns > 0)
        textPart["wrap"] = o.wrapColumns;
    else
        textPart["wrap"] = o.linesAsWritten || o.sizePt ? "lines" : "width";  // the demo's rules keep lines
    if (o.language != scene::TextLanguage::Auto)
        textPart["language"] = scene::languageWord(o.language);
    if (o.letterSpacingPct != 0)
        textPart["letterSpacing"] = o.letterSpacingPct;
    if (o.lineSpacing != 1)
        textPart["lineSpacing"] = o.lineSpacing;
    if (text)
        textPart["content"] = QString::fromStdString(*text);
    root["text"] = textPart;

    QJsonObject crawlPart{{"color", QString::fromStdString(scene::colorWord(o.colorRgb))},
                          {"angle", o.angleDeg},
                          {"hold", o.holdSeconds},
                          {"fadeOut", o.fadeOutSeconds}};
    if (o.fontGiven)
        crawlPart["font"] = fontText(o.font, folder);
    if (o.fontWeight)
        crawlPart["fontWeight"] = *o.fontWeight;
    if (o.fontItalic)
        crawlPart["fontStyle"] = "italic";
    if (o.sizePt)
        crawlPart["sizePt"] = *o.sizePt;
    if (o.outlinePct > 0) {
        crawlPart["outline"] = o.outlinePct;
        crawlPart["outlineColor"] = QString::fromStdString(scene::colorWord(o.outlineRgb));
    }
    if (o.hasShadow()) {
        crawlPart["shadowX"] = o.shadowXPct;
        crawlPart["shadowY"] = o.shadowYPct;
        crawlPart["shadowBlur"] = o.shadowBlurPct;
        crawlPart["shadowColor"] = QString::fromStdString(scene::colorWord(o.shadowRgb));
        crawlPart["shadowOpacity"] = o.shadowOpacityPct;
    }
    if (o.endCamera != scene::EndCamera::None) {
        crawlPart["endCamera"] = o.endCamera == scene::EndCamera::Down ? "down" : "up";
        crawlPart["endSeconds"] = o.endSeconds;
        // Indexed by the enumerator's value: the words must stand in the order of scene::Easing,
        // and a new easing needs its word here, or the index runs past the array.
        const char* easings[] = {"ease", "linear", "ease-in", "ease-out"};
        crawlPart["endEasing"] = easings[size_t(o.endEasing)];
        if (o.endPictureFile)
            crawlPart["endPicture"] = absolute(*o.endPictureFile, folder);
    }
    if (o.glowPct > 0) {
        crawlPart["glow"] = o.glowPct;
        if (o.glowRgb)
            crawlPart["glowColor"] = QString::fromStdString(scene::colorWord(*o.glowRgb));
        crawlPart["glowStrength"] = o.glowStrengthPct;
    }
    if (o.gradientRgb) {
        crawlPart["gradient"] = QString::fromStdString(scene::colorWord(*o.gradientRgb));
        crawlPart["gradientAlong"] = o.gradientAlong == scene::FillGradient::Depth ? "depth" : "height";
    }
    // Tests whether a value was given, not whether it is true: a false is written as false, since
    // leaving it out would mean the default.
    if (o.horizonFade)
        crawlPart["horizonFade"] = *o.horizonFade;
    if (o.perspective)
        crawlPart["perspective"] = *o.perspective == crawl::Perspective::Plane ? "plane" : "curve";
    // One of the three forms is written. A duration sets the speed, so the speed is left out
    // beside it; the sound's length goes before a duration in seconds when both are set.
    if (o.durationFromSound)
        crawlPart["duration"] = "audio";
    else if (o.duration)
        crawlPart["duration"] = *o.duration;
    else
        crawlPart["speed"] = double(o.speedPct);
    root["crawl"] = crawlPart;

    QJsonObject background;
    if (o.fit)
        background["fit"] = scene::fitWord(*o.fit);
    if (o.fit == scene::PictureFit::Fit)
        background["fitColor"] = QString::fromStdString(scene::colorWord(o.fitRgb));
    // "none" wins over a file that is still set; with neither, no key is written, which stands for
    // the built-in picture.
    if (o.noPicture)
        background["picture"] = "none";
    else if (o.pictureFile)
        background["picture"] = absolute(*o.pictureFile, folder);
    if (o.pictureLoop)
        background["loop"] = true;
    if (o.starDriftPct > 0)
        background["drift"] = o.starDriftPct;
    root["background"] = background;

    if (o.audio) {
        QJsonObject sound{{"file", absolute(*o.audio, folder)}, {"offset", o.audioOffsetSeconds}};
        if (o.audioFadeInSeconds > 0)
            sound["fadeIn"] = o.audioFadeInSeconds;
        if (o.audioVolumeDb != 0)
            sound["volume"] = o.audioVolumeDb;
        root["sound"] = sound;
    }

    // An intro without text is dropped whole, its times and font too. Its colour is always passed,
    // as it has one of its own rather than following the crawl's.
    if (!o.intro.text.empty()) {
        QJsonObject intro = partFont(o.intro.font, o.intro.font.rgb, folder);
        intro["text"] = QString::fromStdString(o.intro.text);
        intro["size"] = o.intro.sizePct;
        intro["fadeIn"] = o.intro.fadeInSeconds;
        intro["hold"] = o.intro.holdSeconds;
        intro["fadeOut"] = o.intro.fadeOutSeconds;
        root["intro"] = intro;
    }
    if (!o.title.text.empty() || !o.title.imageFile.empty()) {
        QJsonObject title = partFont(o.title.font, o.titleRgb, folder);
        // A picture wins over words when both are set, and the words are then not saved.
        if (!o.title.imageFile.empty())
            title["image"] = absolute(o.title.imageFile, folder);
        else
            title["text"] = QString::fromStdString(o.title.text);
        title["size"] = o.title.startPct;
        title["seconds"] = o.title.seconds;
        if (o.title.holdSeconds > 0)
            title["hold"] = o.title.holdSeconds;
        root["title"] = title;
    }
    if (!o.headings.lines.empty()) {
        QJsonObject headings = partFont(o.headings.font, o.headingRgb, folder);
        QJsonArray lines;
        for (const std::string& line : o.headings.lines)
            lines.append(QString::fromStdString(line));
        headings["lines"] = lines;
        headings["scale"] = o.headings.scale;
        root["headings"] = headings;
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

namespace {

// The first key that an object of `json` (valid JSON) gives twice, with the keys of the
// objects around it ("crawl.angle"). A JSON reader keeps only the last of them, so the
// scene would not be what its file shows.
std::optional<std::string> repeatedKey(const QByteArray& json)
{
    // One open object or array. In an object a string is a key just after the brace or a comma,
    // which expectingKey marks, and otherwise a value; in an array the flag stays false.
    struct Level {
        bool object = false;
        bool expectingKey = false;
        QString key;  // the key whose value is open, in an object
        QSet<QString> keys;
    };
    std::vector<Level> levels;
    const auto path = [&](const QString& last) {
        // The innermost object is left out because its key comes as `last`, and arrays because
        // their items have none. In {"crawl":{"angle":1,"angle":2}} the root level holds "crawl",
        // which gives "crawl.angle".
        QStringList names;
        for (const Level& level : levels) {
            if (level.object && &level != &levels.back())
                names << level.key;
        }
        names << last;
        return names.join(QLatin1Char('.')).toStdString();
    };
    // Braces are matched without checks, so the text must already have parsed: a stray closing
    // brace would pop an empty vector.
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '{' || c == '[') {
            levels.push_back({c == '{', c == '{', {}, {}});
        } else if (c == '}' || c == ']') {
            levels.pop_back();
        } else if (c == ',' && !levels.empty() && levels.back().object) {
            levels.back().expectingKey = true;
        } else if (c == '"') {
            const qsizetype start = i;
            // Passes over the whole string, so that braces and commas inside it do not count. A
            // backslash takes the next character with it, which keeps an escaped quote from ending
            // the string; i stops on the closing quote.
            for (++i; i < json.size() && json[i] != '"'; ++i) {
                if (json[i] == '\\')
                    ++i;
            }
            if (levels.empty() || !levels.back().expectingKey)
                continue;
            // Decoded by the JSON reader itself, so that escapes name the same key.
            const QString key =
                QJsonDocument::fromJson("[" + json.mid(start, i - start + 1) + "]").array().first().toString();
            Level& level = levels.back();
            level.expectingKey = false;
            // Each object has its own set, so "color" may stand in both crawl and title.
            if (level.keys.contains(key))
                return path(key);
            level.keys.insert(key);
            level.key = key;
        }
    }
    return std::nullopt;
}

// The offset of the first number outside a string that JSON's grammar does not allow
// ("35.", ".5", "1.e3"), which Qt's reader takes all the same.
std::optional<qsizetype> malformedNumber(const QByteArray& json)
{
    const auto digit = [&](qsizetype i) { return i < json.size() && json[i] >= '0' && json[i] <= '9'; };
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"') {
            for (++i; i < json.size() && json[i] != '"'; ++i) {
                if (json[i] == '\\')
                    ++i;
            }
            continue;
        }
        if (c != '-' && c != '.' && !digit(i))
            continue;
        const qsizetype start = i;
        // -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
        if (json[i] == '-')
            ++i;
        if (!digit(i))
            return start;
        // A leading 0 stands alone as the whole part, so in "05" the 5 is left over for the last
        // test to refuse.
        if (json[i] == '0')
            ++i;
        else
            while (digit(i))
                ++i;
        // Steps past the dot and wants a digit: "35." and "1.e3" fail here, and "35.5" goes on.
        if (i < json.size() && json[i] == '.') {
            if (!digit(++i))
                return start;
            while (digit(i))
                ++i;
        }
        if (i < json.size() && (json[i] == 'e' || json[i] == 'E')) {
            ++i;
            if (i < json.size() && (json[i] == '+' || json[i] == '-'))
                ++i;
            if (!digit(i))
                return start;
            while (digit(i))
                ++i;
        }
        if (digit(i) || (i < json.size() && json[i] == '.'))
            return start;
        // i stands one past the number, and the loop's own increment would skip that character.
        --i;
    }
    return std::nullopt;
}

} // namespace

// Works in two passes. The first checks the shape and turns the file into a list of options and
// values; the second applies them through SceneSettings. Any failure returns a message in place of
// the scene, so a caller never gets a half-read one.
std::variant<scene::Scene, std::string> readScene(const QByteArray& json, const QString& folder)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (document.isNull())
        return "is not JSON: " + parseError.errorString().toStdString() + " at byte " +
               std::to_string(parseError.offset);
    // This scan and repeatedKey work on the bytes, since the parsed document no longer shows how a
    // number was spelt or that a key came twice.
    if (const auto number = malformedNumber(json))
        return "is not JSON: the number at byte " + std::to_string(*number) +
               " is not written as JSON allows (as 35, 35.5, 0.5 or 1e3)";
    if (!document.isObject())
        return std::string("is not a scene: it holds no JSON object");
    if (const auto repeated = repeatedKey(json))
        return "gives \"" + *repeated + "\" twice; a scene gives each setting once";
    const QJsonObject root = document.object();
    if (root.value("format").toString() != QLatin1String(kSceneFormat))
        return std::string("is not a scene: its \"format\" is not \"") + kSceneFormat + "\"";
    const QJsonValue version = root.value("version");
    // Refuses a missing version, a string such as "2", a fraction such as 1.5, and 0. With the
    // upper bound below, this keeps the cast to int in range.
    if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble()) || version.toDouble() < 1)
        return std::string("has no whole \"version\" number");
    if (version.toDouble() > kSceneVersion)
        return "was written by a newer Trelvin (scene version " + scene::numberWords(version.toDouble()) +
               "; this one reads up to " + std::to_string(kSceneVersion) + ")";

    scene::Scene read = scene::defaultsOfVersion(int(version.toDouble()));
    SceneSettings settings(read);
    // Every value as its option takes it, with the key that gave it; checked once the
    // scene's shape is known to be right, in the order given.
    struct Given {
        // Three forms share this type: a flag, which has no value; a table number, kept as a
        // double so that it does not pass through text; and, for the rest, a word for the option.
        std::string option, value, label;
        bool flag = false;
        const scene::Setting* number = nullptr;  // a number of the table's, taken as it is
        double numberValue = 0;
    };
    std::vector<Given> given;
    const auto give = [&](const std::string& option, const std::string& value, const std::string& label) {
        given.push_back({option, value, label});
    };
    // Undoes absolute() above: with the folder /a/scenes, ./face.ttf becomes /a/scenes/face.ttf.
    // An absolute path stays absolute and is merely tidied.
    const auto resolve = [&](const QString& path) {
        return QDir::cleanPath(QDir(folder).absoluteFilePath(path)).toStdString();
    };

    // QJsonObject iterates in the order of its sorted keys, not the file's, so background comes
    // before crawl and crawl before text. The entries for the size and the intro's times are added
    // after this loop and are applied last.
    for (auto group = root.begin(); group != root.end(); ++group) {
        const std::string groupName = group.key().toStdString();
        if (groupName == "format" || groupName == "version")
            continue;
        const auto table = scene::settings();
        // A group counts as known when some setting of the table belongs to it. An unknown group
        // or key is an error rather than ignored, so a misspelt setting does not pass unnoticed.
        const bool known = std::any_of(table.begin(), table.end(),
                                       [&](const scene::Setting& s) { return groupName == s.group; });
        if (!known || !group.value().isObject())
            return "\"" + groupName + "\" is not a part of a scene, or not an object";
        const QJsonObject fields = group.value().toObject();
        for (auto entry = fields.begin(); entry != fields.end(); ++entry) {
            const std::string key = entry.key().toStdString();
            const std::string label = groupName + "." + key;
            const QJsonValue value = entry.value();
            if (isOwnKey(groupName, key))
                continue;
            const scene::Setting* field = scene::settingAt(groupName, key);
            if (!field)
                return "\"" + label + "\" is not a setting a scene has";
            if (!field->option)
                continue;  // given with others under one option (the frame's size, the intro's times): read below
            const std::string wrongType = label + " must be ";
            const auto giveNumber = [&] {
                given.push_back({field->option ? field->option : "", {}, label, false, field, value.toDouble()});
            };
            switch (kindOf(*field)) {
            case Kind::Number:
                if (!value.isDouble())
                    return wrongType + "a number";
                giveNumber();
                break;
            case Kind::Wrap:
                if (value.isDouble())
                    giveNumber();
                else if (value.isString() && (value.toString() == "width" || value.toString() == "lines"))
                    give(field->option, value.toString().toStdString(), label);
                else
                    return wrongType + "a number of columns, \"width\" or \"lines\"";
                break;
            case Kind::Duration:
                if (value.isString() && value.toString() == "audio")
                    give(field->option, "audio", label);
                else if (value.isDouble())
                    giveNumber();
                else
                    return wrongType + "a number of seconds or \"audio\"";
                break;
            case Kind::Flag:
                if (!value.isBool())
                    return wrongType + "true or false";
                if (value.toBool())
                    given.push_back({field->option, {}, label, true});
                break;
            case Kind::Switch:
                if (!value.isBool())
                    return wrongType + "true or false";
                // Unlike a flag, a switch passes false on, as "off", so a scene can state it
                // against a default of on.
                give(field->option, value.toBool() ? "on" : "off", label);
                break;
            case Kind::Lines: {
                if (!value.isArray())
                    return wrongType + "a list of lines";
                for (const QJsonValue line : value.toArray()) {
                    if (!line.isString())
                        return wrongType + "a list of lines";
                    give(field->option, line.toString().toStdString(), label);
                }
                break;
            }
            default: {
                if (!value.isString())
                    return wrongType + "a string";
                const QString text = value.toString();
                std::string written = text.toStdString();
                const Kind kind = kindOf(*field);
                // A picture of "none" and a font without a slash are names and stay as written;
                // files are resolved against the scene's folder. So the font "Serif" is kept,
                // while "./face.ttf" becomes a full path.
                if (kind == Kind::Path || (kind == Kind::Picture && text != "none") ||
                    (kind == Kind::FontRef && text.contains(QLatin1Char('/'))))
                    written = resolve(text);
                give(field->option, written, label);
                break;
            }
            }
        }
    }

    // Width and height go under one option, so one without the other is refused: the missing value
    // is undefined, not a number. A missing frame group yields an empty object and skips this.
    const QJsonObject frame = root.value("frame").toObject();
    if (frame.contains("width") || frame.contains("height")) {
        const QJsonValue width = frame.value("width"), height = frame.value("height");
        if (!width.isDouble() || !height.isDouble())
            return std::string("frame.width and frame.height must both be numbers");
        give("--size", scene::numberWords(width.toDouble()) + "x" + scene::numberWords(height.toDouble()), "frame.width/height");
    }
    const QJsonObject intro = root.value("intro").toObject();
    // One of the three times is enough, and the others take the defaults of IntroSettings: a hold
    // of 4 alone gives 1, 4 and 1, in the order of the list below.
    if (intro.contains("fadeIn") || intro.contains("hold") || intro.contains("fadeOut")) {
        const scene::IntroSettings defaults;
        std::string times;
        for (const auto& [key, fallback] : {std::pair{"fadeIn", defaults.fadeInSeconds},
                                            std::pair{"hold", defaults.holdSeconds},
                                            std::pair{"fadeOut", defaults.fadeOutSeconds}}) {
            const QJsonValue value = intro.value(key);
            if (!value.isUndefined() && !value.isDouble())
                return std::string("intro.") + key + " must be a number";
            if (!times.empty())
                times += ',';
            times += scene::numberWords(value.isDouble() ? value.toDouble() : fallback);
        }
        give("--intro-times", times, "intro.fadeIn/hold/fadeOut");
    }
    std::optional<std::string> content;
    // A missing text stays none, while an empty string is kept as a text that was given and is
    // empty.
    const QJsonValue textContent = root.value("text").toObject().value("content");
    if (!textContent.isUndefined()) {
        if (!textContent.isString())
            return std::string("text.content must be a string");
        content = textContent.toString().toStdString();
    }

    // The first refusal ends the reading, with the label of the key that gave the value. `read`
    // may be partly filled by then, but it is local and dropped.
    for (const Given& value : given) {
        if (value.flag)
            settings.applyFlag(value.option);
        else if (value.number) {
            if (auto problem = settings.setNumber(*value.number, value.numberValue))
                return value.label + " " + *problem;
        } else if (auto problem = settings.apply(value.option, value.value))
            return value.label + " " + *problem;
    }
    // Comes after the last value and before the check, so that the check judges the scene as a
    // whole, not halfway through the list.
    settings.settle();
    if (auto problem = settings.check(false))
        return scene::namedSettings(*problem, scene::Naming::Keys);  // named as the scene names them
    // Set after the check, which therefore does not see this text; without text.content it becomes
    // none, whatever the settings left there.
    read.textContent = content;
    return read;
}

} // namespace render
