// Breaking lines by measured width.
#include "crawl/LineWrap.h"

#include "kit/Cp1251.h"
#include "kit/TextLines.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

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

// Hangul: its syllables and letters (jamo), which Korean sets in words between spaces.
bool isHangul(char16_t c)
{
    return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
           (c >= 0xA960 && c <= 0xA97F) || (c >= 0xD7B0 && c <= 0xD7FF);
}

// Thai, Lao, Khmer and Myanmar: written without spaces between words, which a dictionary
// finds.
bool isWrittenUnspaced(char16_t c)
{
    return (c >= 0x0E00 && c <= 0x0EFF) || (c >= 0x1780 && c <= 0x17FF) || (c >= 0x1000 && c <= 0x109F);
}

// The line breaks ICU's dictionaries find in `text`, which keep a compound whole (ท้องฟ้า,
// "sky", where libthai's word list splits it in two); empty where ICU cannot say.
std::vector<size_t> dictionaryBreaks(std::u16string_view text)
{
    UErrorCode status = U_ZERO_ERROR;
    thread_local std::unique_ptr<icu::BreakIterator> iterator(icu::BreakIterator::createLineInstance(icu::Locale("th"), status));
    std::vector<size_t> offsets;
    if (!iterator || U_FAILURE(status))
        return offsets;
    const icu::UnicodeString string(false, reinterpret_cast<const UChar*>(text.data()), int32_t(text.size()));
    iterator->setText(string);
    for (int32_t at = iterator->next(); at != icu::BreakIterator::DONE; at = iterator->next())
        offsets.push_back(size_t(at));
    return offsets;
}

// The places after which a line may end: Unicode's line-break opportunities, or for a
// piece with none, its grapheme cluster boundaries. Each is an offset past the start.
// Korean is broken at its spaces only, word by word as it is set, though Unicode lets
// it break between any two syllables; Thai, Lao, Khmer and Myanmar between two of their
// letters only where ICU's dictionaries end a word.
std::vector<size_t> breaksIn(std::u16string_view text, QTextBoundaryFinder::BoundaryType type,
                             Breaking breaking = Breaking::AsSet)
{
    std::vector<size_t> offsets;
    const QString string = QString::fromRawData(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
    const bool asSet = breaking == Breaking::AsSet && type == QTextBoundaryFinder::Line;
    const bool unspaced = asSet && std::any_of(text.begin(), text.end(), isWrittenUnspaced);
    const std::vector<size_t> dictionary = unspaced ? dictionaryBreaks(text) : std::vector<size_t>();
    const auto betweenUnspaced = [&](size_t at) {
        return unspaced && !dictionary.empty() && at > 0 && at < text.size() && isWrittenUnspaced(text[at - 1]) &&
               isWrittenUnspaced(text[at]);
    };
    QTextBoundaryFinder finder(type, string);
    while (finder.toNextBoundary() > 0) {
        const size_t at = size_t(finder.position());
        if (asSet && at > 0 && at < text.size() && !QChar::isSpace(text[at - 1]) &&
            (isHangul(text[at - 1]) || isHangul(text[at])) && !QChar::isSpace(text[at]))
            continue;  // inside a Korean word (or where one meets its punctuation)
        if (betweenUnspaced(at))
            continue;  // the dictionary's say, below
        offsets.push_back(at);
    }
    for (const size_t at : dictionary)
        if (betweenUnspaced(at))
            offsets.push_back(at);
    std::sort(offsets.begin(), offsets.end());
    return offsets;
}

// A piece of a line: where it starts and ends in it.
struct Piece {
    size_t start = 0, end = 0;
};

size_t trimmedEnd(std::u16string_view line, size_t start, size_t end)
{
    while (end > start && QChar::isSpace(line[end - 1]))
        --end;
    return end;
}

// A word (`line` from `start` to `end`) broken between its letters, each piece as many as
// fit; its letters' advances are added up (a word this long is broken anyway, so pairs
// across a break matter little), each distinct letter measured once.
void breakWord(std::vector<Piece>& pieces, std::u16string_view line, size_t from, size_t to, const gfx::Font& font,
               float width)
{
    const std::u16string_view word = line.substr(from, to - from);
    std::map<std::u16string_view, float> advances;
    size_t start = 0, previous = 0;
    float used = 0;
    for (const size_t end : breaksIn(word, QTextBoundaryFinder::Grapheme)) {
        const std::u16string_view letter = word.substr(previous, end - previous);
        auto known = advances.find(letter);
        if (known == advances.end())
            known = advances.emplace(letter, font.lineAdvance(letter)).first;
        if (used + known->second > width && previous > start) {
            pieces.push_back({from + start, from + previous});
            start = previous;
            used = 0;
        }
        used += known->second;
        previous = end;
    }
    if (previous > start)
        pieces.push_back({from + start, from + previous});
}

// A short word left alone on a paragraph's last line takes the last word of the line
// before with it, where that line has another and the two fit (a typesetter's widow).
constexpr float kShortWordShare = 1.0f / 3;

void mendWidow(std::vector<Piece>& pieces, std::u16string_view line, const std::vector<size_t>& breaks,
               const gfx::Font& font, float width)
{
    if (pieces.size() < 2)
        return;
    Piece& last = pieces.back();
    Piece& before = pieces[pieces.size() - 2];
    const auto breaksWithin = [&](const Piece& piece) {
        std::vector<size_t> inside;
        for (const size_t at : breaks)
            if (at > piece.start && trimmedEnd(line, piece.start, at) > piece.start && at < piece.end)
                inside.push_back(at);
        return inside;
    };
    if (before.end != last.start && trimmedEnd(line, before.start, last.start) != before.end)
        return;  // the line before was a word broken between its letters
    if (!breaksWithin(last).empty() ||
        font.lineAdvance(line.substr(last.start, last.end - last.start)) > width * kShortWordShare)
        return;
    const std::vector<size_t> inside = breaksWithin(before);
    if (inside.empty())
        return;
    const size_t moved = inside.back();
    if (font.lineAdvance(line.substr(moved, last.end - moved)) > width)
        return;
    before.end = trimmedEnd(line, before.start, moved);
    last.start = moved;
}

// Greedy: each piece takes as many of the next breaks as fit. A piece that cannot fit
// even one break's worth is broken between its letters.
void wrapLine(std::u16string& out, std::u16string_view line, const gfx::Font& font, float width, Breaking breaking)
{
    const std::vector<size_t> breaks = breaksIn(line, QTextBoundaryFinder::Line, breaking);
    std::vector<Piece> pieces;
    size_t start = 0, fitting = 0;  // the piece's start, and the furthest break that fits
    for (size_t i = 0; i < breaks.size();) {
        const std::u16string_view candidate = withoutTrailingBlanks(line.substr(start, breaks[i] - start));
        if (candidate.empty() || font.lineAdvance(candidate) <= width) {
            fitting = breaks[i++];
            continue;
        }
        if (fitting > start) {
            pieces.push_back({start, trimmedEnd(line, start, fitting)});
        } else {
            // One word wider than the whole width: its letters are broken apart.
            fitting = breaks[i++];
            breakWord(pieces, line, start, trimmedEnd(line, start, fitting), font, width);
        }
        start = fitting;
        while (start < line.size() && QChar::isSpace(line[start]))
            ++start;
        fitting = start;
    }
    if (start == 0) {
        out.append(line);
        out.append(u"\r\n");
        return;
    }
    const std::u16string_view rest = withoutLeadingBlanks(withoutTrailingBlanks(line.substr(start)));
    if (!rest.empty())
        pieces.push_back({size_t(rest.data() - line.data()), size_t(rest.data() - line.data()) + rest.size()});
    if (breaking == Breaking::AsSet)
        mendWidow(pieces, line, breaks, font, width);
    for (const Piece& piece : pieces) {
        out.append(line.substr(piece.start, piece.end - piece.start));
        out.append(u"\r\n");
    }
}

} // namespace

std::string wrapToWidth(const std::string& text, const gfx::Font& font, float width, Breaking breaking)
{
    std::u16string out;
    for (const std::string_view line : kit::splitLines(text)) {
        const std::u16string decoded = kit::decodeText(line, kit::TextEncoding::Utf8);
        // A long line is not shaped whole just to find that it does not fit.
        constexpr size_t kShapedWhole = 4096;
        if (decoded.size() <= kShapedWhole && font.lineAdvance(decoded) <= width)
            out.append(decoded).append(u"\r\n");
        else
            wrapLine(out, decoded, font, width, breaking);
    }
    return QString::fromStdU16String(out).toStdString();
}

} // namespace crawl
