/*
 * Splits a two-part job between the caller and one helper thread made on first use, with two
 * counters instead of a lock. The caller stores the job, raises m_started, runs part 0, then
 * sleeps until m_finished echoes its ticket. One pair holds a single job, so its runs must not
 * overlap.
 */
#include "gfx/WorkerPair.h"

#include <algorithm>
#include <system_error>

namespace gfx {

namespace {

std::atomic<int> g_mostThreads{0};

} // namespace

void setMostThreads(int threads)
{
    g_mostThreads = std::max(0, threads);
}

int threadsSet()
{
    return g_mostThreads;
}

int mostThreads()
{
    const int set = g_mostThreads;
    return set > 0 ? set : std::max(1, int(std::thread::hardware_concurrency()));
}

WorkerPair::~WorkerPair()
{
    if (!m_helper.joinable())
        return;
    // Set before the counter rises, so the helper it wakes sees the flag and leaves without
    // running a part.
    m_stopping = true;
    m_started.fetch_add(1);
    m_started.notify_one();
    m_helper.join();
}

void WorkerPair::runErased(Function function, void* context)
{
    if (!m_helper.joinable() && !m_noHelper) {
        m_noHelper = mostThreads() < 2;
        if (!m_noHelper) {
            // Where no thread can be made (the memory or the threads allowed are used up),
            // both halves are drawn here.
            try {
                m_helper = std::thread([this] { helperLoop(); });
            } catch (const std::system_error&) {
                m_noHelper = true;
            }
        }
    }
    if (m_noHelper) {
        function(context, 0);
        function(context, 1);
        return;
    }
    m_function = function;
    m_context = context;
    const uint32_t ticket = m_started.fetch_add(1) + 1;
    m_started.notify_one();
    function(context, 0);
    for (uint32_t seen = m_finished.load(); seen != ticket; seen = m_finished.load())
        m_finished.wait(seen);
}

void WorkerPair::helperLoop()
{
    uint32_t served = 0;
    for (;;) {
        // Returns at once if the counter has already moved, so a start given before the helper
        // gets here is not lost.
        m_started.wait(served);
        served = m_started.load();
        if (m_stopping)
            return;
        m_function(m_context, 1);
        m_finished.store(served);
        m_finished.notify_one();
    }
}

} // namespace gfx
