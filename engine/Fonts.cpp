// Font families of the system's font database (fontconfig underneath).
#include "engine/Fonts.h"

#include <QFontDatabase>
#include <QRawFont>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <set>

namespace render {

namespace {

// Works byte by byte. Each byte goes through unsigned char because std::tolower is undefined for
// negative values, which the bytes of a UTF-8 letter outside ASCII would be where char is signed.
std::string lowered(std::string text)
{
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Levenshtein distance, counted in bytes, kept in two rows instead of a whole table. Before each
// pass `previous[j]` is the cost of turning the first i - 1 bytes of `a` into the first j of `b`.
// "ariel" against "arial" gives 1, one replaced letter.
size_t editDistance(const std::string& a, const std::string& b)
{
    std::vector<size_t> previous(b.size() + 1), current(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        previous[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (size_t j = 1; j <= b.size(); ++j)
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] != b[j - 1])});
        std::swap(previous, current);
    }
    // The swap leaves the finished row in `previous`. With an empty `a` the loop never runs, and
    // the first row already holds the answer, b.size().
    return previous[b.size()];
}

// fontconfig's answer for `pattern` (which it takes), with the defaults and the rules of
// the configuration applied, as every program using fontconfig gets it.
std::optional<FoundFace> matched(FcPattern* pattern)
{
    // Owned from the first line, so every return below frees it. A null pattern is allowed and
    // ends as no match, which substituteFace() relies on.
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> asked(pattern, FcPatternDestroy);
    if (!asked || !FcConfigSubstitute(nullptr, asked.get(), FcMatchPattern))
        return std::nullopt;
    // FcFontMatch expects both substitutions done beforehand, the configuration's first and then
    // the defaults.
    FcDefaultSubstitute(asked.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> found(FcFontMatch(nullptr, asked.get(), &result),
                                                                       FcPatternDestroy);
    // These pointers go into `found` and die with it, so the result copies them into strings
    // before returning. File and family are required; a missing style becomes an empty one.
    FcChar8 *file = nullptr, *family = nullptr, *style = nullptr;
    if (!found || result != FcResultMatch || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch ||
        FcPatternGetString(found.get(), FC_FAMILY, 0, &family) != FcResultMatch)
        return std::nullopt;
    FcPatternGetString(found.get(), FC_STYLE, 0, &style);
    return FoundFace{reinterpret_cast<const char*>(file), reinterpret_cast<const char*>(family),
                     style ? reinterpret_cast<const char*>(style) : ""};
}

// A family as fontconfig names it: without the foundry Qt adds to tell alike names apart
// ("Nimbus Sans [urw]").
std::string withoutFoundry(const std::string& family)
{
    const size_t bracket = family.find(" [");
    return bracket == std::string::npos ? family : family.substr(0, bracket);
}

// The caller owns the result until it hands it to matched(). Null when fontconfig can't allocate
// it.
FcPattern* familyPattern(const std::string& family)
{
    FcPattern* pattern = FcPatternCreate();
    if (pattern)
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    return pattern;
}

std::vector<std::string> installedFamilies()
{
    std::vector<std::string> families;
    for (const QString& family : QFontDatabase::families())
        families.push_back(family.toStdString());
    return families;
}

} // namespace

std::optional<std::string> installedFamily(const std::string& family)
{
    const QString wanted = QString::fromStdString(family);
    // Searched twice, so that an exact name wins even where one with a foundry stands earlier in
    // the list.
    const QStringList families = QFontDatabase::families();
    for (const QString& installed : families) {
        if (installed.compare(wanted, Qt::CaseInsensitive) == 0)
            return installed.toStdString();
    }
    for (const QString& installed : families) {
        // The " [" in the prefix keeps "Nimbus Sans" from answering with "Nimbus Sans Narrow".
        if (installed.startsWith(wanted + QStringLiteral(" ["), Qt::CaseInsensitive))
            return installed.toStdString();
    }
    return std::nullopt;
}

std::optional<FoundFace> faceOf(const std::string& family, std::optional<int> weight, bool italic)
{
    const auto installed = installedFamily(family);
    if (!installed)
        return std::nullopt;
    FcPattern* pattern = familyPattern(withoutFoundry(*installed));
    if (!pattern)
        return std::nullopt;
    // Fontconfig counts weights on a scale of its own: OpenType's 400 becomes 80, and 700 becomes
    // 200.
    FcPatternAddInteger(pattern, FC_WEIGHT, weight ? FcWeightFromOpenType(*weight) : FC_WEIGHT_BOLD);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // matched() takes the pattern, so it must not be used or freed after this. Only the family is
    // checked below: the face may differ from the weight and slant asked for.
    auto found = matched(pattern);
    // A face of another family is fontconfig's fallback, not this family's.
    if (!found || lowered(found->family) != lowered(withoutFoundry(*installed)))
        return std::nullopt;
    return found;
}

std::optional<FoundFace> styledFace(const std::string& name)
{
    // The longest installed family the name begins with, then the rest as its style.
    for (size_t space = name.rfind(' '); space != std::string::npos && space > 0; space = name.rfind(' ', space - 1)) {
        // "DejaVu Sans Condensed Oblique" is tried as "DejaVu Sans Condensed" with "Oblique", then
        // as "DejaVu Sans" with "Condensed Oblique".
        const std::string family = name.substr(0, space), style = name.substr(space + 1);
        const auto installed = installedFamily(family);
        if (!installed)
            continue;
        FcPattern* pattern = familyPattern(withoutFoundry(*installed));
        if (!pattern)
            return std::nullopt;
        FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
        auto found = matched(pattern);
        // Fontconfig answers with the nearest face it has, so the style is compared as well. The
        // first installed family decides: when it lacks the style, no shorter one is tried.
        if (found && lowered(found->family) == lowered(withoutFoundry(*installed)) && lowered(found->style) == lowered(style))
            return found;
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<FoundFace> substituteFace(const std::string& family)
{
    // A name no rule can know gets the general default; a family the rules know gets
    // another face.
    constexpr char kNoFamily[] = "trelvin-no-such-family-7f3e";
    const auto substitute = matched(familyPattern(family));
    const auto fallback = matched(familyPattern(kNoFamily));
    // The same family for both names means that no rule singled this one out. If the made-up name
    // finds nothing, there is nothing to compare with and the substitute stands.
    if (!substitute || (fallback && substitute->family == fallback->family))
        return std::nullopt;
    return substitute;
}

std::vector<std::string> nearestFamilies(const std::string& wanted, size_t count)
{
    const std::string key = lowered(wanted);
    std::vector<std::pair<size_t, std::string>> ranked;
    for (const std::string& family : installedFamilies()) {
        const std::string name = lowered(family);
        const bool related = name.find(key) != std::string::npos || key.find(name) != std::string::npos;
        // Related names rank 0 and the others at least 2, since names that differ are at least 1
        // apart. An empty `wanted` is contained in every name, so all rank 0.
        ranked.emplace_back(related ? 0 : 1 + editDistance(key, name), family);
    }
    // Pairs compare by rank first and then by name, so equal ranks come out in byte order of their
    // names.
    std::sort(ranked.begin(), ranked.end());
    std::vector<std::string> nearest;
    for (size_t i = 0; i < ranked.size() && i < count; ++i)
        nearest.push_back(ranked[i].second);
    return nearest;
}

std::vector<std::string> familiesDrawing(const std::u16string& text, std::vector<PartCoverage>* coverage)
{
    std::set<char32_t> needed;
    const QString string(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
    // toUcs4() joins surrogate pairs, so a character beyond U+FFFF counts once. The set drops
    // repeats, which makes `needed.size()` the number of distinct characters.
    for (const char32_t c : string.toUcs4()) {
        if (!QChar::isSpace(c) && c >= 0x20)
            needed.insert(c);
    }
    std::vector<std::string> families;
    std::vector<std::pair<size_t, std::string>> partly;  // how many it has, and its name
    for (const QString& family : QFontDatabase::families()) {
        // A raw font is one physical face without Qt's fallback to other families, so
        // supportsCharacter() answers for this family alone.
        const QRawFont raw = QRawFont::fromFont(QFont(family));
        if (!raw.isValid())
            continue;
        const auto has = size_t(std::count_if(needed.begin(), needed.end(), [&](char32_t c) { return raw.supportsCharacter(c); }));
        // A text of blanks only needs nothing: 0 equals 0, and every family with a valid raw font
        // is returned.
        if (has == needed.size())
            families.push_back(family.toStdString());
        else if (has > 0 && coverage)
            partly.emplace_back(has, family.toStdString());
    }
    // The sort is stable, so families with equally many characters keep the database's order.
    // Entries are appended to `coverage`, which is not cleared first.
    if (coverage && families.empty()) {
        // None has them all: those that have the most, best first.
        std::stable_sort(partly.begin(), partly.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (size_t i = 0; i < partly.size() && i < kClosestFamilies; ++i)
            coverage->push_back({partly[i].second, partly[i].first, needed.size()});
    }
    return families;
}

} // namespace render
