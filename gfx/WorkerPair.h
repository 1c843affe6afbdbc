// Work split in two: one part on the calling thread, the other on a helper thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

namespace gfx {

// The most threads work is split over in this process: with 1, every part runs on its
// caller. Unset (or set to 0), the machine's hardware threads.
void setMostThreads(int threads);
int mostThreads();
// The count set, or 0 where none was (a host's process, the studio).
int threadsSet();

// A helper thread that waits for parts of work. The helper starts on the first call
// to `run` and stops when the pair is destroyed. Where only one thread is allowed
// (setMostThreads) there is no helper and both parts run on the caller, one after the other.
class WorkerPair {
public:
    WorkerPair() = default;
    WorkerPair(const WorkerPair&) = delete;
    WorkerPair& operator=(const WorkerPair&) = delete;
    ~WorkerPair();

    // Calls part(0) here and part(1) on the helper; returns when both have returned.
    // The parts must not throw: one that can fail catches its failure and lets the
    // other stop waiting for it. Without a helper, part(0) runs to its end before part(1)
    // starts: so part 1 may wait for part 0, but part 0 may wait only for work that
    // part 1 has already begun.
    template <typename Part>
    void run(Part& part)
    {
        runErased([](void* context, int index) { (*static_cast<Part*>(context))(index); }, &part);
    }

private:
    using Function = void (*)(void*, int);
    void runErased(Function function, void* context);
    void helperLoop();

    std::thread m_helper;
    bool m_noHelper = false;
    Function m_function = nullptr;
    void* m_context = nullptr;
    bool m_stopping = false;
    // Raised by the caller to hand out a part; echoed by the helper when the part is done.
    std::atomic<uint32_t> m_started{0};
    std::atomic<uint32_t> m_finished{0};
};

} // namespace gfx
