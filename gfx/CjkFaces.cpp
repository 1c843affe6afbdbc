// One face for each run of Chinese, Japanese or Korean, found through fontconfig.
#include "gfx/CjkFaces.h"
#include "gfx/TextOutline.h"

#include <QChar>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

namespace gfx {

namespace {

char32_t codePointAt(const QString& text, qsizetype i, qsizetype* length)
{
    if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        *length = 2;
        return QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
    }
    *length = 1;
    return text.at(i).unicode();
}

// Written in one of the scripts, or one of the marks and forms that only they use.
bool isCjk(char32_t c)
{
    switch (QChar::script(c)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return true;
    default:
        break;
    }
    return (c >= 0x3000 && c <= 0x303F) ||  // ideographic space, CJK punctuation
           (c >= 0x30A0 && c <= 0x30FF) ||  // the katakana block's marks (ー・)
           (c >= 0x3200 && c <= 0x33FF) ||  // enclosed and compatibility forms
           (c >= 0xFF00 && c <= 0xFFEF);    // full-width and half-width forms
}

// What may stand inside a run between two of its characters: spaces, digits,
// punctuation and marks, none of another script and no emoji.
bool mayJoin(char32_t c)
{
    if (isEmojiPicture(c) || c == 0x200D || c == 0xFE0F)
        return false;
    const QChar::Script script = QChar::script(c);
    return script == QChar::Script_Common || script == QChar::Script_Inherited;
}

using Unique = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

struct Candidate {
    QString family;
    FcCharSet* characters = nullptr;  // a reference of our own, kept for the process's life
};

// The families fontconfig sorts for a language at a weight and slant, those made for it
// first, each once; made once for each and kept.
const std::vector<Candidate>& candidates(const std::string& language, int weight, bool italic)
{
    static std::mutex mutex;
    static auto* sorted = new std::map<std::tuple<std::string, int, bool>, std::vector<Candidate>>;
    const std::lock_guard lock(mutex);
    const auto key = std::make_tuple(language, weight, italic);
    if (auto found = sorted->find(key); found != sorted->end())
        return found->second;
    std::vector<Candidate>& list = (*sorted)[key];
    const auto* lang = reinterpret_cast<const FcChar8*>(language.c_str());
    Unique pattern(FcPatternCreate(), FcPatternDestroy);
    if (!pattern)
        return list;
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddString(pattern.get(), FC_LANG, lang);
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    if (!FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern))
        return list;
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    FcFontSet* fonts = FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result);
    if (!fonts)
        return list;
    std::vector<Candidate> neighbours;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        FcLangSet* languages = nullptr;
        FcCharSet* characters = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch ||
            FcPatternGetLangSet(fonts->fonts[i], FC_LANG, 0, &languages) != FcResultMatch ||
            FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &characters) != FcResultMatch)
            continue;
        const FcLangResult reads = FcLangSetHasLang(languages, lang);
        if (reads == FcLangDifferentLang)
            continue;
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(family));
        const auto named = [&](const Candidate& c) { return c.family == name; };
        if (std::any_of(list.begin(), list.end(), named) || std::any_of(neighbours.begin(), neighbours.end(), named))
            continue;
        (reads == FcLangEqual ? list : neighbours).push_back({name, FcCharSetCopy(characters)});
    }
    FcFontSetDestroy(fonts);
    list.insert(list.end(), neighbours.begin(), neighbours.end());
    return list;
}

} // namespace

std::vector<TextRun> cjkRuns(const QString& text)
{
    std::vector<TextRun> runs;
    qsizetype start = -1, end = -1;  // the open run, to one past its last CJK character
    for (qsizetype i = 0; i < text.size();) {
        qsizetype length = 1;
        const char32_t c = codePointAt(text, i, &length);
        if (isCjk(c)) {
            if (start < 0)
                start = i;
            end = i + length;
        } else if (start >= 0 && !mayJoin(c)) {
            runs.push_back({start, end - start});
            start = -1;
        }
        i += length;
    }
    if (start >= 0)
        runs.push_back({start, end - start});
    // Marks after a run's last character belong to it (ideographic variation selectors,
    // which lie beyond the first plane, included).
    for (TextRun& run : runs) {
        qsizetype after = run.start + run.length;
        while (after < text.size()) {
            qsizetype length = 1;
            const char32_t c = codePointAt(text, after, &length);
            if (QChar::category(c) != QChar::Mark_NonSpacing && QChar::script(c) != QChar::Script_Inherited)
                break;
            after += length;
        }
        run.length = after - run.start;
    }
    return runs;
}

std::string cjkLanguageOf(std::u16string_view text)
{
    const QString all(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
    size_t kana = 0, hangul = 0;
    std::vector<char32_t> han;
    for (qsizetype i = 0; i < all.size();) {
        qsizetype length = 1;
        const char32_t c = codePointAt(all, i, &length);
        i += length;
        switch (QChar::script(c)) {
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
            ++kana;
            break;
        case QChar::Script_Hangul:
            ++hangul;
            break;
        case QChar::Script_Han:
            han.push_back(c);
            break;
        default:
            break;
        }
    }
    if (kana > 0 || hangul > 0)
        return kana >= hangul ? "ja" : "ko";
    if (han.empty())
        return {};
    // Which orthography lacks fewer of them: simplified text has many characters that
    // traditional writing has not, and the other way round.
    const FcCharSet* simplified = FcLangGetCharSet(reinterpret_cast<const FcChar8*>("zh-cn"));
    const FcCharSet* traditional = FcLangGetCharSet(reinterpret_cast<const FcChar8*>("zh-tw"));
    size_t notSimplified = 0, notTraditional = 0;
    for (const char32_t c : han) {
        notSimplified += simplified && !FcCharSetHasChar(simplified, c);
        notTraditional += traditional && !FcCharSetHasChar(traditional, c);
    }
    return notTraditional < notSimplified ? "zh-tw" : "zh-cn";
}

QString cjkFamily(const std::string& language, int weight, bool italic, const QString& run)
{
    const std::vector<Candidate>& list = candidates(language, std::clamp(weight, 100, 1000), italic);
    const QList<uint> characters = run.toUcs4();
    const auto hasAll = [&](const Candidate& candidate) {
        return std::all_of(characters.begin(), characters.end(), [&](uint c) {
            return !isCjk(c) || FcCharSetHasChar(candidate.characters, c);
        });
    };
    for (const Candidate& candidate : list)
        if (hasAll(candidate))
            return candidate.family;
    return list.empty() ? QString() : list.front().family;  // those made for the language come first
}

} // namespace gfx
