// Text preparation: line ends, byte-order mark, validation and line wrapping.
#include "scene/TextPrep.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace scene {

namespace {

// Turns raw text bytes into CR LF lines ready for the crawl, or into an error saying why they are
// refused. prepareText runs the checks in order (byte-order mark, length, NUL, UTF-8 validity),
// then splits the text into views and passes each line through unchanged or to one of two
// wrappers. The Unicode wrapper measures in columns with textColumns, the other counts characters
// with blanks as the only break points. Both append to the same output string and end each line
// they write themselves. No state outlives a call.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Characters in a piece of text: code points in UTF-8, bytes in code page 1251.
size_t characters(std::string_view text, kit::TextEncoding encoding)
{
    if (encoding == kit::TextEncoding::Cp1251)
        return text.size();
    // Every character in valid UTF-8 has exactly one byte that is not a continuation byte, so
    // counting those counts characters: "é" is C3 A9 and counts once.
    size_t count = 0;
    for (const char c : text)
        count += !isContinuation(static_cast<unsigned char>(c));
    return count;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The views point into `text`, so its bytes must outlive them. A line end closes a line rather
// than separating two: "a\r\n\nb" gives "a", "" and "b", while "a\n" gives only "a".
std::vector<std::string_view> splitAnyLineEnd(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        // CR LF is one line end; without this step the LF would add an empty line after each CR.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

// Breaks one line at blanks into lines of at most `columns` characters.
void wrapInto(std::string& out, std::string_view line, size_t columns, kit::TextEncoding encoding)
{
    // A line that fits is copied byte for byte, so its indentation and runs of blanks survive;
    // only wrapped lines have them collapsed.
    if (characters(line, encoding) <= columns) {
        out.append(line).append(kLineEnd);
        return;
    }
    std::string current;
    size_t currentChars = 0;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        const size_t start = i;
        while (i < line.size() && !isBlank(line[i]))
            ++i;
        // Only blanks were left, so there is no word to place.
        if (start == i)
            break;
        const std::string_view word = line.substr(start, i - start);
        const size_t wordChars = characters(word, encoding);
        // The 1 is the joining space: at 10 columns, "hello" and "world" need 5 + 1 + 5 = 11, so
        // "world" starts a new line. Testing currentChars first keeps an overlong word from
        // putting an empty line before it.
        if (currentChars > 0 && currentChars + 1 + wordChars > columns) {
            out.append(current).append(kLineEnd);
            current.clear();
            currentChars = 0;
        }
        if (currentChars > 0) {
            current += ' ';
            ++currentChars;
        }
        current.append(word);
        currentChars += wordChars;
    }
    // Runs even when no word was found, so an overlong line of blanks still yields one empty line.
    out.append(current).append(kLineEnd);
}

// Whether a character takes two columns: the East Asian wide and fullwidth ones and the
// emoji shown as pictures, by the blocks Unicode's East Asian Width gives them.
bool isWide(char32_t c)
{
    // The ranges must stay in ascending order and must not overlap, because the search below is
    // binary.
    static constexpr std::pair<char32_t, char32_t> kWide[] = {
        {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},
        {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},
        {0x2693, 0x2693},   {0x26A1, 0x26A1},   {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},
        {0x26CE, 0x26CE},   {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
        {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},
        {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},
        {0x27B0, 0x27B0},   {0x27BF, 0x27BF},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},
        {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
        {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},
        {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x16FE4}, {0x17000, 0x18CFF}, {0x1B000, 0x1B2FF},
        {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F251},
        {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7EB}, {0x1F90C, 0x1F9FF}, {0x1FA70, 0x1FAFF},
        {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
    };
    // Finds the first range starting after `c`, which leaves the one before it as the only
    // candidate. For 0x2616 that is 0x2614 to 0x2615, which ends too early, so the character is
    // narrow.
    const auto* found = std::upper_bound(std::begin(kWide), std::end(kWide), c,
                                         [](char32_t value, const auto& range) { return value < range.first; });
    return found != std::begin(kWide) && c <= (found - 1)->second;
}

} // namespace

size_t textColumns(const QString& text)
{
    size_t columns = 0;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    // The first code point of a cluster decides its width, so combining marks add nothing. The
    // finder returns -1 past the last boundary, which ends the loop.
    for (qsizetype start = 0, end = 0; (end = clusters.toNextBoundary()) > 0; start = end)
        columns += isWide(text.at(start).isHighSurrogate() && start + 1 < text.size()
                              ? QChar::surrogateToUcs4(text.at(start), text.at(start + 1))
                              : text.at(start).unicode())
                       ? 2
                       : 1;
    return columns;
}

bool isWideCharacter(char32_t c)
{
    return isWide(c);
}

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Breaks one UTF-8 line where Unicode's line breaking rules allow (between words, between
// ideographs but not before their closing punctuation, at Thai word boundaries; never
// inside a grapheme cluster) into lines of at most `columns` columns; a piece longer than
// that stands alone. Runs of blanks inside a wrapped line become one; blanks at its ends go.
void wrapUnicode(std::string& out, std::string_view line, size_t columns)
{
    const QString text = QString::fromUtf8(line.data(), qsizetype(line.size()));
    if (textColumns(text) <= columns) {
        out.append(line).append(kLineEnd);
        return;
    }
    QString current;
    size_t currentColumns = 0;
    // Carries a blank dropped from one piece over to the next, so words get their space back while
    // adjoining ideographs stay joined.
    bool blankBefore = false;
    const auto flush = [&] {
        out.append(current.toStdString()).append(kLineEnd);
        current.clear();
        currentColumns = 0;
    };
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype start = 0, end = 0; (end = breaks.toNextBoundary()) > 0; start = end) {
        qsizetype pieceEnd = end;
        // Unicode allows a break after blanks, not before them, so a piece normally ends with its
        // blanks; trimming them keeps them out of the width.
        while (pieceEnd > start && isBlank(text.at(pieceEnd - 1)))
            --pieceEnd;
        qsizetype pieceStart = start;
        while (pieceStart < pieceEnd && isBlank(text.at(pieceStart)))
            ++pieceStart;
        if (pieceStart == pieceEnd) {
            blankBefore = blankBefore || end > start;
            continue;
        }
        const QString piece = text.mid(pieceStart, pieceEnd - pieceStart);
        const size_t pieceColumns = textColumns(piece);
        const bool spaced = blankBefore || pieceStart > start;
        // Counts the space only where one will be written: at 5 columns, "ab" and "cde" need 2 + 1
        // + 3 = 6 and part, while two wide ideographs need just 4.
        if (!current.isEmpty() && currentColumns + (spaced ? 1 : 0) + pieceColumns > columns)
            flush();
        if (!current.isEmpty() && spaced) {
            current += QLatin1Char(' ');
            ++currentColumns;
        }
        current += piece;
        currentColumns += pieceColumns;
        blankBefore = pieceEnd < end;
    }
    flush();
}

} // namespace

// The offset returned is that of the sequence's lead byte, even when a later byte in it is the
// wrong one.
std::optional<size_t> firstInvalidUtf8(std::string_view bytes)
{
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        size_t length = 0;
        uint32_t min = 0, code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            // `min` is the smallest code point that needs this length; C0 80 decodes to 0, below
            // 0x80, and is refused as overlong.
            length = 2, min = 0x80, code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, min = 0x800, code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, min = 0x10000, code = lead & 0x07;
        } else {
            return i;
        }
        if (i + length > bytes.size())
            return i;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (!isContinuation(next))
                return i;
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            code = code << 6 | (next & 0x3F);
        }
        // Overlong forms, UTF-16 surrogates and code points beyond Unicode.
        if (code < min || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return i;
        i += length;
    }
    return std::nullopt;
}

std::optional<std::string> lengthProblem(size_t bytes, size_t most)
{
    if (bytes <= most)
        return std::nullopt;
    return "is " + std::to_string(bytes) + " bytes long; it may hold at most " + std::to_string(most) + " (" +
           (most >= (size_t(1) << 20) ? std::to_string(most >> 20) + " MiB" : std::to_string(most >> 10) + " KiB") + ")";
}

PreparedText prepareText(std::string_view bytes, kit::TextEncoding encoding, int wrapColumns, WrapRules rules,
                         size_t mostBytes)
{
    // Dropped before the other checks, so the mark counts neither towards the length nor in the
    // offsets reported below.
    if (encoding == kit::TextEncoding::Utf8 && bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom)
        bytes.remove_prefix(kUtf8Bom.size());
    if (auto tooLong = lengthProblem(bytes.size(), mostBytes))
        return {{}, *tooLong};
    // NUL is valid UTF-8, so the next check would let it through.
    if (const size_t nul = bytes.find('\0'); nul != std::string_view::npos)
        return {{}, "holds a NUL byte at offset " + std::to_string(nul) +
                        " (a UTF-16 file? save it as UTF-8)"};
    // Must come before wrapping, since decoding to a QString replaces bad bytes instead of
    // reporting them.
    if (encoding == kit::TextEncoding::Utf8) {
        if (const auto bad = firstInvalidUtf8(bytes))
            return {{}, "is not UTF-8 at byte offset " + std::to_string(*bad) +
                            " (for a Windows-1251 text add --encoding cp1251)"};
    }
    PreparedText prepared;
    bool visible = false;
    for (const std::string_view line : splitAnyLineEnd(bytes)) {
        for (const char c : line)
            visible = visible || !isBlank(c);
        // The Unicode wrapper decodes its line as UTF-8, so code page 1251 goes to the blank-based
        // one whatever the rules ask.
        if (wrapColumns > 0 && rules == WrapRules::Unicode && encoding == kit::TextEncoding::Utf8)
            wrapUnicode(prepared.text, line, size_t(wrapColumns));
        else if (wrapColumns > 0)
            wrapInto(prepared.text, line, size_t(wrapColumns), encoding);
        else
            prepared.text.append(line).append(kLineEnd);
    }
    // Also catches empty input, which gives no lines at all. Anything but a space, a tab or a line
    // end counts as visible.
    if (!visible)
        return {{}, "is empty: there is nothing to crawl"};
    return prepared;
}

} // namespace scene
