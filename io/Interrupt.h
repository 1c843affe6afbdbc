// The run's interruption (Ctrl+C, a closed terminal, a polite kill): set by the signal
// handler, read by every loop that can last, and by every wait on another process.
//
// Until a run begins to write, there is nothing of its own to take back: an interruption
// then ends it at once, with its note, however long the step it falls in (laying out a
// long text, planning a pass, decoding a picture), and ends the helper it waits on too.
#pragma once

#include <atomic>
#include <csignal>
#include <cstring>
#include <sys/types.h>
#include <unistd.h>

namespace render {

// The exit code of a run ended by an interruption, as a shell gives one ended by SIGINT.
inline constexpr int kInterruptedExit = 130;

inline std::atomic<bool> g_interruptRequested{false};
inline std::atomic<const char*> g_noteWhenNothingWritten{nullptr};
inline std::atomic<pid_t> g_helperToEnd{0};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<const char*>::is_always_lock_free &&
                  std::atomic<pid_t>::is_always_lock_free,
              "used from a signal handler");

// From now until writingBegins(), an interruption says `note` (a whole line) on standard
// error and ends the process with kInterruptedExit.
inline void endAtOnceWhenInterrupted(const char* note)
{
    g_noteWhenNothingWritten.store(note);
}

// Called before the first file of a run is made: from here on an interruption is a flag
// that the run's loops act on, taking back what they made.
inline void writingBegins()
{
    g_noteWhenNothingWritten.store(nullptr);
}

// The program waited on before writing begins (a probe), ended with us; 0 for none.
inline void setHelperToEnd(pid_t pid)
{
    g_helperToEnd.store(pid);
}

// Safe to call from a signal handler.
inline void requestInterrupt()
{
    g_interruptRequested.store(true, std::memory_order_relaxed);
    if (const char* note = g_noteWhenNothingWritten.load()) {
        if (const pid_t helper = g_helperToEnd.load(); helper > 0)
            ::kill(helper, SIGKILL);
        [[maybe_unused]] const ssize_t said = ::write(STDERR_FILENO, note, std::strlen(note));
        ::_exit(kInterruptedExit);
    }
}

inline bool interrupted()
{
    return g_interruptRequested.load(std::memory_order_relaxed);
}

} // namespace render
