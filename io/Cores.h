// How many cores a run may use: those its CPU affinity allows (taskset, a container's
// cpuset), held to its cgroup's CPU quota (a container's --cpus, a systemd CPUQuota),
// not the machine's count.
#pragma once

#include <optional>
#include <string>

namespace render {

// The most threads a run is given by hand (--threads).
inline constexpr int kMostThreads = 256;

// The cores this process may use; at least 1.
int coresAvailable();

// The CPU quota of the cgroup that `selfCgroup` (the text of /proc/self/cgroup) names, in
// whole cores rounded up, read under the cgroup file system mounted at `root`: the
// tightest quota on the way up to the root, in either cgroup version. None without one.
std::optional<int> cgroupCoreQuota(const std::string& selfCgroup, const std::string& root);

// The bytes the same cgroup may still take (its limit less its use, tightest on the way
// up, in either version), or none without a limit.
std::optional<unsigned long long> cgroupMemoryLeft(const std::string& selfCgroup, const std::string& root);

// This process's own cgroup, as /proc/self/cgroup names it, and the usual root.
std::string selfCgroupText();
inline constexpr const char* kCgroupRoot = "/sys/fs/cgroup";

} // namespace render
