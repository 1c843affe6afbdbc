// Fuzz target: a scene's text through the C interface, as a plugin's host hands it over.
// Every call answers with a status; a refusal always says why; a scene that opens draws
// its first and middle frames, the same frame twice over.
#include "trelvin.h"

#include <cstring>
#include <vector>

namespace {

void refusedWithAReason(trelvin_status status)
{
    if (status != TRELVIN_OK && std::strlen(trelvin_error_message()) == 0)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr int kWidth = 64, kHeight = 36;
    trelvin_crawl* crawl = nullptr;
    const trelvin_status opened =
        trelvin_open_json(reinterpret_cast<const char*>(data), size, "/nonexistent/scenes", &crawl);
    refusedWithAReason(opened);
    if (opened != TRELVIN_OK)
        return 0;
    refusedWithAReason(trelvin_set_size(crawl, kWidth, kHeight));
    double seconds = 0;
    const trelvin_status timed = trelvin_duration(crawl, &seconds);
    refusedWithAReason(timed);
    if (timed == TRELVIN_OK) {
        std::vector<uint8_t> first(kWidth * kHeight * 4), again(first.size());
        for (const double at : {0.0, seconds / 2}) {
            refusedWithAReason(trelvin_draw(crawl, at, first.data(), kWidth * 4, TRELVIN_ALPHA_STRAIGHT));
            refusedWithAReason(trelvin_draw(crawl, at, again.data(), kWidth * 4, TRELVIN_ALPHA_STRAIGHT));
            if (first != again)
                __builtin_trap();
        }
    }
    trelvin_close(crawl);
    return 0;
}
