// Breaking lines by measured width.
#include "crawl/LineWrap.h"

#include "kit/Cp1251.h"
#include "kit/TextLines.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <map>
#include <vector>

namespace crawl {

namespace {

std::u16string_view withoutTrailingBlanks(std::u16string_view text)
{
    while (!text.empty() && QChar::isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::u16string_view withoutLeadingBlanks(std::u16string_view text)
{
    while (!text.empty() && QChar::isSpace(text.front()))
        text.remove_prefix(1);
    return text;
}

// The places after which a line may end: Unicode's line-break opportunities, or for a
// piece with none, its grapheme cluster boundaries. Each is an offset past the start.
std::vector<size_t> breaksIn(std::u16string_view text, QTextBoundaryFinder::BoundaryType type)
{
    std::vector<size_t> offsets;
    const QString string = QString::fromRawData(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
    QTextBoundaryFinder finder(type, string);
    while (finder.toNextBoundary() > 0)
        offsets.push_back(size_t(finder.position()));
    return offsets;
}

void appendLine(std::u16string& out, std::u16string_view line)
{
    out.append(line);
    out.append(u"\r\n");
}

// A word broken between its letters, each piece as many as fit; its letters' advances
// are added up (a word this long is broken anyway, so pairs across a break matter
// little), each distinct letter measured once.
void breakWord(std::u16string& out, std::u16string_view word, const gfx::Font& font, float width)
{
    std::map<std::u16string_view, float> advances;
    size_t start = 0, previous = 0;
    float used = 0;
    for (const size_t end : breaksIn(word, QTextBoundaryFinder::Grapheme)) {
        const std::u16string_view letter = word.substr(previous, end - previous);
        auto known = advances.find(letter);
        if (known == advances.end())
            known = advances.emplace(letter, font.lineAdvance(letter)).first;
        if (used + known->second > width && previous > start) {
            appendLine(out, word.substr(start, previous - start));
            start = previous;
            used = 0;
        }
        used += known->second;
        previous = end;
    }
    if (previous > start)
        appendLine(out, word.substr(start, previous - start));
}

// Greedy: each piece takes as many of the next breaks as fit. A piece that cannot fit
// even one break's worth is broken between its letters.
void wrapLine(std::u16string& out, std::u16string_view line, const gfx::Font& font, float width)
{
    const std::vector<size_t> breaks = breaksIn(line, QTextBoundaryFinder::Line);
    size_t start = 0, fitting = 0;  // the piece's start, and the furthest break that fits
    for (size_t i = 0; i < breaks.size();) {
        const std::u16string_view candidate = withoutTrailingBlanks(line.substr(start, breaks[i] - start));
        if (candidate.empty() || font.lineAdvance(candidate) <= width) {
            fitting = breaks[i++];
            continue;
        }
        if (fitting > start) {
            appendLine(out, withoutTrailingBlanks(line.substr(start, fitting - start)));
        } else {
            // One word wider than the whole width: its letters are broken apart.
            fitting = breaks[i++];
            breakWord(out, withoutTrailingBlanks(line.substr(start, fitting - start)), font, width);
        }
        start = fitting;
        while (start < line.size() && QChar::isSpace(line[start]))
            ++start;
        fitting = start;
    }
    const std::u16string_view rest = withoutLeadingBlanks(withoutTrailingBlanks(line.substr(start)));
    if (!rest.empty() || start == 0)
        appendLine(out, start == 0 ? line : rest);
}

} // namespace

std::string wrapToWidth(const std::string& text, const gfx::Font& font, float width)
{
    std::u16string out;
    for (const std::string_view line : kit::splitLines(text)) {
        const std::u16string decoded = kit::decodeText(line, kit::TextEncoding::Utf8);
        // A long line is not shaped whole just to find that it does not fit.
        constexpr size_t kShapedWhole = 4096;
        if (decoded.size() <= kShapedWhole && font.lineAdvance(decoded) <= width)
            appendLine(out, decoded);
        else
            wrapLine(out, decoded, font, width);
    }
    return QString::fromStdU16String(out).toStdString();
}

} // namespace crawl
