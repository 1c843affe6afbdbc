// A program started with an argument list (never through a shell) that reads what we
// write to its standard input: frames for ffmpeg. Writes and waits end early when the run
// is interrupted (io/Interrupt.h), and the program then goes with its process group.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace render {

class PipedProcess {
public:
    PipedProcess() = default;
    PipedProcess(const PipedProcess&) = delete;
    PipedProcess& operator=(const PipedProcess&) = delete;
    // A process still running is killed and waited for.
    ~PipedProcess();

    // Starts `program` (a full path) with `arguments` in a process group of its own (so
    // that Ctrl+C at the terminal reaches only us), its output discarded and its error
    // output kept for errorText(); it is killed when we die, however we die. False with
    // errorText() set when it cannot start. Call it from the main thread.
    bool start(const std::string& program, const std::vector<std::string>& arguments);

    // Writes all of `size` bytes, waiting while the pipe is full. False when the program
    // has stopped reading (it failed or was stopped), or the run was interrupted.
    bool write(const void* data, size_t size);

    // As write(), but the pipe takes the memory's pages themselves instead of a copy
    // (vmsplice): the bytes must stay as they are, and in place, until capacity() more
    // bytes have gone into the pipe after them, or the program has ended. That holds for
    // a program that reads its input (ffmpeg does), which copies the bytes out, and keeps
    // the pipe's size; not for one that splices its input on.
    bool lend(const void* data, size_t size);

    // How many bytes the pipe holds at most (0 when that cannot be told: lend() then copies).
    size_t capacity() const { return m_capacity; }

    // Closes its input and waits for it: true when it exited with code 0. An interruption
    // while waiting kills it and gives false.
    bool finish();

    // Kills the program and all it started, leaving the rest (its input, its exit) to
    // finish() or the destructor: a write under way on another thread fails at once.
    void kill();

    // The first line the program wrote to its error output, or why it could not start.
    std::string errorText() const;

private:
    void stop();
    bool put(const void* data, size_t size, bool lent);

    pid_t m_pid = -1;
    int m_input = -1;
    size_t m_capacity = 0;
    bool m_canLend = true;  // until vmsplice is refused
    int m_errors = -1;  // an unnamed temporary file holding its error output
    std::string m_startError;
};

// A program's line as a person reads it: without the marks before its reason, such as
// "[mp4 @ 0x55d1c0a3e4c0] " or "av_interleaved_write_frame(): ".
std::string withoutMarks(std::string line);

} // namespace render
