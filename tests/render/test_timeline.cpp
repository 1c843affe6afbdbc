// The export's timeline: positions from time at any rate, the pass's end, hold, fade and
// the speed that fills a duration.
#include "scene/Timeline.h"

#include <gtest/gtest.h>

namespace {

// A crawl whose lines are filled until the text has risen 50 percent.
bool filledBelow50(float position)
{
    return position < 50;
}

} // namespace

TEST(Timeline, AFramesPositionComesFromItsTime)
{
    struct Row {
        double fps;
        int frame;
        float position;  // 0.3 percent per 30 ms is 10 percent a second
    };
    const Row rows[] = {
        {24, 24, 10}, {30, 30, 10}, {60, 60, 10},          // one second at each rate
        {24, 12, 5},  {60, 90, 15}, {60, 360000, 60000},  // no drift after an hour at 60
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.fps << " fps, frame " << row.frame);
        scene::TimelineSettings timeline;
        timeline.fps = row.fps;
        EXPECT_FLOAT_EQ(scene::positionAt(timeline, row.frame), row.position);
    }
    scene::TimelineSettings demo;
    EXPECT_FLOAT_EQ(scene::positionAt(demo, 10), 2.9999998f) << "the demo's ticks, summed as its timer sums them";
}

TEST(Timeline, ThePassHoldAndFade)
{
    scene::TimelineSettings timeline;
    timeline.fps = 10;
    timeline.speedPct = 3;  // 100 percent a second: the pass ends at frame 5 (50 percent)
    auto frames = scene::exportFrames(timeline, filledBelow50, 1000);
    ASSERT_TRUE(frames);
    ASSERT_EQ(frames->size(), 5u);
    EXPECT_FLOAT_EQ(frames->back().positionPct, 50) << "up to and with the first frame without a filled line";

    timeline.holdSeconds = 0.3;
    timeline.fadeOutSeconds = 0.4;
    frames = scene::exportFrames(timeline, filledBelow50, 1000);
    ASSERT_TRUE(frames);
    std::vector<float> positions, brightness;
    for (const auto& frame : *frames)
        positions.push_back(frame.positionPct), brightness.push_back(frame.brightness);
    EXPECT_EQ(positions, (std::vector<float>{10, 20, 30, 40, 40, 40, 40, 50})) << "the last frame with text, held";
    EXPECT_EQ(brightness, (std::vector<float>{1, 1, 1, 1, 0.75f, 0.5f, 0.25f, 0})) << "down to black on the last";

    EXPECT_FALSE(scene::exportFrames(timeline, [](float) { return true; }, 100)) << "a pass that never ends";
}

TEST(Timeline, TheSpeedThatFillsADuration)
{
    for (const double fps : {24.0, 30.0, 60.0}) {
        for (const double hold : {0.0, 2.0}) {
            SCOPED_TRACE(testing::Message() << fps << " fps, hold " << hold);
            scene::TimelineSettings timeline;
            timeline.fps = fps;
            timeline.holdSeconds = hold;
            const auto speed = scene::speedForDuration(timeline, 10, filledBelow50);
            ASSERT_TRUE(speed);
            timeline.speedPct = *speed;
            const auto frames = scene::exportFrames(timeline, filledBelow50, 100000);
            ASSERT_TRUE(frames);
            EXPECT_EQ(frames->size(), size_t(10 * fps)) << "ten seconds, to the frame";
        }
    }
}
