// Starting a program with a pipe to its input and a file for its errors; every wait on it
// gives way to an interruption within a poll period.
#include "export/PipedProcess.h"
#include "io/Interrupt.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace render {

namespace {

// A frame or more in flight: fewer, longer writes and less waiting on each other.
constexpr int kPipeBytes = 1 << 20;
// How long a wait goes on before it looks at the interruption again.
constexpr int kPollMs = 50;

// In the child between fork and exec: only calls that are safe there. It dies with us
// (even by SIGKILL), leads a process group of its own (so that Ctrl+C at the terminal
// reaches only us, and we can end it with everything it started), and starts with the
// usual signal handling, whatever we ignore.
[[noreturn]] void becomeProgram(int input, int errors, pid_t parent, char* const argv[])
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent)
        ::_exit(127);
    ::setpgid(0, 0);
    for (const int signal : {SIGPIPE, SIGINT, SIGTERM, SIGHUP})
        ::signal(signal, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // Out of the way first: with a standard descriptor closed in the renderer, the pipe or
    // the error file may itself be 0, 1 or 2, and would be overwritten or kept close-on-exec.
    constexpr int kAboveStandard = 10;
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const int in = ::fcntl(input, F_DUPFD_CLOEXEC, kAboveStandard);
    const int out = devNull < 0 ? -1 : ::fcntl(devNull, F_DUPFD_CLOEXEC, kAboveStandard);
    const int err = errors < 0 ? -1 : ::fcntl(errors, F_DUPFD_CLOEXEC, kAboveStandard);
    if (in < 0 || out < 0 || ::dup2(in, STDIN_FILENO) < 0 || ::dup2(out, STDOUT_FILENO) < 0 ||
        (err >= 0 && ::dup2(err, STDERR_FILENO) < 0))
        ::_exit(127);
    ::execve(argv[0], argv, environ);
    ::_exit(127);
}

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
    const int capacity = ::fcntl(pipeEnds[1], F_GETPIPE_SZ);
    m_capacity = capacity > 0 ? size_t(capacity) : 0;
    m_errors = ::open("/tmp", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // The death signal follows the thread that forks: this is the main thread, which lives
    // as long as the run.
    const pid_t parent = ::getpid();
    m_pid = ::fork();
    if (m_pid == 0)
        becomeProgram(pipeEnds[0], m_errors, parent, argv.data());
    const int forkError = errno;
    ::close(pipeEnds[0]);
    if (m_pid < 0) {
        ::close(pipeEnds[1]);
        m_startError = "cannot start " + program + ": " + std::strerror(forkError);
        return false;
    }
    // Set here too, so that a kill of the group cannot come before the child's own call.
    ::setpgid(m_pid, m_pid);
    // Writes that never block: a program that stops reading cannot hold an interruption.
    ::fcntl(pipeEnds[1], F_SETFL, ::fcntl(pipeEnds[1], F_GETFL) | O_NONBLOCK);
    m_input = pipeEnds[1];
    return true;
}

bool PipedProcess::write(const void* data, size_t size)
{
    return put(data, size, false);
}

bool PipedProcess::lend(const void* data, size_t size)
{
    // Without the pipe's size nobody could tell when the bytes are free again.
    return put(data, size, m_capacity > 0 && m_canLend);
}

bool PipedProcess::put(const void* data, size_t size, bool lent)
{
    auto* bytes = static_cast<char*>(const_cast<void*>(data));  // vmsplice only reads them
    while (size > 0 && m_input >= 0) {
        if (interrupted())
            return false;
        iovec part{bytes, size};
        const ssize_t written = lent ? ::vmsplice(m_input, &part, 1, SPLICE_F_NONBLOCK) : ::write(m_input, bytes, size);
        // A kernel without vmsplice for this pipe, or a sandbox that forbids it: copies
        // from here on (still in order, so nothing is lost).
        if (lent && written < 0 && (errno == ENOSYS || errno == EINVAL || errno == EPERM || errno == EOPNOTSUPP)) {
            m_canLend = false;
            lent = false;
            continue;
        }
        if (written < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd room{m_input, POLLOUT, 0};
            ::poll(&room, 1, kPollMs);
            continue;
        }
        // EPIPE: it has stopped reading (SIGPIPE is ignored by the renderer).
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
    pid_t waited = 0;
    for (;;) {
        waited = ::waitpid(m_pid, &status, WNOHANG);
        if (waited != 0 || interrupted())
            break;
        ::poll(nullptr, 0, kPollMs);
    }
    if (waited == 0) {
        stop();
        return false;
    }
    m_pid = -1;
    // Without its exit status (reaped elsewhere) it has not been seen to succeed.
    return waited > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void PipedProcess::kill()
{
    if (m_pid > 0) {
        ::kill(-m_pid, SIGKILL);
        ::kill(m_pid, SIGKILL);
    }
}

void PipedProcess::stop()
{
    if (m_input >= 0) {
        ::close(m_input);
        m_input = -1;
    }
    if (m_pid > 0) {
        // The whole group: whatever the program started goes with it.
        ::kill(-m_pid, SIGKILL);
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
    return withoutMarks(text.substr(0, text.find('\n')));
}

std::string withoutMarks(std::string line)
{
    if (line.rfind('[', 0) == 0 && line.find(" @ 0x") != std::string::npos && line.find("] ") != std::string::npos)
        line.erase(0, line.find("] ") + 2);
    const size_t call = line.find("(): ");
    if (call != std::string::npos && call > 0 &&
        line.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == call)
        line.erase(0, call + 4);
    return line;
}

} // namespace render
