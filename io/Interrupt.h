// The run's interruption (Ctrl+C, a closed terminal, a polite kill): set by the signal
// handler, read by every loop that can last, and by every wait on another process.
#pragma once

#include <atomic>

namespace render {

inline std::atomic<bool> g_interruptRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

// Safe to call from a signal handler.
inline void requestInterrupt()
{
    g_interruptRequested.store(true, std::memory_order_relaxed);
}

inline bool interrupted()
{
    return g_interruptRequested.load(std::memory_order_relaxed);
}

} // namespace render
