// Pieces for sharing one job between the two threads of a WorkerPair: indexes handed
// out as they come free, a count of finished items to wait for, and the spin wait
// that both use.
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gfx {

// One round of a wait in a spin loop: a pause for the first rounds, then a yield of
// the core, should the other side have been put to sleep.
inline void relax(unsigned& rounds)
{
    constexpr unsigned kPausedRounds = 256;
#if defined(__SSE2__)
    if (++rounds < kPausedRounds) {
        _mm_pause();
        return;
    }
#endif
    std::this_thread::yield();
}

// Spins until `ready()` holds. The waits here are short: the other thread is working
// on the very thing waited for.
template <class Ready>
void spinUntil(Ready ready)
{
    for (unsigned rounds = 0; !ready();)
        relax(rounds);
}

// Indexes [0, published) handed out one at a time to whichever thread asks next. The
// producer may publish more while the others take; once it has closed the feed, a
// thread that finds nothing left is done. Every operation is sequentially consistent:
// what the producer wrote before publishing an index is seen by the taker of it.
class IndexFeed {
public:
    // Makes indexes up to `count` (exclusive) available; `count` never shrinks.
    void publish(size_t count) { m_published.store(count); }
    // No index will be published after this.
    void close() { m_closed.store(true); }
    size_t published() const { return m_published.load(); }

    // The next index, or none once the feed is closed and every index is taken. Waits
    // while the feed is open and every published index is taken.
    std::optional<size_t> take()
    {
        for (unsigned rounds = 0;;) {
            size_t next = m_next.load();
            if (next < m_published.load()) {
                if (m_next.compare_exchange_weak(next, next + 1))
                    return next;
            } else if (m_closed.load()) {
                // Read after the flag: the count the producer left before closing.
                if (next >= m_published.load())
                    return std::nullopt;
            } else {
                relax(rounds);
            }
        }
    }

private:
    std::atomic<size_t> m_next{0};
    std::atomic<size_t> m_published{0};
    std::atomic<bool> m_closed{false};
};

// How many items of a job are finished, for a thread that must wait for all of them.
class DoneCount {
public:
    void add() { m_done.fetch_add(1); }
    // Waits until `count` are done, or `abandoned` is raised.
    void waitFor(size_t count, const std::atomic<bool>& abandoned) const
    {
        spinUntil([&] { return m_done.load() >= count || abandoned.load(); });
    }

private:
    std::atomic<size_t> m_done{0};
};

} // namespace gfx
