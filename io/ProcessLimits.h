// What the shell's limits (ulimit) leave a run, settled before it starts: enough files to
// open, a file size that fails a write instead of killing the process, and threads that
// still start within an address-space limit.
#pragma once

#include <optional>
#include <string>

namespace render {

// Files the renderer needs open at once at most (fonts, pipes, its threads' wake-ups,
// a sequence's frames in flight), with room to spare.
inline constexpr long kOpenFilesNeeded = 256;

// Raises the soft limit on open files to what a run needs where the hard limit allows;
// one line on why it cannot, or nothing.
std::optional<std::string> openFilesProblem();

// A file grown past `ulimit -f` gives its writer an error (EFBIG, "File too large"),
// reported with the file's name, instead of ending the process without a word.
void failWritesPastTheFileSizeLimit();

// Under an address-space limit (ulimit -v), threads made small (stacks, one memory arena
// each few) and the shared pool's threads started up front and kept: a thread that
// cannot be made later would leave the work handed to it undone and its waiter stuck.
// One line when they cannot all start, or nothing. Call it once, from the main thread.
std::optional<std::string> fitThreadsToAddressSpace();

} // namespace render
