// A text as people write it, made ready for the crawl: line ends made the element's,
// a byte-order mark dropped, bad bytes and empty texts refused, long lines wrapped.
#pragma once

#include "kit/Cp1251.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace scene {

// The most a crawl's text may hold (a long book's worth), and the most an intro, a title
// or a heading line may: what is laid out within a few seconds. A longer one is refused
// with its length, before the work that would keep a program from answering.
inline constexpr size_t kMaxTextBytes = size_t(1) << 20;
inline constexpr size_t kMaxLineTextBytes = size_t(64) << 10;
inline constexpr size_t kMaxHeadingLines = 1000;

// "is N bytes long; it may hold at most M": for a text over `most` bytes.
std::optional<std::string> lengthProblem(size_t bytes, size_t most);

struct PreparedText {
    std::string text;   // the element's form: lines ended by CR LF, in the given encoding
    std::string error;  // why the text cannot be crawled; empty when it can
};

// Readies `bytes` for the crawl element:
// - a UTF-8 byte-order mark at the start is skipped;
// - LF, CR LF and CR each end a line, and every line ends in CR LF;
// - with UTF-8, bytes that are not UTF-8 are refused with the offset of the first;
//   a NUL byte is refused in any encoding, since the element stops reading there;
// - a text without a visible character is refused, and one longer than `mostBytes`;
// - with `wrapColumns` above 0, a line longer than that many columns is broken into
//   lines of at most that many (a longer word stands alone); runs of spaces inside a
//   wrapped line become one. By Unicode's rules (UTF-8 texts): where Unicode's line
//   breaking allows, counting grapheme clusters, two columns for a wide one; by the
//   demo's (and for code page 1251): at the spaces between words, counting characters.
enum class WrapRules { Unicode, Blanks };
PreparedText prepareText(std::string_view bytes, kit::TextEncoding encoding, int wrapColumns = 0,
                         WrapRules rules = WrapRules::Unicode, size_t mostBytes = kMaxTextBytes);

// The columns a piece of text takes: one for each grapheme cluster (a letter with its
// marks, a conjunct's parts), two where the cluster is wide (East Asian wide or full-width
// characters and emoji shown as pictures).
size_t textColumns(const QString& text);
bool isWideCharacter(char32_t c);

// The offset of the first byte of `bytes` that is not well-formed UTF-8, if any.
std::optional<size_t> firstInvalidUtf8(std::string_view bytes);

} // namespace scene
