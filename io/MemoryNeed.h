// What a run will need before it draws: the memory for its frames in flight, and the
// frame sizes that ffmpeg takes; refused with the figures instead of failing half-way.
#pragma once

#include "io/OutputTarget.h"

#include <cstdint>
#include <optional>
#include <string>

namespace render {

// Bytes this process may still take: the smaller of the memory the system has available
// and what an address-space limit (ulimit -v) leaves. None when neither can be read.
std::optional<uint64_t> memoryAvailable();

// Why a `width` × `height` export of `kind` cannot run here (too large for the memory
// available or for the encoder), or nothing.
std::optional<std::string> sizeProblem(OutputKind kind, int width, int height);

} // namespace render
