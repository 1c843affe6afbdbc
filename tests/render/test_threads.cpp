// The threads a run works on: the cores its cgroup allows, and work shared in bands.
#include "gfx/WorkerGroup.h"
#include "io/Cores.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

// A cgroup file system in a folder: each entry a file's path under it and its text.
struct CgroupTree {
    // The folder is deleted with this object, so a tree has to outlive the calls that read from
    // its path.
    QTemporaryDir root;
    explicit CgroupTree(const std::vector<std::pair<QString, QByteArray>>& files)
    {
        for (const auto& [path, text] : files) {
            const QString file = root.filePath(path);
            // A file cannot be opened for writing in a folder that does not exist, so its parents
            // are made first; parents left by an earlier entry do no harm.
            QDir().mkpath(QFileInfo(file).path());
            QFile out(file);
            // EXPECT rather than ASSERT: a fatal assertion returns from its function, which a
            // constructor does not allow.
            EXPECT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(text);
        }
    }
    std::string path() const { return root.path().toStdString(); }
};

TEST(Cores, TheTightestQuotaOnTheWayUpRoundedUpToWholeCores)
{
    struct Row {
        const char* name;
        std::vector<std::pair<QString, QByteArray>> files;
        // Text in the form of /proc/self/cgroup: "0::/path" for version 2,
        // "number:controllers:/path" for version 1.
        std::string self;
        std::optional<int> cores;
    };
    const Row rows[] = {
        {"v2, a quota of 1.5 cores", {{"box/cpu.max", "150000 100000\n"}}, "0::/box\n", 2},
        {"v2, a parent's tighter quota",
         {{"a/cpu.max", "200000 100000\n"}, {"a/b/cpu.max", "max 100000\n"}}, "0::/a/b\n", 2},
        {"v2, the child's tighter quota",
         {{"a/cpu.max", "800000 100000\n"}, {"a/b/cpu.max", "300000 100000\n"}}, "0::/a/b\n", 3},
        {"v2, no quota anywhere", {{"a/cpu.max", "max 100000\n"}}, "0::/a\n", std::nullopt},
        {"v2, a quota under one core", {{"a/cpu.max", "20000 100000\n"}}, "0::/a\n", 1},
        {"v1, cpu,cpuacct",
         {{"cpu,cpuacct/job/cpu.cfs_quota_us", "400000\n"}, {"cpu,cpuacct/job/cpu.cfs_period_us", "100000\n"}},
         "4:cpu,cpuacct:/job\n3:memory:/job\n", 4},
        {"v1, no quota (-1)",
         {{"cpu,cpuacct/job/cpu.cfs_quota_us", "-1\n"}, {"cpu,cpuacct/job/cpu.cfs_period_us", "100000\n"}},
         "4:cpu,cpuacct:/job\n", std::nullopt},
        {"a path that climbs out is not followed", {{"cpu.max", "100000 100000\n"}}, "0::/../x\n", std::nullopt},
        {"nothing readable", {}, "garbage\n", std::nullopt},
    };
    for (const Row& row : rows) {
        const CgroupTree tree(row.files);
        // The row that climbs out has a root quota worth one core, yet expects none: a path with
        // ".." is dropped whole, not shortened to the part inside.
        EXPECT_EQ(render::cgroupCoreQuota(row.self, tree.path()), row.cores) << row.name;
    }
}

TEST(Cores, MemoryLeftUnderTheTightestLimit)
{
    // Only "a" sets a limit, so what is left is 1000000 - 400000 = 600000; the usage of "a/b" has
    // no limit to be taken from.
    const CgroupTree tree({{"a/memory.max", "1000000\n"},
                           {"a/memory.current", "400000\n"},
                           {"a/b/memory.max", "max\n"},
                           {"a/b/memory.current", "100\n"}});
    EXPECT_EQ(render::cgroupMemoryLeft("0::/a/b\n", tree.path()), 600000u);
    const CgroupTree unlimited({{"a/memory.max", "max\n"}, {"a/memory.current", "5\n"}});
    EXPECT_EQ(render::cgroupMemoryLeft("0::/a\n", unlimited.path()), std::nullopt);
    const CgroupTree v1({{"memory/job/memory.limit_in_bytes", "5000\n"},
                         {"memory/job/memory.usage_in_bytes", "1000\n"},
                         {"memory/memory.limit_in_bytes", "9223372036854771712\n"},
                         {"memory/memory.usage_in_bytes", "123456789\n"}});
    EXPECT_EQ(render::cgroupMemoryLeft("4:memory:/job\n1:cpu:/\n", v1.path()), 4000u)
        << "version 1, its root's \"no limit\" passed over";
    // File cache not recently used is given back when needed: not counted as used.
    const CgroupTree cached({{"a/memory.max", "1000000\n"},
                             {"a/memory.current", "900000\n"},
                             {"a/memory.stat", "anon 100000\nfile 800000\nactive_file 100000\ninactive_file 700000\n"},
                             {"memory/job/memory.limit_in_bytes", "1000000\n"},
                             {"memory/job/memory.usage_in_bytes", "900000\n"},
                             {"memory/job/memory.stat", "cache 800000\ntotal_inactive_file 700000\n"}});
    EXPECT_EQ(render::cgroupMemoryLeft("0::/a\n", cached.path()), 800000u);
    EXPECT_EQ(render::cgroupMemoryLeft("4:memory:/job\n", cached.path()), 800000u);
    EXPECT_GE(render::coresAvailable(), 1);
}

TEST(WorkerGroup, EveryPartAndEveryRowOnceOnWhateverThreads)
{
    for (const int threads : {1, 2, 7}) {
        // The count is set before the group is made, as the group takes no count of its own.
        gfx::setMostThreads(threads);
        gfx::WorkerGroup group;
        for (const int parts : {1, 3, 64}) {
            // Parts may run on several threads at once, so the counters are atomic; plain ints
            // would race.
            std::vector<std::atomic<int>> seen(static_cast<size_t>(parts));
            auto part = [&](int k) { seen[size_t(k)]++; };
            // run may return only when all parts are done: the counters are read straight after
            // it, and the part refers to locals of this loop.
            group.run(parts, part);
            for (int k = 0; k < parts; ++k)
                EXPECT_EQ(seen[size_t(k)], 1) << threads << " threads, part " << k << " of " << parts;
        }
        EXPECT_LE(group.threads(), threads);
        // Bands of rows: each row once, 4:2:0's bands starting on even rows.
        for (const gfx::RowSpan rows : {gfx::RowSpan{0, 1}, gfx::RowSpan{3, 1080}, gfx::RowSpan{5, 6}}) {
            std::vector<std::atomic<int>> covered(static_cast<size_t>(1080));
            std::atomic<bool> aligned{true};
            gfx::forRowBands(group, rows, 2, [&](int top, int bottom) {
                aligned = aligned && top % 2 == 0;
                for (int y = top; y < bottom; ++y)
                    covered[size_t(y)]++;
            });
            EXPECT_TRUE(aligned);
            for (int y = 0; y < 1080; ++y) {
                // The top is rounded down to an even row and the bottom is left alone: 5..6 covers
                // rows 4 and 5, 3..1080 starts at row 2, and 0..1 covers row 0 only.
                const bool inside = y >= rows.top - rows.top % 2 && y < rows.bottom;
                EXPECT_EQ(covered[size_t(y)], inside ? 1 : 0) << "row " << y << " of " << rows.top << ".." << rows.bottom;
            }
        }
    }
    // Where no count is set (a host's process, the studio), the caller keeps the work.
    gfx::setMostThreads(0);
    gfx::WorkerGroup unset;
    int ran = 0;
    // A plain int is enough here because the parts run on the calling thread.
    auto count = [&](int) { ++ran; };
    unset.run(8, count);
    EXPECT_EQ(ran, 8);
    EXPECT_EQ(unset.threads(), 1);
}

} // namespace
