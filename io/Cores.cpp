// The cores and the cgroup limits of this process.
#include "io/Cores.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sched.h>
#include <sstream>
#include <thread>
#include <vector>

namespace render {

namespace {

std::string firstLineOf(const std::string& path)
{
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

std::string wholeFile(const std::string& path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The folders of a cgroup from itself up to the root of its hierarchy.
std::vector<std::string> upToRoot(const std::string& mount, std::string path)
{
    std::vector<std::string> folders;
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    for (;;) {
        folders.push_back(mount + path);
        if (path.empty())
            return folders;
        path.erase(path.rfind('/'));
    }
}

// The cgroup path of each hierarchy named in /proc/self/cgroup: "" for version 2, else
// the controllers ("cpu,cpuacct").
std::vector<std::pair<std::string, std::string>> hierarchies(const std::string& selfCgroup)
{
    std::vector<std::pair<std::string, std::string>> found;
    std::istringstream lines(selfCgroup);
    for (std::string line; std::getline(lines, line);) {
        const size_t first = line.find(':'), second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos)
            continue;
        const std::string path = line.substr(second + 1);
        if (path.empty() || path[0] != '/' || path.find("/..") != std::string::npos)
            continue;
        found.emplace_back(line.substr(first + 1, second - first - 1), path);
    }
    return found;
}

bool namesController(const std::string& controllers, const std::string& wanted)
{
    std::istringstream names(controllers);
    for (std::string name; std::getline(names, name, ',');) {
        if (name == wanted)
            return true;
    }
    return false;
}

std::optional<int> coresOfQuota(double quota, double period)
{
    if (!(quota > 0) || !(period > 0))
        return std::nullopt;
    return std::max(1, int(std::ceil(quota / period - 1e-9)));
}

} // namespace

std::optional<int> cgroupCoreQuota(const std::string& selfCgroup, const std::string& root)
{
    std::optional<int> tightest;
    const auto keep = [&](std::optional<int> cores) {
        if (cores && (!tightest || *cores < *tightest))
            tightest = cores;
    };
    for (const auto& [controllers, path] : hierarchies(selfCgroup)) {
        if (controllers.empty()) {
            // Version 2: cpu.max holds "QUOTA PERIOD", or "max PERIOD" for none.
            for (const std::string& folder : upToRoot(root, path)) {
                std::istringstream max(firstLineOf(folder + "/cpu.max"));
                std::string quota;
                double period = 0;
                if (max >> quota >> period && quota != "max")
                    keep(coresOfQuota(std::atof(quota.c_str()), period));
            }
        } else if (namesController(controllers, "cpu")) {
            // Version 1: the quota and period in their own files, -1 for none; the
            // hierarchy is mounted under its controllers' names.
            for (const std::string& mount : {root + "/" + controllers, root + "/cpu", root + "/cpu,cpuacct"}) {
                for (const std::string& folder : upToRoot(mount, path)) {
                    const std::string quota = firstLineOf(folder + "/cpu.cfs_quota_us");
                    const std::string period = firstLineOf(folder + "/cpu.cfs_period_us");
                    if (!quota.empty() && !period.empty())
                        keep(coresOfQuota(std::atof(quota.c_str()), std::atof(period.c_str())));
                }
            }
        }
    }
    return tightest;
}

std::optional<unsigned long long> cgroupMemoryLeft(const std::string& selfCgroup, const std::string& root)
{
    std::optional<unsigned long long> tightest;
    // What a cgroup uses counts the file cache, which the kernel gives back when its
    // owners need the room: the part not recently used is left out, as the kernel's own
    // reckoning of a container's working set does.
    const auto keep = [&](const std::string& max, const std::string& current, const std::string& stat,
                          const std::string& cacheKey) {
        if (max.empty() || max == "max" || current.empty())
            return;
        const unsigned long long limit = std::strtoull(max.c_str(), nullptr, 10);
        unsigned long long used = std::strtoull(current.c_str(), nullptr, 10);
        std::istringstream lines(stat);
        std::string key;
        unsigned long long value = 0;
        while (lines >> key >> value) {
            if (key == cacheKey) {
                used = used > value ? used - value : 0;
                break;
            }
        }
        // Version 1 says "no limit" with the largest page-aligned number.
        if (limit >= (1ULL << 62))
            return;
        const unsigned long long left = used < limit ? limit - used : 0;
        if (!tightest || left < *tightest)
            tightest = left;
    };
    for (const auto& [controllers, path] : hierarchies(selfCgroup)) {
        if (controllers.empty()) {
            for (const std::string& folder : upToRoot(root, path))
                keep(firstLineOf(folder + "/memory.max"), firstLineOf(folder + "/memory.current"),
                     wholeFile(folder + "/memory.stat"), "inactive_file");
        } else if (namesController(controllers, "memory")) {
            for (const std::string& folder : upToRoot(root + "/" + controllers, path))
                keep(firstLineOf(folder + "/memory.limit_in_bytes"), firstLineOf(folder + "/memory.usage_in_bytes"),
                     wholeFile(folder + "/memory.stat"), "total_inactive_file");
        }
    }
    return tightest;
}

std::string selfCgroupText()
{
    return wholeFile("/proc/self/cgroup");
}

int coresAvailable()
{
    int cores = 0;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        cores = CPU_COUNT(&allowed);
    if (cores <= 0)
        cores = int(std::thread::hardware_concurrency());
    if (const auto quota = cgroupCoreQuota(selfCgroupText(), kCgroupRoot))
        cores = std::min(cores, *quota);
    return std::max(1, cores);
}

} // namespace render
