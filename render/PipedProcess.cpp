// Starting a program with posix_spawn, a pipe to its input and a file for its errors.
#include "render/PipedProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace render {

namespace {

// A frame or more in flight: fewer, longer writes and less waiting on each other.
constexpr int kPipeBytes = 1 << 20;

} // namespace

PipedProcess::~PipedProcess()
{
    stop();
    if (m_errors >= 0)
        ::close(m_errors);
}

bool PipedProcess::start(const std::string& program, const std::vector<std::string>& arguments)
{
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        m_startError = std::string("cannot make a pipe: ") + std::strerror(errno);
        return false;
    }
    ::fcntl(pipeEnds[1], F_SETPIPE_SZ, kPipeBytes);  // a smaller pipe only costs speed
    m_errors = ::open("/tmp", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (m_errors >= 0)
        posix_spawn_file_actions_adddup2(&actions, m_errors, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setpgroup(&attributes, 0);
    // The child starts with the usual signal handling, whatever we ignore.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);
    const int failed = ::posix_spawn(&m_pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(pipeEnds[0]);
    if (failed != 0) {
        ::close(pipeEnds[1]);
        m_pid = -1;
        m_startError = "cannot start " + program + ": " + std::strerror(failed);
        return false;
    }
    m_input = pipeEnds[1];
    return true;
}

bool PipedProcess::write(const void* data, size_t size)
{
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0 && m_input >= 0) {
        const ssize_t written = ::write(m_input, bytes, size);
        // EPIPE: it has stopped reading (SIGPIPE is ignored by the renderer); EINTR: the
        // renderer was interrupted and stops writing.
        if (written < 0)
            return false;
        bytes += written;
        size -= size_t(written);
    }
    return size == 0;
}

bool PipedProcess::finish()
{
    if (m_input >= 0) {
        ::close(m_input);
        m_input = -1;
    }
    if (m_pid < 0)
        return false;
    int status = 0;
    pid_t waited = -1;
    while ((waited = ::waitpid(m_pid, &status, 0)) < 0 && errno == EINTR) {
    }
    m_pid = -1;
    // Without its exit status (reaped elsewhere) it has not been seen to succeed.
    return waited > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void PipedProcess::stop()
{
    if (m_input >= 0) {
        ::close(m_input);
        m_input = -1;
    }
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
    }
}

std::string PipedProcess::errorText() const
{
    if (!m_startError.empty())
        return m_startError;
    if (m_errors < 0)
        return {};
    char buffer[512];
    const ssize_t read = ::pread(m_errors, buffer, sizeof buffer - 1, 0);
    if (read <= 0)
        return {};
    std::string text(buffer, size_t(read));
    return text.substr(0, text.find('\n'));
}

} // namespace render
