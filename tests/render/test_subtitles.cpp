// Captions: passages timed by the frames they are read on, captions people can read,
// and the two file forms.
#include "scene/Subtitles.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

TEST(Subtitles, PassagesAreTimedByTheFramesTheyAreReadOn)
{
    // Four passages at 10 frames a second: 0 on frames 2-5, 1 on 3-9, 2 on 4-6, 3 on none.
    std::vector<scene::Passage> passages(4);
    const auto inBand = [](int frame, std::vector<size_t>& shown) {
        const bool on[] = {frame >= 2 && frame <= 5, frame >= 3 && frame <= 9, frame >= 4 && frame <= 6, false};
        for (size_t i = 0; i < 4; ++i) {
            if (on[i])
                shown.push_back(i);
        }
    };
    scene::timePassages(passages, 10, 10, inBand);
    EXPECT_TRUE(passages[0].read);
    EXPECT_DOUBLE_EQ(passages[0].startSeconds, 0.1) << "frame 2 is shown from 0.1 s";
    EXPECT_DOUBLE_EQ(passages[0].endSeconds, 0.5) << "frame 5 is shown until 0.5 s";
    EXPECT_DOUBLE_EQ(passages[1].endSeconds, 0.9);
    EXPECT_FALSE(passages[3].read);

    EXPECT_EQ(scene::toSrt({{0.1, 0.5, "one"}, {0.5, 0.9, "two\nlines"}}),
              "1\n00:00:00,100 --> 00:00:00,500\none\n\n2\n00:00:00,500 --> 00:00:00,900\ntwo\nlines\n\n");
    EXPECT_EQ(scene::toVtt({{3725.5, 3726.25, "late"}}), "WEBVTT\n\n01:02:05.500 --> 01:02:06.250\nlate\n\n");
    EXPECT_EQ(scene::toVtt({{0, 1, "if a < b --> c & d"}}),
              "WEBVTT\n\n00:00:00.000 --> 00:00:01.000\nif a &lt; b --&gt; c &amp; d\n\n")
        << "markup characters in a line are text, not tags or timings";
}

// Captions people can read: one at a time, two lines of 42 characters at most, each on
// screen 5/6 s to 7 s, the intro, the title and each heading alone, and the text's words
// all there once, in order, even those of a line that was never read.
TEST(Subtitles, OneReadableCaptionAtATimeWithEveryWordOnce)
{
    std::vector<scene::Passage> passages = {
        {"A few words first", false, true, 0, 3},
        {"THE TITLE", false, true, 3, 11},
        {"Part One", false, true, 9, 12},
    };
    std::vector<std::string> expected = {"A", "few", "words", "first", "THE", "TITLE", "Part", "One"};
    for (int i = 0; i < 24; ++i) {
        std::string line;
        for (int k = 0; k < 5; ++k) {
            const std::string word = "word" + std::to_string(i * 5 + k);
            line += (k ? " " : "") + word;
            expected.push_back(word);
        }
        // A line every 1.2 s, each read for 4 s; line 7 never in the band.
        passages.push_back({line, true, i != 7, 10 + 1.2 * i, 14 + 1.2 * i});
    }
    expected.push_back("supercalifragilisticexpialidocious-and-then-some-more");  // cut to fit
    passages.push_back({expected.back(), true, true, 40, 42});
    const auto cues = scene::readingCues(passages, 45);
    ASSERT_GE(cues.size(), 8u);
    EXPECT_EQ(cues[0].text, "A few words first");
    EXPECT_EQ(cues[1].text, "THE TITLE");
    EXPECT_EQ(cues[2].text, "Part One");
    std::string all;
    for (size_t i = 0; i < cues.size(); ++i) {
        SCOPED_TRACE(cues[i].text);
        const scene::Cue& cue = cues[i];
        EXPECT_GE(cue.endSeconds - cue.startSeconds, scene::kShortestCue - 1e-9);
        EXPECT_LE(cue.endSeconds - cue.startSeconds, scene::kLongestCue + 1e-9);
        EXPECT_LE(cue.endSeconds, 45);
        if (i > 0) {
            EXPECT_GE(cue.startSeconds, cues[i - 1].endSeconds) << "never two at once";
        }
        const QStringList lines = QString::fromStdString(cue.text).split(QLatin1Char('\n'));
        EXPECT_LE(lines.size(), 2);
        for (const QString& line : lines)
            EXPECT_LE(line.size(), qsizetype(scene::kCaptionColumns));
        all += (all.empty() ? "" : " ") + cue.text;
    }
    std::replace(all.begin(), all.end(), '\n', ' ');
    QString joined = QString::fromStdString(all);
    const QString wanted = QString::fromStdString(std::accumulate(
        std::next(expected.begin()), expected.end(), expected.front(),
        [](const std::string& a, const std::string& b) { return a + " " + b; }));
    EXPECT_EQ(joined.remove(QLatin1Char(' ')), QString(wanted).remove(QLatin1Char(' ')))
        << "every word once, in order";
}

// A player must show each caption line as written: no tags, override blocks or timing
// lines made out of the text.
TEST(Subtitles, SrtLinesNeverReadAsMarkupOrTiming)
{
    struct Case {
        const char* shows;
        const char* text;
        const char* absent;
    } const cases[] = {
        {"an italic tag", "say <i>this</i> plainly", "<i>"},
        {"a closing tag", "</font> is text", "</"},
        {"a timing arrow", "00:00:01,000 --> 00:00:02,000", "-->"},
        {"an override block", "{\\an8}at the top", "{\\"},
    };
    for (const Case& c : cases) {
        const std::string srt = scene::toSrt({{0, 1, c.text}});
        const std::string body = srt.substr(srt.find('\n', srt.find("-->")) + 1);
        EXPECT_EQ(body.find(c.absent), std::string::npos) << c.shows << ": " << body;
    }
    EXPECT_EQ(scene::toSrt({{0, 1, "a < b and c > d"}}), "1\n00:00:00,000 --> 00:00:01,000\na < b and c > d\n\n")
        << "comparisons stay as they are";
}

// An export of part of a pass captions what it shows: the text's lines before and after
// those it reads are left out, those between are kept. Ideographs run on from one line to
// the next without a space, and a caption line holds 42 columns, two for each of them.
TEST(Subtitles, PartOfAPassAndWideText)
{
    std::vector<scene::Passage> passages = {
        {"before one", true, false}, {"shown one", true, true, 1, 2}, {"between", true, false},
        {"shown two", true, true, 2, 3}, {"after one", true, false},
    };
    auto cues = scene::readingCues(passages, 4);
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_EQ(cues[0].text, "shown one between shown two");

    const std::string line = "\xe7\x9f\xa5\xe3\x82\x89\xe3\x81\xaa\xe3\x81\x84\xe7\x94\xba\xe3\x81\xae\xe5\xa4\x9c";  // 7 wide
    passages.clear();
    for (int i = 0; i < 4; ++i)
        passages.push_back({line, true, true, 1.0 + i, 2.0 + i});
    cues = scene::readingCues(passages, 10);
    ASSERT_FALSE(cues.empty());
    const QStringList lines = QString::fromStdString(cues[0].text).split(QLatin1Char('\n'));
    EXPECT_EQ(lines[0], QString::fromStdString(line + line + line)) << "21 characters, 42 columns, no spaces";
}
