#include "gfx/WorkerGroup.h"

#include "gfx/WorkerPair.h"

#include <system_error>

namespace gfx {

WorkerGroup::~WorkerGroup()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& helper : m_helpers)
        helper.join();
}

void WorkerGroup::runErased(int parts, Function function, void* context)
{
    if (parts <= 0)
        return;
    if (!m_started && parts > 1) {
        m_started = true;
        // On two threads or one, the caller does it all: there the encoder keeps every
        // core busy, and waking a helper for each frame only takes time from it. Where a
        // thread cannot be made (the memory or the threads allowed are used up), those
        // that could be share the work.
        const int threads = threadsSet();
        if (threads > 2)
            m_helpers.reserve(size_t(threads - 1));  // no allocation once one runs
        for (int k = 1; k < threads && threads > 2; ++k) {
            try {
                m_helpers.emplace_back([this] { helperLoop(); });
            } catch (const std::system_error&) {
                break;
            }
        }
    }
    if (m_helpers.empty() || parts == 1) {
        for (int k = 0; k < parts; ++k)
            function(context, k);
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_function = function;
        m_context = context;
        m_parts = parts;
        m_next = 0;
        m_busy = int(m_helpers.size());
        ++m_round;
    }
    m_wake.notify_all();
    takeParts();
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return m_busy == 0; });
}

void WorkerGroup::takeParts()
{
    for (int k = m_next.fetch_add(1); k < m_parts; k = m_next.fetch_add(1))
        m_function(m_context, k);
}

void WorkerGroup::helperLoop()
{
    uint64_t served = 0;
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return m_stopping || m_round != served; });
            if (m_stopping)
                return;
            served = m_round;
        }
        takeParts();
        {
            std::lock_guard lock(m_mutex);
            if (--m_busy == 0)
                m_done.notify_one();
        }
    }
}

} // namespace gfx
