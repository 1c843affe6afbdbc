// What a run will need before it draws: the memory for its frames in flight, and the
// frame sizes that ffmpeg takes; refused with the figures instead of failing half-way.
#pragma once

#include "io/OutputTarget.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace render {

// Bytes this process may still take: the smallest of the memory the system has
// available, what its cgroup's memory limit leaves and what an address-space limit
// (ulimit -v) leaves. None when none can be read.
std::optional<uint64_t> memoryAvailable();

// Why a `width` × `height` export of `kind` cannot run here (too large for the memory
// available or for the encoder), or nothing.
std::optional<std::string> sizeProblem(OutputKind kind, int width, int height);

// The threads an export works on, as fitted to the memory.
struct ThreadChoice {
    int threads = 1;
    std::string note;  // one line when fewer than asked for, else empty
};

// What a run's threads take beside its frames: in this process, and in the encoder's.
struct ThreadMemory {
    uint64_t here = 0;
    uint64_t encoder = 0;
};

// The most threads up to `wanted` whose memory is there: the frames a `width` × `height`
// export of `kind` keeps, and `threadBytes(threads)` more for its threads, all of it
// within what the system and the cgroup leave, and each process's share within an
// address-space limit. `byHand`: the count was given (--threads), which the note names.
// Why not even one fits, or the choice.
std::variant<ThreadChoice, std::string> threadsThatFit(OutputKind kind, int width, int height, int wanted,
                                                       const std::function<ThreadMemory(int)>& threadBytes, bool byHand);

} // namespace render
