// Chinese, Japanese and Korean runs of a line, and the one face each is drawn in: the
// system's per-character fallback would draw a run from whichever face comes first for
// each character, a ransom note of two faces in one sentence.
#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace gfx {

// The language a text's Chinese, Japanese and Korean characters are read in: ja where it
// has kana, ko where it has Hangul (by which has more where it has both), else zh-tw or
// zh-cn by which of the two orthographies holds more of its Han characters; empty where
// it has none of them.
std::string cjkLanguageOf(std::u16string_view text);

// The runs of `text` written in Han, kana, Hangul or Bopomofo (with the CJK punctuation
// and full-width forms), each from its first such character to its last, the spaces,
// digits and punctuation between them included; emoji never are.
struct TextRun {
    qsizetype start = 0, length = 0;
};
std::vector<TextRun> cjkRuns(const QString& text);

// The installed family that draws `run` in `language` nearest `weight` (OpenType's 100
// to 950) and slant: the first that fontconfig sorts for them whose faces declare the
// language and have every character of the run, then those of a neighbouring territory
// (zh-cn for zh-tw); else the first of them; empty where there is none.
QString cjkFamily(const std::string& language, int weight, bool italic, const QString& run);

} // namespace gfx
