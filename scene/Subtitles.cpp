// Captions from the frames on which each passage is read, and their two file forms.
#include "scene/Subtitles.h"

#include "scene/TextPrep.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace scene {

namespace {

// HH:MM:SS and milliseconds, with the separator each format wants before them.
std::string timestamp(double seconds, char separator)
{
    const auto ms = int64_t(std::llround(std::max(0.0, seconds) * 1000));
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld%c%03lld", (long long)(ms / 3600000),
                  (long long)(ms / 60000 % 60), (long long)(ms / 1000 % 60), separator, (long long)(ms % 1000));
    return text;
}

// WebVTT reads &, < and > as markup (and --> as a cue's timing): they are written as
// character references.
std::string escapedForVtt(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

// A zero-width space, which players show as nothing, and a full-width reverse solidus.
constexpr char kZeroWidthSpace[] = "\u200B";
constexpr char kWideBackslash[] = "\uFF3C";

std::string escapedForSrt(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i], next = i + 1 < text.size() ? text[i + 1] : '\0';
        out += c;
        if (c == '<' && (std::isalpha(static_cast<unsigned char>(next)) || next == '/'))
            out += kZeroWidthSpace;  // no tag
        else if (c == '-' && next == '>' && i > 0 && text[i - 1] == '-')
            out += kZeroWidthSpace;  // no timing arrow
        else if (c == '{' && next == '\\') {
            out += kWideBackslash;  // no override block
            ++i;
        }
    }
    return out;
}

// A word of a passage; `glued`: it follows the word before without a space (the next
// piece of a word too long for a line, or ideographs after ideographs).
struct Piece {
    QString text;
    bool glued = false;
};

char32_t firstCharacter(const QString& text)
{
    return text.isEmpty() ? 0 : text.toUcs4().front();
}

char32_t lastCharacter(const QString& text)
{
    return text.isEmpty() ? 0 : text.toUcs4().back();
}

// The words of a passage; a word longer than a caption line is cut into pieces that fit,
// between grapheme clusters.
std::vector<Piece> wordsOf(const std::string& text)
{
    std::vector<Piece> words;
    const QStringList pieces = QString::fromUtf8(text.data(), qsizetype(text.size()))
                                   .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString& word : pieces) {
        if (textColumns(word) <= kCaptionColumns) {
            words.push_back({word});
            continue;
        }
        QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, word);
        qsizetype start = 0, end = 0, last = 0;
        bool glued = false;
        while ((end = clusters.toNextBoundary()) > 0) {
            if (textColumns(word.mid(start, end - start)) > kCaptionColumns) {
                words.push_back({word.mid(start, last - start), glued});
                glued = true;
                start = last;
            }
            last = end;
        }
        words.push_back({word.mid(start), glued});
    }
    return words;
}

// The characters a caption is read in: its letters, spaces and marks, its line break
// read as the space it stands for.
qsizetype readCharacters(const std::string& text)
{
    return QString::fromStdString(text).size();
}

} // namespace

std::optional<double> readingPace(const std::vector<Passage>& passages, double totalSeconds)
{
    // The words read from the first worded line's start up to the last one's; the last
    // one's own are read after it.
    std::optional<size_t> first;
    size_t last = 0;
    for (size_t i = 0; i < passages.size(); ++i) {
        if (passages[i].flows && passages[i].read && !wordsOf(passages[i].text).empty()) {
            first = first.value_or(i);
            last = i;
        }
    }
    if (!first || last == *first || passages[last].startSeconds <= passages[*first].startSeconds)
        return std::nullopt;
    // Counted as a caption counts them: each line's words and the space that joins it
    // to the next.
    const auto characters = [&](size_t i) {
        const qsizetype words = QString::fromStdString(passages[i].text).trimmed().size();
        return words > 0 ? double(words + 1) : 0.0;
    };
    double along = 0;
    for (size_t i = *first; i < last; ++i) {
        if (passages[i].flows)
            along += characters(i);
    }
    along /= passages[last].startSeconds - passages[*first].startSeconds;
    // The text's last line is read in what is left of the export; a part of a pass that
    // ends before the text does says nothing of that.
    bool textEnds = true;
    for (size_t i = last + 1; i < passages.size(); ++i)
        textEnds = textEnds && !(passages[i].flows && !wordsOf(passages[i].text).empty());
    const double left = totalSeconds - passages[last].startSeconds;
    return textEnds && left > 0 ? std::max(along, characters(last) / left) : along;
}

void timePassages(std::vector<Passage>& passages, int frameCount, double fps,
                  const std::function<void(int frame, std::vector<size_t>& shown)>& inBand)
{
    std::vector<int> first(passages.size(), 0), last(passages.size(), 0);
    std::vector<size_t> shown;
    for (int frame = 1; frame <= frameCount; ++frame) {
        shown.clear();
        inBand(frame, shown);
        for (const size_t i : shown) {
            if (i >= passages.size())
                continue;
            if (first[i] == 0)
                first[i] = frame;
            last[i] = frame;
        }
    }
    for (size_t i = 0; i < passages.size(); ++i) {
        passages[i].read = first[i] > 0;
        passages[i].startSeconds = passages[i].read ? (first[i] - 1) / fps : 0;
        passages[i].endSeconds = passages[i].read ? last[i] / fps : 0;
    }
}

std::vector<Cue> readingCues(const std::vector<Passage>& passages, double totalSeconds, CaptionTiming timing)
{
    const bool entry = timing == CaptionTiming::Entry;
    // A crawl too fast to read at kMostCharactersPerSecond is captioned at its own pace,
    // so that the captions keep up with it.
    const double fastest = std::max(kMostCharactersPerSecond, readingPace(passages, totalSeconds).value_or(0));
    // With Entry timing, a passage's reading ends where the next read one's begins; the
    // last line's, and those already on screen when a part of a pass begins (read from
    // its first frame together), take as long as a line takes on average.
    // The text's lines read first and last (those an export of part of a pass never shows
    // are left out; those between lines it shows are not).
    size_t firstRead = passages.size(), lastRead = 0, lineCount = 0;
    for (size_t i = 0; i < passages.size(); ++i) {
        if (passages[i].flows && passages[i].read)
            firstRead = std::min(firstRead, i), lastRead = i, ++lineCount;
    }
    std::vector<double> nextStart(passages.size(), -1), startOf(passages.size());
    for (size_t i = passages.size(), after = passages.size(); i-- > 0;) {
        startOf[i] = passages[i].startSeconds;
        if (after < passages.size())
            nextStart[i] = passages[after].startSeconds;
        if (passages[i].read)
            after = i;
    }
    if (lineCount > 1) {
        const double each = (passages[lastRead].startSeconds - passages[firstRead].startSeconds) / double(lineCount - 1);
        nextStart[lastRead] = passages[lastRead].startSeconds + each;
        // Lines read on the same first frame are read one after another from it.
        for (size_t i = firstRead, k = 0; i < lastRead; ++i) {
            if (!passages[i].read || !passages[i].flows)
                continue;
            startOf[i] = passages[i].startSeconds + each * double(k);
            if (nextStart[i] <= passages[i].startSeconds) {
                nextStart[i] = startOf[i] + each;
                ++k;
            } else {
                k = 0;
            }
        }
    }
    // Every word with the time it is read, whether a caption must begin at it, and where
    // its passage's reading ends.
    struct Word {
        QString text;
        bool glued;
        double seconds;
        bool opensCaption;
        double passageEnd;
    };
    std::vector<Word> words;
    double lastTime = 0;
    bool afterOwn = false;  // the passage before stood alone
    for (size_t index = 0; index < passages.size(); ++index) {
        const Passage& passage = passages[index];
        if (!passage.read && (!passage.flows || index < firstRead || index > lastRead))
            continue;
        const double start = passage.read ? std::max(entry ? startOf[index] : passage.startSeconds, lastTime) : lastTime;
        const double until = entry && passage.flows && nextStart[index] > start ? nextStart[index] : passage.endSeconds;
        const double end = passage.read ? std::max(until, start) : start;
        const std::vector<Piece> pieces = wordsOf(passage.text);
        for (size_t k = 0; k < pieces.size(); ++k) {
            const double seconds = start + (end - start) * double(k) / double(pieces.size());
            // Ideographs run on from the line before without a space, as they are written.
            const bool glued = pieces[k].glued || (!words.empty() && isWideCharacter(lastCharacter(words.back().text)) &&
                                                   isWideCharacter(firstCharacter(pieces[k].text)));
            words.push_back({pieces[k].text, glued, seconds, k == 0 && (!passage.flows || afterOwn), end});
        }
        // A passage of its own, or an empty line between paragraphs, ends a caption.
        afterOwn = pieces.empty() ? afterOwn || passage.flows : !passage.flows;
        lastTime = start;
    }
    // Whole words into captions of at most two lines.
    std::vector<Cue> cues;
    std::vector<double> ends;  // where the reading of each caption's last word ends
    QString lines[2];
    int line = 0;
    double start = 0, passageEnd = 0;
    const auto close = [&] {
        if (lines[0].isEmpty())
            return;
        cues.push_back({start, 0, (line == 1 ? lines[0] + QLatin1Char('\n') + lines[1] : lines[0]).toStdString()});
        ends.push_back(passageEnd);
        lines[0].clear(), lines[1].clear();
        line = 0;
    };
    for (const Word& word : words) {
        if (word.opensCaption)
            close();
        if (lines[0].isEmpty()) {
            lines[0] = word.text;
            start = word.seconds;
        } else if (textColumns(lines[line]) + (word.glued ? 0 : 1) + textColumns(word.text) <= kCaptionColumns) {
            lines[line] += (word.glued ? QString() : QStringLiteral(" ")) + word.text;
        } else if (line == 0) {
            line = 1;
            lines[1] = word.text;
        } else {
            close();
            lines[0] = word.text;
            start = word.seconds;
        }
        passageEnd = word.passageEnd;
    }
    close();
    // Each lasts until the next begins (a caption whose words were read longer, until
    // then), within the limits, and one at a time.
    for (size_t i = 0; i < cues.size(); ++i) {
        Cue& cue = cues[i];
        if (i > 0)
            cue.startSeconds = std::max(cue.startSeconds, cues[i - 1].endSeconds);
        const double next = i + 1 < cues.size() ? cues[i + 1].startSeconds : ends[i];
        const double end = next > cue.startSeconds ? next : ends[i];
        const double shortest =
            entry ? std::max(kShortestCue, double(readCharacters(cue.text)) / fastest) : kShortestCue;
        cue.endSeconds = std::clamp(end, cue.startSeconds + shortest, cue.startSeconds + std::max(shortest, kLongestCue));
    }
    // The last ones are drawn in before the end of the export.
    for (size_t i = cues.size(); i-- > 0;) {
        const double limit = i + 1 < cues.size() ? cues[i + 1].startSeconds : totalSeconds;
        if (cues[i].endSeconds > limit) {
            cues[i].endSeconds = limit;
            cues[i].startSeconds = std::min(cues[i].startSeconds, std::max(0.0, limit - kShortestCue));
        }
    }
    // An export too short for its captions at any pace (a text that passes in a second or
    // two at the steepest angles) would stack some at one moment: there they share its
    // time from the first one's start, each by its characters, one after another.
    const bool stacked = std::any_of(cues.begin(), cues.end(), [](const Cue& c) { return !(c.endSeconds > c.startSeconds); });
    if (entry && stacked && !cues.empty() && totalSeconds > cues.front().startSeconds) {
        double characters = 0;
        for (const Cue& cue : cues)
            characters += double(std::max<qsizetype>(1, readCharacters(cue.text)));
        double at = cues.front().startSeconds;
        const double each = (totalSeconds - at) / characters;
        for (Cue& cue : cues) {
            cue.startSeconds = at;
            at += each * double(std::max<qsizetype>(1, readCharacters(cue.text)));
            cue.endSeconds = at;
        }
    }
    return cues;
}

std::string toSrt(const std::vector<Cue>& cues)
{
    std::string out;
    for (size_t i = 0; i < cues.size(); ++i) {
        out += std::to_string(i + 1) + "\n" + timestamp(cues[i].startSeconds, ',') + " --> " +
               timestamp(cues[i].endSeconds, ',') + "\n" + escapedForSrt(cues[i].text) + "\n\n";
    }
    return out;
}

std::string toVtt(const std::vector<Cue>& cues)
{
    std::string out = "WEBVTT\n\n";
    for (const Cue& cue : cues)
        out += timestamp(cue.startSeconds, '.') + " --> " + timestamp(cue.endSeconds, '.') + "\n" + escapedForVtt(cue.text) +
               "\n\n";
    return out;
}

} // namespace scene
