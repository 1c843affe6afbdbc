// Work split in many parts over helper threads, as many as the process allows.
#pragma once

#include "gfx/Geometry.h"
#include "gfx/WorkerPair.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace gfx {

// Helper threads that wait for parts of work; they start on the first call to `run` that
// has more than one part, up to the count set (setMostThreads) less the caller, and stop
// when the group is destroyed. None on two threads or fewer, nor where no count was set:
// a host's process or the studio keeps its work on the calling thread, as it was. Parts are handed out one at a time to whichever thread is free, the caller's
// included, so uneven parts even out.
class WorkerGroup {
public:
    WorkerGroup() = default;
    WorkerGroup(const WorkerGroup&) = delete;
    WorkerGroup& operator=(const WorkerGroup&) = delete;
    ~WorkerGroup();

    // Calls part(k) once for each k from 0 to parts - 1 and returns when all have
    // returned. The parts must not throw, and must not wait for one another.
    template <typename Part>
    void run(int parts, Part& part)
    {
        runErased(parts, [](void* context, int index) { (*static_cast<Part*>(context))(index); }, &part);
    }

    // The threads that share the work, the caller's included: 1 before the first run.
    int threads() const { return int(m_helpers.size()) + 1; }

private:
    using Function = void (*)(void*, int);
    void runErased(int parts, Function function, void* context);
    void helperLoop();
    void takeParts();

    std::vector<std::thread> m_helpers;
    bool m_started = false;
    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    uint64_t m_round = 0;  // raised for each run; helpers wait for it to change
    bool m_stopping = false;
    int m_busy = 0;  // helpers still inside this round
    Function m_function = nullptr;
    void* m_context = nullptr;
    int m_parts = 0;
    std::atomic<int> m_next{0};
};

// Rows `rows` cut into bands whose tops are multiples of `step`, each handed to
// `band(top, bottom)` on the group's threads; below a few rows a band, all on the caller.
template <typename Band>
void forRowBands(WorkerGroup& group, RowSpan rows, int step, Band band)
{
    constexpr int kLeastRows = 16;
    const int top = rows.top - rows.top % step, count = rows.bottom - top;
    if (count <= 0)
        return;
    // Four bands a thread let a thread that finishes early take another's share.
    const int bands = std::clamp(count / kLeastRows, 1, std::max(threadsSet(), 1) * 4);
    int height = (count + bands - 1) / bands;
    height += (step - height % step) % step;
    auto part = [&](int k) {
        const int from = top + k * height, to = std::min(rows.bottom, from + height);
        if (from < to)
            band(from, to);
    };
    group.run((count + height - 1) / height, part);
}

} // namespace gfx
