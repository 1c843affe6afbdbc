// Captions: each line from the first to the last frame on which it can be read.
#include "scene/Subtitles.h"

#include <gtest/gtest.h>

TEST(Subtitles, CuesFollowTheFramesEachLineIsReadableOn)
{
    // Four lines at 10 frames a second: line 0 on frames 2-5, line 1 on 3-9, line 2 (a
    // blank) on 4-6, line 3 on no frame.
    const std::vector<std::string> lines = {"one", "two", "  ", "four"};
    const auto readable = [](int frame, std::vector<size_t>& shown) {
        const bool on[] = {frame >= 2 && frame <= 5, frame >= 3 && frame <= 9, frame >= 4 && frame <= 6, false};
        for (size_t i = 0; i < 4; ++i) {
            if (on[i])
                shown.push_back(i);
        }
    };
    const auto cues = scene::buildCues(lines, 10, 10, readable);
    ASSERT_EQ(cues.size(), 2u) << "blank lines and lines never read get no cue";
    EXPECT_EQ(cues[0].text, "one");
    EXPECT_DOUBLE_EQ(cues[0].startSeconds, 0.1) << "frame 2 is shown from 0.1 s";
    EXPECT_DOUBLE_EQ(cues[0].endSeconds, 0.5) << "frame 5 is shown until 0.5 s";
    EXPECT_EQ(cues[1].text, "two");
    EXPECT_DOUBLE_EQ(cues[1].startSeconds, 0.2);
    EXPECT_DOUBLE_EQ(cues[1].endSeconds, 0.9);

    EXPECT_EQ(scene::toSrt(cues), "1\n00:00:00,100 --> 00:00:00,500\none\n\n2\n00:00:00,200 --> 00:00:00,900\ntwo\n\n");
    EXPECT_EQ(scene::toVtt({{3725.5, 3726.25, "late"}}), "WEBVTT\n\n01:02:05.500 --> 01:02:06.250\nlate\n\n");
    EXPECT_EQ(scene::toVtt({{0, 1, "if a < b --> c & d"}}),
              "WEBVTT\n\n00:00:00.000 --> 00:00:01.000\nif a &lt; b --&gt; c &amp; d\n\n")
        << "markup characters in a line are text, not tags or timings";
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
