// The export's timeline: positions from time at any rate, the pass's end, hold, fade and
// the speed that fills a duration.
#include "scene/Timeline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// A crawl whose lines are filled until the text has risen 50 percent.
bool filledBelow50(float position)
{
    // False at exactly 50, so a frame that lands on 50 is the first without a filled line and ends
    // the pass.
    return position < 50;
}

} // namespace

// With a rate set, the position is time multiplied by speed, not a sum over frames: frame 90 at 60
// fps is 1.5 seconds, so 15 percent.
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
    // With no rate set, frames follow the demo's ticks: ten float additions of 0.3 end just under
    // 3.
    scene::TimelineSettings demo;
    EXPECT_FLOAT_EQ(scene::positionAt(demo, 10), 2.9999998f) << "the demo's ticks, summed as its timer sums them";
}

TEST(Timeline, ThePassHoldAndFade)
{
    scene::TimelineSettings timeline;
    timeline.fps = 10;
    timeline.speedPct = 3;  // 100 percent a second: the pass ends at frame 5 (50 percent)
    // 1000 is the most frames the pass may take. Frames count from 1, so the first is already at
    // 10 percent and the fifth at 50.
    auto frames = scene::exportFrames(timeline, filledBelow50, 1000);
    ASSERT_TRUE(frames);
    ASSERT_EQ(frames->size(), 5u);
    EXPECT_FLOAT_EQ(frames->back().positionPct, 50) << "up to and with the first frame without a filled line";

    // At 10 fps the hold adds 3 frames to the 5 of the pass. The fade adds none: it covers the
    // last 4 of the 8, hold included, in steps of a quarter.
    timeline.holdSeconds = 0.3;
    timeline.fadeOutSeconds = 0.4;
    frames = scene::exportFrames(timeline, filledBelow50, 1000);
    ASSERT_TRUE(frames);
    std::vector<float> positions, brightness;
    for (const auto& frame : *frames)
        positions.push_back(frame.positionPct), brightness.push_back(frame.brightness);
    EXPECT_EQ(positions, (std::vector<float>{10, 20, 30, 40, 40, 40, 40, 50})) << "the last frame with text, held";
    EXPECT_EQ(brightness, (std::vector<float>{1, 1, 1, 1, 0.75f, 0.5f, 0.25f, 0})) << "down to black on the last";

    // The lines never run out here, so the limit of 100 frames is what stops the search, and no
    // frames come back.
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
            // The ten seconds include the hold, so it has to be set before the speed is sought. At
            // 24 fps with a hold of 2 seconds, 48 of the 240 frames are held and the pass has 192
            // to reach 50 percent.
            const auto speed = scene::speedForDuration(timeline, 10, filledBelow50);
            ASSERT_TRUE(speed);
            timeline.speedPct = *speed;
            const auto frames = scene::exportFrames(timeline, filledBelow50, 100000);
            ASSERT_TRUE(frames);
            // The count is exact: a speed that reached 50 percent one frame early or late would
            // fail.
            EXPECT_EQ(frames->size(), size_t(10 * fps)) << "ten seconds, to the frame";
        }
    }
}

TEST(Timeline, HowFarTheDemosSumsCarryAgainstTheirLastBit)
{
    // Between 2^e and 2^(e+1) a float's last bit is u = 2^(e-23). No tick is off by more
    // than half of it, so none is 1% off while u / 2 is within 1% of the step; once the
    // step rounded to whole u is 1% off, every tick is (from the first or second inside).
    for (const long double step : {0.3L, 0.25L, 1.0L, 0.07L, 5.5L, 0.001L}) {
        SCOPED_TRACE(testing::Message() << "step " << double(step));
        int safe = -126, off = -126;
        // Finds the first exponent where half a last bit is more than 1% of the step. For 0.3 that
        // is 16: 2^-8 = 0.0039 is over 0.003, while 2^-9 = 0.00195 is not.
        while (std::ldexp(1.0L, safe - 23) / 2 <= step / 100)
            ++safe;
        for (;; ++off) {
            const long double u = std::ldexp(1.0L, off - 23), steps = step / u;
            // A step midway between two multiples of u is rounded to even, up or down by the
            // running sum, so its error is u / 2. Steps that are whole multiples of u have no
            // error: for 1.0 safe is 18, but off only comes at 24, where u is 2.
            const long double error = steps - std::floor(steps) == 0.5L ? u / 2 : std::fabs(std::round(steps) * u - step);
            if (off >= safe && error > step / 100)
                break;
        }
        const long double carry = scene::demoSumsCarry(step);
        // The limit has to lie between the two exponents, give or take a step or two. For 0.3 both
        // are 16, which pins it close to 65536.
        EXPECT_GE(carry, std::ldexp(1.0L, safe) - step);
        EXPECT_LT(carry, std::ldexp(1.0L, off) + 2 * step);
    }
    EXPECT_NEAR(double(scene::demoSumsCarry(0.3L)), 65536, 0.3) << "the demo's own speed: just short of 2^16";
}

TEST(Timeline, PastWhereTheSumsCarryEachFrameMovesByTheStep)
{
    scene::TimelineSettings timeline;
    timeline.speedPct = 0.3L;
    timeline.sumsUpToPct = 10;
    const auto endsAt200 = [](float position) { return position < 200; };
    const auto plan = scene::planFrames(timeline, endsAt200, 100000);
    ASSERT_TRUE(plan);
    const std::vector<scene::ExportFrame> frames = plan->all();
    ASSERT_GT(frames.size(), 600u);
    size_t from = 0;
    // At 0.3 a frame, 33 frames reach 9.9 and the 34th 10.2, so this stops at index 33. Indices
    // count from 0 and frames from 1, so index from - 1 is frame number from, as the next check
    // uses it.
    while (frames[from].positionPct < 10)
        ++from;
    EXPECT_EQ(frames[from - 1].positionPct, scene::positionAt(scene::TimelineSettings{}, int(from)))
        << "summed as the demo sums them up to there";
    // Measured from one fixed frame instead of its neighbour, so small errors that add up over
    // hundreds of frames would show.
    for (size_t k = from + 1; k < frames.size(); ++k)
        ASSERT_NEAR(frames[k].positionPct - frames[from].positionPct, 0.3 * double(k - from), 1e-4) << "frame " << k;
    EXPECT_GE(frames.back().positionPct, 200);
}

TEST(Timeline, APlansFramesAreThoseOfTheWholeListWhereverTheyAreTaken)
{
    for (const bool demoTicks : {true, false}) {
        scene::TimelineSettings timeline;
        if (!demoTicks)
            timeline.fps = 24;
        timeline.speedPct = 2;
        timeline.holdSeconds = 0.5;
        timeline.fadeOutSeconds = 0.4;
        const auto plan = scene::planFrames(timeline, filledBelow50, 1000, 0.25);
        ASSERT_TRUE(plan);
        const std::vector<scene::ExportFrame> all = plan->all();
        ASSERT_EQ(int64_t(all.size()), plan->size());
        // Spans at the start, in the middle and at the end, one of no frames, and one that asks
        // for 9 where 2 are left and must be cut to those 2.
        for (const auto& [first, count] : std::vector<std::pair<int64_t, int64_t>>{
                 {0, 1}, {3, 10}, {plan->size() - 5, 5}, {plan->size() - 1, 1}, {7, 0}, {plan->size() - 2, 9}}) {
            const std::vector<scene::ExportFrame> part = plan->frames(first, count);
            ASSERT_EQ(int64_t(part.size()), std::min(count, plan->size() - first));
            for (size_t k = 0; k < part.size(); ++k) {
                const scene::ExportFrame& whole = all[size_t(first) + k];
                // Compared exactly, not nearly: a span begun midway must give the very floats of
                // the whole list, also where positions are summed tick by tick.
                EXPECT_EQ(part[k].positionPct, whole.positionPct);
                EXPECT_EQ(part[k].brightness, whole.brightness);
                EXPECT_EQ(part[k].introSeconds, whole.introSeconds);
                EXPECT_EQ(part[k].crawlSeconds, whole.crawlSeconds);
            }
        }
    }
}
