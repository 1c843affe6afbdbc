// The C interface as a host uses it: frames by time in any order, the same as
// trelvin-render's (decoded by ffmpeg, not by us), and failures as codes with reasons.
#include "trelvin.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// One frame is 320 x 180 x 4 = 230400 bytes. The C interface and trelvin-render are both given
// this size, so their frames can be compared byte for byte.
constexpr int kWidth = 320, kHeight = 180;

using Frame = std::vector<uint8_t>;

// unique_ptr calls its deleter only for a pointer that is not null, so an empty Crawl never gets
// to trelvin_close.
struct Closer {
    void operator()(trelvin_crawl* crawl) const { trelvin_close(crawl); }
};
using Crawl = std::unique_ptr<trelvin_crawl, Closer>;

// EXPECT is used here and in the next helper because gtest's ASSERT macros return from a function
// with no value, which does not compile where one is due. A failure is therefore recorded and the
// helper runs on.
Crawl opened(const char* path = nullptr)
{
    trelvin_crawl* crawl = nullptr;
    EXPECT_EQ(trelvin_open(path, &crawl), TRELVIN_OK) << trelvin_error_message();
    EXPECT_EQ(trelvin_set_size(crawl, kWidth, kHeight), TRELVIN_OK) << trelvin_error_message();
    return Crawl(crawl);
}

Frame drawn(trelvin_crawl* crawl, double seconds, trelvin_alpha alpha = TRELVIN_ALPHA_STRAIGHT)
{
    // The buffer starts as 0xAB in each byte, so that pixels the draw leaves alone show up as
    // wrong rather than pass for transparent black.
    Frame frame(size_t(kWidth) * kHeight * 4, 0xAB);
    // The stride is 320 x 4 = 1280 bytes, with no padding between rows, which is also how ffmpeg's
    // raw video is laid out.
    EXPECT_EQ(trelvin_draw(crawl, seconds, frame.data(), size_t(kWidth) * 4, alpha), TRELVIN_OK)
        << trelvin_error_message();
    return frame;
}

// A scratch folder, gone with the test.
struct Scratch {
    // The process number and the test's name keep tests that run side by side out of each other's
    // folder. current_test_info() is null outside a running test, so a Scratch can only be made
    // inside one.
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("trelvin-api-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Scratch() { std::filesystem::create_directories(path); }
    ~Scratch() { std::filesystem::remove_all(path); }
};

// trelvin-render's frame `number` (from 1) of the built-in scene with `options`, as ffmpeg
// decodes its PNG into RGBA.
Frame rendered(const Scratch& scratch, int number, const std::string& options)
{
    // The count lasts over calls, so each frame gets file names of its own and a failed render
    // can't be hidden by a file from an earlier call.
    static int made = 0;
    const std::string png = (scratch.path / ("frame" + std::to_string(++made) + ".png")).string();
    const std::string raw = png + ".rgba";
    // The options go into the shell command as they are, so a value with spaces must bring its own
    // quotes, as the intro case does.
    const std::string render = std::string(TRELVIN_RENDER_PATH) + " --size " + std::to_string(kWidth) + "x" +
                               std::to_string(kHeight) + " --fps 30 " + options + " --frame " +
                               std::to_string(number) + " --out '" + png + "' 2>/dev/null";
    const std::string decode = "ffmpeg -nostdin -v error -i '" + png + "' -f rawvideo -pix_fmt rgba -y '" + raw + "'";
    // The decoder runs only when the render has succeeded. A failure of either gives an empty
    // frame, which the caller notices by its size.
    if (std::system(render.c_str()) != 0 || std::system(decode.c_str()) != 0)
        return {};
    std::ifstream in(raw, std::ios::binary);
    return Frame(std::istreambuf_iterator<char>(in), {});
}

} // namespace

// The frame at a time is the export's frame at that time, whatever was drawn before:
// opaque and transparent, in the crawl, the intro and the fade to black (or to clear).
TEST(Api, FramesByTimeAreTheExportsInAnyOrder)
{
    if (std::system("command -v ffmpeg >/dev/null") != 0)
        GTEST_SKIP() << "no ffmpeg to decode the renderer's frames";
    Scratch scratch;
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> settings;
        std::string options;
        std::vector<int> frames;
    };
    // Each case gives its settings twice, as pairs for trelvin_set and as options for
    // trelvin-render, and the two must be kept the same. With a duration of 4 and a fade-out of 1,
    // frames 100 and 115 lie at 3.3 s and 3.8 s, within the last second.
    const std::vector<Case> cases = {
        {"opaque", {}, "", {61, 91, 300}},
        {"transparent", {{"picture", "none"}}, "--picture none", {91, 200}},
        {"intro", {{"intro", "Once, by the sea"}}, "--intro 'Once, by the sea'", {10, 200}},
        {"fading", {{"duration", "4"}, {"fade-out", "1"}}, "--duration 4 --fade-out 1", {100, 115}},
        {"transparent, fading",
         {{"picture", "none"}, {"duration", "4"}, {"fade-out", "1"}},
         "--picture none --duration 4 --fade-out 1",
         {95, 105}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new crawl for each case keeps one case's settings out of the next.
        Crawl crawl = opened();
        for (const auto& [setting, value] : c.settings)
            ASSERT_EQ(trelvin_set(crawl.get(), setting, value), TRELVIN_OK) << trelvin_error_message();
        for (const int number : c.frames) {
            // Frames count from 1 and time from 0, so at 30 frames a second frame 91 is at 90 / 30
            // = 3 s.
            const double seconds = double(number - 1) / 30;
            const Frame first = drawn(crawl.get(), seconds);
            // Drawing five frames ahead moves the crawl on, so the next draw of the same time has
            // to go back. A renderer that could only go forward, or kept something of its last
            // frame, would fail there.
            const Frame later = drawn(crawl.get(), seconds + 5.0 / 30);
            EXPECT_NE(first, later) << "frame " << number << " and five frames on differ";
            EXPECT_EQ(drawn(crawl.get(), seconds), first) << "frame " << number << " drawn again after a later one";
            const Frame expected = rendered(scratch, number, c.options);
            // The sizes are checked first and end the test, as an empty frame here means that the
            // render or the decoding failed, not that the pixels differ.
            ASSERT_EQ(expected.size(), first.size()) << "trelvin-render's frame " << number;
            EXPECT_TRUE(expected == first) << "frame " << number << " differs from trelvin-render's";
        }
    }
}

// Premultiplied frames are the straight ones multiplied through; opaque frames are
// the same either way.
TEST(Api, PremultipliedIsStraightTimesAlpha)
{
    Crawl crawl = opened();
    ASSERT_EQ(trelvin_set(crawl.get(), "picture", "none"), TRELVIN_OK);
    int transparent = 0;
    ASSERT_EQ(trelvin_is_transparent(crawl.get(), &transparent), TRELVIN_OK);
    EXPECT_EQ(transparent, 1);
    const Frame straight = drawn(crawl.get(), 3), premultiplied = drawn(crawl.get(), 3, TRELVIN_ALPHA_PREMULTIPLIED);
    size_t partial = 0;
    for (size_t i = 0; i < straight.size(); i += 4) {
        const unsigned a = straight[i + 3];
        // At alpha 255 the formula below gives the straight byte back, and at 0 it gives 0. Only
        // the pixels between put its rounding to the test, so they are counted to show that there
        // are enough.
        partial += a > 0 && a < 255 ? 1 : 0;
        ASSERT_EQ(premultiplied[i + 3], a);
        // Adding 127 before the whole-number division rounds to the nearest value: 201 at alpha
        // 128 is 25728 / 255 = 100.9, and (25728 + 127) / 255 gives 101, where plain division
        // would give 100.
        for (size_t c = 0; c < 3; ++c)
            ASSERT_EQ(premultiplied[i + c], (straight[i + c] * a + 127) / 255) << "byte " << i + c;
    }
    EXPECT_GT(partial, 100u) << "the text's edges are partly transparent";
    Crawl opaque = opened();
    EXPECT_EQ(drawn(opaque.get(), 3), drawn(opaque.get(), 3, TRELVIN_ALPHA_PREMULTIPLIED));
}

// Every failure is a code and a reason, and leaves the crawl as it was.
TEST(Api, FailuresSayWhy)
{
    Scratch scratch;
    const auto write = [&](const char* name, const std::string& text) {
        const std::string path = (scratch.path / name).string();
        std::ofstream(path) << text;
        return path;
    };
    const std::string broken = write("broken.trelvin.json", "{\"format\": \"trelvin-scene\", ");
    const std::string noPicture =
        write("nopicture.trelvin.json",
              R"({"format": "trelvin-scene", "version": 1, "background": {"picture": "missing.png"}})");
    trelvin_crawl* crawl = nullptr;
    EXPECT_EQ(trelvin_open(broken.c_str(), &crawl), TRELVIN_ERROR_SCENE);
    EXPECT_EQ(crawl, nullptr);
    EXPECT_NE(std::string(trelvin_error_message()).find(broken), std::string::npos) << trelvin_error_message();
    EXPECT_EQ(trelvin_open((scratch.path / "none.trelvin.json").c_str(), &crawl), TRELVIN_ERROR_SCENE);
    const std::string json = R"({"format": "trelvin-scene", "version": 1, "crawl": {"angle": 95}})";
    EXPECT_EQ(trelvin_open_json(json.data(), json.size(), nullptr, &crawl), TRELVIN_ERROR_SCENE);
    EXPECT_NE(std::string(trelvin_error_message()).find("angle"), std::string::npos) << trelvin_error_message();

    // A file the scene names is found beside it, and said when it cannot be read.
    Crawl missing(nullptr);
    ASSERT_EQ(trelvin_open(noPicture.c_str(), &crawl), TRELVIN_OK) << trelvin_error_message();
    missing.reset(crawl);
    double seconds = 0;
    EXPECT_EQ(trelvin_duration(missing.get(), &seconds), TRELVIN_ERROR_INPUT);
    EXPECT_NE(std::string(trelvin_error_message()).find((scratch.path / "missing.png").string()), std::string::npos)
        << trelvin_error_message();

    Crawl good = opened();
    const Frame before = drawn(good.get(), 2);
    struct Refused {
        const char* setting;
        const char* value;
        trelvin_status status;
        const char* said;
    };
    for (const Refused& r : std::vector<Refused>{{"angle", "95", TRELVIN_ERROR_SCENE, "angle"},
                                                 {"colour", "#FF0000", TRELVIN_ERROR_SCENE, "no setting"},
                                                 {"speed", "fast", TRELVIN_ERROR_SCENE, "number"},
                                                 {"angle", nullptr, TRELVIN_ERROR_ARGUMENT, "no crawl"}}) {
        EXPECT_EQ(trelvin_set(good.get(), r.setting, r.value), r.status) << r.setting;
        EXPECT_NE(std::string(trelvin_error_message()).find(r.said), std::string::npos) << trelvin_error_message();
    }
    EXPECT_EQ(drawn(good.get(), 2), before) << "a refused setting changes nothing";
    // A text longer than a crawl takes is refused with its length when it is next laid out,
    // at once: not after minutes of work.
    Crawl huge = opened();
    const std::string tenMiB(size_t(10) << 20, 'W');
    ASSERT_EQ(trelvin_set_text(huge.get(), tenMiB.data(), tenMiB.size()), TRELVIN_OK);
    EXPECT_NE(trelvin_duration(huge.get(), &seconds), TRELVIN_OK);
    EXPECT_NE(std::string(trelvin_error_message()).find("10485760 bytes long"), std::string::npos) << trelvin_error_message();
    // A pass too slow to list says what shortens it, in the interface's own words.
    Crawl slow = opened();
    ASSERT_EQ(trelvin_set(slow.get(), "speed", "0.001"), TRELVIN_OK);
    EXPECT_EQ(trelvin_duration(slow.get(), &seconds), TRELVIN_ERROR_SCENE);
    EXPECT_NE(std::string(trelvin_error_message()).find("a higher speed"), std::string::npos) << trelvin_error_message();

    Frame frame(size_t(kWidth) * kHeight * 4);
    EXPECT_EQ(trelvin_set_size(good.get(), 0, 10), TRELVIN_ERROR_ARGUMENT);
    EXPECT_EQ(trelvin_set_frame_rate(good.get(), 0), TRELVIN_ERROR_ARGUMENT);
    EXPECT_EQ(trelvin_draw(good.get(), 1, frame.data(), kWidth, TRELVIN_ALPHA_STRAIGHT), TRELVIN_ERROR_ARGUMENT);
    EXPECT_NE(std::string(trelvin_error_message()).find("stride"), std::string::npos);
    EXPECT_EQ(trelvin_draw(good.get(), 0.0 / 0.0, frame.data(), kWidth * 4, TRELVIN_ALPHA_STRAIGHT),
              TRELVIN_ERROR_ARGUMENT);
    EXPECT_EQ(trelvin_draw(nullptr, 1, frame.data(), kWidth * 4, TRELVIN_ALPHA_STRAIGHT), TRELVIN_ERROR_ARGUMENT);
    EXPECT_EQ(trelvin_draw(good.get(), 1, nullptr, kWidth * 4, TRELVIN_ALPHA_STRAIGHT), TRELVIN_ERROR_ARGUMENT);
    EXPECT_EQ(trelvin_draw(good.get(), 1, frame.data(), kWidth * 4, trelvin_alpha(7)), TRELVIN_ERROR_ARGUMENT);
    EXPECT_EQ(trelvin_draw(good.get(), 1.0 / 0.0, frame.data(), kWidth * 4, TRELVIN_ALPHA_STRAIGHT),
              TRELVIN_ERROR_ARGUMENT);
    // Strides whose rows run past the end of memory, or whose product wraps, are refused
    // before a pixel is written.
    for (const size_t stride : {SIZE_MAX, SIZE_MAX / 2 + 1, size_t(1) << 62, SIZE_MAX / (kHeight - 1) + 1}) {
        SCOPED_TRACE(stride);
        EXPECT_EQ(trelvin_draw(good.get(), 1, frame.data(), stride, TRELVIN_ALPHA_STRAIGHT), TRELVIN_ERROR_ARGUMENT);
        EXPECT_NE(std::string(trelvin_error_message()).find("past the end of memory"), std::string::npos)
            << trelvin_error_message();
    }
    trelvin_close(nullptr);
}

// The largest frame under an address-space limit too small for it: a memory status, not
// an abort. Run as a process of its own (this test program again, with the limit set
// before the library starts its thread); not under AddressSanitizer, whose shadow no such
// limit holds.
TEST(Api, AFrameTooLargeForTheMemoryIsAStatus)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more addresses than any limit allows";
#else
    if (std::getenv("TRELVIN_TEST_UNDER_LIMIT")) {
        constexpr rlim_t kLimitBytes = rlim_t(600) << 20;
        const rlimit limit{kLimitBytes, kLimitBytes};
        ASSERT_EQ(::setrlimit(RLIMIT_AS, &limit), 0);
        Crawl crawl = opened();
        std::vector<uint8_t> row(64);
        ASSERT_EQ(trelvin_set_size(crawl.get(), 16384, 16384), TRELVIN_OK);
        EXPECT_EQ(trelvin_draw(crawl.get(), 1, row.data(), size_t(16384) * 4, TRELVIN_ALPHA_STRAIGHT),
                  TRELVIN_ERROR_MEMORY)
            << trelvin_error_message();
        return;
    }
    const std::string command = "TRELVIN_TEST_UNDER_LIMIT=1 /proc/" + std::to_string(::getpid()) +
                                "/exe --gtest_filter=Api.AFrameTooLargeForTheMemoryIsAStatus >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the draw under the limit gave no memory status (or aborted)";
#endif
}

// Crawls drawn from several threads at once each give their own frames.
TEST(Api, ThreadsMayDrawAtOnce)
{
    // Four threads share these two crawls: 0 and 2 draw the yellow one, 1 and 3 the red one. So
    // the test covers two threads on one crawl as well as different crawls at once.
    Crawl yellow = opened(), red = opened();
    ASSERT_EQ(trelvin_set(red.get(), "color", "#FF0000"), TRELVIN_OK);
    const Frame yellowAlone = drawn(yellow.get(), 4), redAlone = drawn(red.get(), 4);
    ASSERT_NE(yellowAlone, redAlone);
    std::vector<std::thread> threads;
    // Each thread writes only its own element, so no lock is needed. The elements are int because
    // vector<bool> packs its values into shared words, and writes to neighbours would race.
    std::vector<int> same(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            trelvin_crawl* crawl = t % 2 ? red.get() : yellow.get();
            const Frame& alone = t % 2 ? redAlone : yellowAlone;
            for (int k = 0; k < 10; ++k) {
                Frame frame(alone.size());
                // Draws 0, 3, 6 and 9 are at 4.5 s and count when they succeed; the other six are
                // at 4 s and must also equal the frame drawn alone. The change of time makes
                // threads on the same crawl pull it back and forth. A thread with no failure
                // reaches 10.
                same[size_t(t)] += trelvin_draw(crawl, k % 3 ? 4 : 4.5, frame.data(), kWidth * 4,
                                                TRELVIN_ALPHA_STRAIGHT) == TRELVIN_OK &&
                                   (k % 3 == 0 || frame == alone);
            }
        });
    // The threads hold references to the crawls, the frames and the counts, so all must be joined
    // before the counts are read or anything goes out of scope.
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(same[size_t(t)], 10) << "thread " << t;
}

// The settings a host can show: each by the name the setters take, with its range,
// default and words; an index or a name that is none is refused.
TEST(Api, SettingsAreDescribedForHosts)
{
    const int count = trelvin_setting_count();
    ASSERT_GT(count, 20);
    bool sawAngle = false;
    for (int i = 0; i < count; ++i) {
        trelvin_setting_info info{};
        ASSERT_EQ(trelvin_setting_at(i, &info), TRELVIN_OK);
        SCOPED_TRACE(info.name);
        trelvin_setting_info same{};
        ASSERT_EQ(trelvin_setting_named(info.name, &same), TRELVIN_OK);
        EXPECT_STREQ(same.key, info.key);
        EXPECT_TRUE(*info.label && *info.help);
        if (info.type == TRELVIN_SETTING_INT || info.type == TRELVIN_SETTING_DOUBLE) {
            EXPECT_LT(info.minimum, info.maximum);
        }
        if (std::string(info.name) == "angle") {
            sawAngle = true;
            EXPECT_EQ(info.type, TRELVIN_SETTING_INT);
            EXPECT_EQ(info.minimum, 1);
            EXPECT_EQ(info.maximum, 89);
            EXPECT_EQ(info.default_value, 35);
            EXPECT_STREQ(info.key, "crawl.angle");
        }
        // What a host reads is what the setters take: the range's ends are taken, and
        // one step past the top end is refused.
        if (info.type == TRELVIN_SETTING_DOUBLE && !info.minimum_open) {
            Crawl crawl = opened();
            EXPECT_EQ(trelvin_set_double(crawl.get(), info.name, info.minimum), TRELVIN_OK) << trelvin_error_message();
            EXPECT_EQ(trelvin_set_double(crawl.get(), info.name, info.maximum + 1), TRELVIN_ERROR_SCENE);
        }
    }
    EXPECT_TRUE(sawAngle);
    trelvin_setting_info none{};
    EXPECT_EQ(trelvin_setting_at(count, &none), TRELVIN_ERROR_ARGUMENT);
    EXPECT_EQ(trelvin_setting_named("angel", &none), TRELVIN_ERROR_ARGUMENT);
    EXPECT_NE(std::string(trelvin_error_message()).find("angel"), std::string::npos);
}
