// Font families of the system's font database (fontconfig underneath).
#include "engine/Fonts.h"

#include <QFontDatabase>
#include <QRawFont>

#include <algorithm>
#include <set>

namespace render {

namespace {

std::string lowered(std::string text)
{
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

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
    return previous[b.size()];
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
    const QStringList families = QFontDatabase::families();
    for (const QString& installed : families) {
        if (installed.compare(wanted, Qt::CaseInsensitive) == 0)
            return installed.toStdString();
    }
    for (const QString& installed : families) {
        if (installed.startsWith(wanted + QStringLiteral(" ["), Qt::CaseInsensitive))
            return installed.toStdString();
    }
    return std::nullopt;
}

std::vector<std::string> nearestFamilies(const std::string& wanted, size_t count)
{
    const std::string key = lowered(wanted);
    std::vector<std::pair<size_t, std::string>> ranked;
    for (const std::string& family : installedFamilies()) {
        const std::string name = lowered(family);
        const bool related = name.find(key) != std::string::npos || key.find(name) != std::string::npos;
        ranked.emplace_back(related ? 0 : 1 + editDistance(key, name), family);
    }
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
    for (const char32_t c : string.toUcs4()) {
        if (!QChar::isSpace(c) && c >= 0x20)
            needed.insert(c);
    }
    std::vector<std::string> families;
    std::vector<std::pair<size_t, std::string>> partly;  // how many it has, and its name
    for (const QString& family : QFontDatabase::families()) {
        const QRawFont raw = QRawFont::fromFont(QFont(family));
        if (!raw.isValid())
            continue;
        const auto has = size_t(std::count_if(needed.begin(), needed.end(), [&](char32_t c) { return raw.supportsCharacter(c); }));
        if (has == needed.size())
            families.push_back(family.toStdString());
        else if (has > 0 && coverage)
            partly.emplace_back(has, family.toStdString());
    }
    if (coverage && families.empty()) {
        // None has them all: those that have the most, best first.
        std::stable_sort(partly.begin(), partly.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (size_t i = 0; i < partly.size() && i < kClosestFamilies; ++i)
            coverage->push_back({partly[i].second, partly[i].first, needed.size()});
    }
    return families;
}

} // namespace render
