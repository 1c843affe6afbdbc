// The memory and encoder limits of an export, checked up front.
#include "io/MemoryNeed.h"

#include "io/Cores.h"

#include <climits>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace render {

namespace {

// Whole frames alive at once, measured at their peak: the crawl's buffer, the composed
// frame and its faded or transparent copies, and what each output keeps besides
// (a sequence's queue and its two encoders, a GIF's sixteen frames sampled for its
// palette, a video's converted planes).
int framesInFlight(OutputKind kind)
{
    switch (kind) {
    case OutputKind::Png:
        return 5;
    case OutputKind::Sequence:
        return 10;
    case OutputKind::Gif:
        return 20;
    case OutputKind::Video:
        return 6;
    }
    return 6;
}

uint64_t framesNeed(OutputKind kind, int width, int height)
{
    return uint64_t(width) * uint64_t(height) * 4 * uint64_t(framesInFlight(kind));
}

std::string gigabytes(uint64_t bytes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f GB", double(bytes) / 1e9);
    return text;
}

std::optional<uint64_t> meminfoAvailable()
{
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    uint64_t kib = 0, total = 0;
    bool found = false;
    while (meminfo >> key >> kib) {
        if (key == "MemAvailable:" || key == "SwapFree:") {
            total += kib * 1024;
            found = true;
        }
        meminfo.ignore(INT_MAX, '\n');
    }
    return found ? std::optional(total) : std::nullopt;
}

// An address-space limit (ulimit -v), or none.
std::optional<uint64_t> addressSpaceLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    return uint64_t(limit.rlim_cur);
}

// What an address-space limit leaves beside what is mapped already.
std::optional<uint64_t> addressSpaceLeft()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    std::ifstream statm("/proc/self/statm");
    uint64_t pages = 0;
    if (!(statm >> pages))
        return std::nullopt;
    const uint64_t used = pages * uint64_t(::sysconf(_SC_PAGESIZE));
    return used < limit.rlim_cur ? limit.rlim_cur - used : 0;
}

// The smallest of those that are known.
std::optional<uint64_t> least(std::initializer_list<std::optional<uint64_t>> amounts)
{
    std::optional<uint64_t> smallest;
    for (const std::optional<uint64_t>& amount : amounts) {
        if (amount && (!smallest || *amount < *smallest))
            smallest = amount;
    }
    return smallest;
}

// What the system and this process's cgroup leave, for every process of the run together.
std::optional<uint64_t> systemAvailable()
{
    const auto cgroup = cgroupMemoryLeft(selfCgroupText(), kCgroupRoot);
    return least({meminfoAvailable(), cgroup ? std::optional<uint64_t>(*cgroup) : std::nullopt});
}

// Why frames of `size` do not fit: `need` bytes against `available`, `doing` what.
std::string tooLarge(const std::string& size, uint64_t need, uint64_t available, const std::string& doing)
{
    return "frames of " + size + " need about " + gigabytes(need) + " of memory while " + doing + ", and " +
           gigabytes(available) + " are available; choose a smaller --size";
}

} // namespace

std::optional<uint64_t> memoryAvailable()
{
    return least({systemAvailable(), addressSpaceLeft()});
}

std::optional<std::string> sizeProblem(OutputKind kind, int width, int height)
{
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    // ffmpeg refuses a picture whose padded size (128 more each way) reaches INT_MAX / 8
    // bytes' worth of pixels.
    if (kind == OutputKind::Video && int64_t(width + 128) * (height + 128) >= INT_MAX / 8)
        return "a video of " + size + " is larger than ffmpeg takes (about 268 million pixels with its margins); "
               "choose a smaller --size, or a PNG sequence";
    const uint64_t need = framesNeed(kind, width, height);
    const auto available = memoryAvailable();
    if (available && need > *available)
        return tooLarge(size, need, *available, "drawing");
    return std::nullopt;
}

std::variant<ThreadChoice, std::string> threadsThatFit(OutputKind kind, int width, int height, int wanted,
                                                       const std::function<ThreadMemory(int)>& threadBytes, bool byHand)
{
    if (auto problem = sizeProblem(kind, width, height))
        return *problem;
    ThreadChoice choice{std::max(1, wanted), {}};
    if (!threadBytes)
        return choice;
    // Everything together against what the system and the cgroup leave; this process's
    // share against what its address-space limit leaves, and the encoder's against the
    // limit, which its own process starts with.
    const auto system = systemAvailable();
    const auto here = addressSpaceLeft();
    const auto encoder = addressSpaceLimit();
    const uint64_t frames = framesNeed(kind, width, height);
    // The first budget `threads` go over, as what they need and what there is; none when they fit.
    const auto over = [&](int threads) -> std::optional<std::pair<uint64_t, uint64_t>> {
        const ThreadMemory memory = threadBytes(threads);
        if (system && frames + memory.here + memory.encoder > *system)
            return std::pair(frames + memory.here + memory.encoder, *system);
        if (here && frames + memory.here > *here)
            return std::pair(frames + memory.here, *here);
        if (encoder && memory.encoder > *encoder)
            return std::pair(memory.encoder, *encoder);
        return std::nullopt;
    };
    if (const auto short1 = over(1))
        return tooLarge(std::to_string(width) + "x" + std::to_string(height), short1->first, short1->second,
                        "drawing and encoding on one thread");
    const auto asked = over(choice.threads);
    if (!asked)
        return choice;
    const int count = choice.threads;
    while (choice.threads > 1 && over(choice.threads))
        --choice.threads;
    choice.note = "working on " + std::to_string(choice.threads) + (choice.threads == 1 ? " thread" : " threads") +
                  " instead of " + std::to_string(count) + (byHand ? " (--threads)" : " (one a core)") + ": " +
                  std::to_string(count) + " would need about " + gigabytes(asked->first) + " of memory, and " +
                  gigabytes(asked->second) + " are available";
    return choice;
}

} // namespace render
