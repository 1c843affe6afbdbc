// The shell's limits, met before a run starts.
#include "io/ProcessLimits.h"

#include <QSemaphore>
#include <QThreadPool>

#include <csignal>
#include <malloc.h>
#include <memory>
#include <sys/resource.h>

namespace render {

std::optional<std::string> openFilesProblem()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur >= rlim_t(kOpenFilesNeeded))
        return std::nullopt;
    if (limit.rlim_max == RLIM_INFINITY || limit.rlim_max >= rlim_t(kOpenFilesNeeded)) {
        limit.rlim_cur = rlim_t(kOpenFilesNeeded);
        if (::setrlimit(RLIMIT_NOFILE, &limit) == 0)
            return std::nullopt;
    }
    return "this run may open only " + std::to_string(limit.rlim_max) + " files at once (ulimit -n), and needs " +
           std::to_string(kOpenFilesNeeded) + "; raise the limit (nothing was written)";
}

void failWritesPastTheFileSizeLimit()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

std::optional<std::string> fitThreadsToAddressSpace()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    // Each arena reserves 64 MiB of addresses and each thread's stack 8 MiB: with a
    // thread for every core, that alone would take most of a few hundred megabytes.
    constexpr int kArenas = 2;
    ::mallopt(M_ARENA_MAX, kArenas);
    constexpr uint kPoolStackBytes = 512u << 10;
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setStackSize(kPoolStackBytes);
    pool->setExpiryTimeout(-1);
    // Every thread the pool may have, each kept busy until all have started, so that each
    // task is its own thread. A thread that could not be made never runs its task: that
    // shows as a count that stays short.
    const int threads = pool->maxThreadCount();
    struct Roll {
        QSemaphore started, go;
    };
    const auto roll = std::make_shared<Roll>();
    for (int i = 0; i < threads; ++i) {
        pool->start([roll] {
            roll->started.release();
            roll->go.acquire();
        });
    }
    constexpr int kStartMs = 10000;
    const bool all = roll->started.tryAcquire(threads, kStartMs);
    roll->go.release(threads);
    if (all)
        return std::nullopt;
    return "the address-space limit (ulimit -v " + std::to_string(limit.rlim_cur >> 10) + ") leaves no room to start " +
           std::to_string(threads) + " threads; raise the limit (nothing was written)";
}

} // namespace render
