// PNG output: one frame through a save file, or a numbered sequence built in a scratch
// folder beside the target and put in its place whole.
#include "export/FrameSink.h"
#include "io/OutputTarget.h"
#include "export/PngEncoder.h"
#include "io/SafeFile.h"
#include "export/VideoEncoding.h"

#include <QBuffer>

#include <algorithm>

#include <condition_variable>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <sys/stat.h>
#include <filesystem>
#include <vector>

namespace render {

namespace {

class PngSink : public FrameSink {
public:
    explicit PngSink(std::string path) : m_path(std::move(path)) {}

    bool open(int, int) override
    {
        if (auto problem = m_scratch.create(m_path, Scratch::Kind::File))
            return fail(*problem);
        return true;
    }
    bool write(const QImage& frame) override
    {
        if (m_written)
            return true;
        m_written = true;
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !frame.save(&buffer, "PNG"))
            return fail("cannot encode the frame as PNG (not enough memory?)");
        if (auto problem = m_scratch.write(std::string_view(png.constData(), size_t(png.size()))))
            return fail(*problem);
        return true;
    }
    bool finish() override
    {
        if (auto problem = m_scratch.place(replaces() ? Replace::Existing : Replace::Never))
            return fail(*problem);
        return true;
    }
    bool wantsOneFrame() const override { return true; }

private:
    std::string m_path;
    Scratch m_scratch;
    bool m_written = false;
};

// Frames of a sequence encoded and written on threads of their own while the renderer
// draws the next ones. The queue holds a frame or two for each thread at most, so memory
// stays bounded; the first failure is kept and reported by the next call.
class FrameWriters {
public:
    // On `threads` threads. With a thread that cannot be made, those that could do the
    // work; with none, the failure is thrown (std::system_error).
    explicit FrameWriters(int threads) : m_queued(size_t(std::max(threads, 4)))
    {
        m_workers.reserve(size_t(std::max(threads, 1)));  // no allocation once one runs
        for (int k = 0; k < std::max(threads, 1); ++k) {
            try {
                m_workers.emplace_back([this] { work(); });
            } catch (const std::system_error&) {
                if (m_workers.empty())
                    throw;
                break;
            }
        }
    }
    ~FrameWriters() { stop(); }

    // Queues a copy of `frame` for the file `name` in the folder `folder` has open (`path`
    // names it in messages); waits while the queue is full.
    bool add(int folder, std::string name, QString path, const QImage& frame)
    {
        QImage copy = frame.copy();
        std::unique_lock lock(m_mutex);
        if (copy.isNull() && m_error.empty())
            m_error = "not enough memory for a frame of " + std::to_string(frame.width()) + "x" +
                      std::to_string(frame.height());
        m_room.wait(lock, [&] { return m_jobs.size() < m_queued || !m_error.empty(); });
        if (!m_error.empty())
            return false;
        m_jobs.push_back({folder, std::move(name), std::move(path), std::move(copy)});
        m_ready.notify_one();
        return true;
    }

    // Waits until every queued frame is written; false after a failure.
    bool drain()
    {
        std::unique_lock lock(m_mutex);
        m_room.wait(lock, [&] { return (m_jobs.empty() && m_busy == 0) || !m_error.empty(); });
        return m_error.empty();
    }

    std::string error()
    {
        std::lock_guard lock(m_mutex);
        return m_error;
    }

    void stop()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_ready.notify_all();
        for (std::thread& worker : m_workers) {
            if (worker.joinable())
                worker.join();
        }
    }

private:
    const size_t m_queued;
    struct Job {
        int folder = -1;
        std::string name;
        QString path;
        QImage frame;
    };

    void work()
    {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(m_mutex);
                m_ready.wait(lock, [&] { return !m_jobs.empty() || m_stopping; });
                if (m_jobs.empty())
                    return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
                ++m_busy;
            }
            m_room.notify_all();
            std::string problem;
            try {
                problem = write(job);
            } catch (const std::bad_alloc&) {
                problem = "not enough memory to encode " + job.path.section(QLatin1Char('/'), -1).toStdString() +
                          " (a smaller --size needs less)";
            }
            {
                std::lock_guard lock(m_mutex);
                --m_busy;
                if (!problem.empty() && m_error.empty())
                    m_error = problem;
            }
            m_room.notify_all();
        }
    }

    // Each frame checked to its last byte and closed; the folder is flushed to disk once,
    // before it takes the sequence's name.
    static std::string write(const Job& job)
    {
        const QByteArray png = encodePng(job.frame);
        const std::string path = job.path.toStdString();
        if (png.isEmpty())
            return "cannot encode " + path + " (not enough memory?)";
        const int fd = ::openat(job.folder, job.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0)
            return "cannot write " + path + ": " + std::strerror(errno);
        if (const int error = writeAll(fd, std::string_view(png.constData(), size_t(png.size())))) {
            ::close(fd);
            return "cannot write " + path + ": " + std::strerror(error);
        }
        if (::close(fd) != 0)
            return "cannot write " + path + ": " + std::strerror(errno);
        return {};
    }

    std::mutex m_mutex;
    std::condition_variable m_ready;  // a job was queued, or the writers should stop
    std::condition_variable m_room;   // a job was taken or finished, or one failed
    std::deque<Job> m_jobs;
    int m_busy = 0;
    bool m_stopping = false;
    std::string m_error;
    std::vector<std::thread> m_workers;
};

// The frames are written into a hidden scratch folder beside the target. At the end the
// scratch folder takes the target's name in one rename; an earlier sequence there (which
// planOutput has checked holds nothing but frames) is moved aside first and removed
// after, so no old frame ever stands beside new ones.
class SequenceSink : public FrameSink {
public:
    SequenceSink(std::string directory, int firstNumber, int threads)
        : m_directory(std::move(directory)), m_next(firstNumber), m_threads(threads)
    {
    }

    bool open(int, int) override
    {
        if (auto problem = m_scratch.create(m_directory, Scratch::Kind::Folder))
            return fail(*problem);
        m_writers = std::make_unique<FrameWriters>(m_threads);
        return true;
    }
    bool write(const QImage& frame) override
    {
        const QString name = QStringLiteral("frame-%1.png").arg(m_next++, 5, 10, QLatin1Char('0'));
        // Named in messages as the sequence's frame it will be.
        return m_writers->add(m_scratch.folderFd(), name.toStdString(), QString::fromStdString(m_directory + "/") + name,
                              frame) ||
               fail(m_writers->error());
    }
    bool finish() override
    {
        if (!m_writers->drain())
            return fail(m_writers->error());
        m_writers->stop();
        if (!m_scratch.syncToDisk())
            return fail("cannot write the sequence " + m_directory + ": " + std::strerror(errno));
        // Everything in the folder the scratch was made in, through its handle: the
        // earlier sequence moved aside, the new one given its name, the old one removed.
        const int parent = m_scratch.parentFd();
        const std::string& name = m_scratch.targetName();
        std::string aside;
        struct stat old {};
        if (::fstatat(parent, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0) {
            // What stands there now must still be what was planned for: an earlier
            // sequence, with --force; anything else stays as it is.
            const auto planned = planOutput(m_directory + "/", replaces());
            if (const auto* problem = std::get_if<std::string>(&planned))
                return fail(*problem);
            aside = m_scratch.name() + ".old";
            if (::renameat(parent, name.c_str(), parent, aside.c_str()) != 0)
                return fail("cannot move the earlier sequence " + m_directory + " aside: " + std::strerror(errno));
        }
        const std::string asidePath = m_scratch.path() + ".old";
        if (auto problem = m_scratch.place(Replace::Never)) {
            const bool restored = aside.empty() || ::renameat(parent, aside.c_str(), parent, name.c_str()) == 0;
            return fail(*problem + (restored ? "" : "; the earlier sequence is in " + asidePath));
        }
        if (!aside.empty()) {
            // The sequence that replaces another keeps its permissions.
            ::fchmodat(parent, name.c_str(), old.st_mode & 07777, 0);
            // What planOutput found: frames, and the folder that held them.
            if (!removeFrameFolderAt(parent, aside))
                noteThat("the earlier sequence could not be removed whole; what is left is in " + asidePath);
        }
        return true;
    }

private:
    std::string m_directory;
    int m_next;
    int m_threads;
    Scratch m_scratch;
    std::unique_ptr<FrameWriters> m_writers;  // after the folder: stopped before it goes
};

} // namespace

std::unique_ptr<FrameSink> makePngSink(const std::string& path)
{
    return std::make_unique<PngSink>(path);
}

std::unique_ptr<FrameSink> makeSequenceSink(const std::string& directory, int firstNumber, int threads)
{
    return std::make_unique<SequenceSink>(directory, firstNumber, threads);
}

ThreadMemory threadBytes(const OutputTarget& target, Quality quality, int width, int height, int threads, bool byHand)
{
    const uint64_t frame = uint64_t(std::max(width, 0)) * uint64_t(std::max(height, 0)) * 4;
    switch (target.kind) {
    case OutputKind::Sequence:
        // Each PNG encoder's frame, the one queued for it and its compressor's rows.
        return {uint64_t(std::max(threads, 4)) * frame + uint64_t(threads) * frame, 0};
    case OutputKind::Video:
        // The encoder's threads, and the frames its reader holds ahead of them (at most
        // 10-bit 4:4:4 with alpha: twice a 32-bit frame), all in ffmpeg's process.
        return {0, uint64_t(encoderThreads(target.container, threads, byHand)) *
                           encoderBytesPerThread(target.container, quality, width, height) +
                       uint64_t(kReadAheadFrames) * frame * (target.container == "mov" ? 2 : 1)};
    case OutputKind::Png:
    case OutputKind::Gif:
        break;
    }
    return {};
}

std::unique_ptr<FrameSink> makeSink(const OutputTarget& target, const SinkSettings& settings)
{
    std::unique_ptr<FrameSink> sink;
    switch (target.kind) {
    case OutputKind::Png:
        sink = makePngSink(target.path);
        break;
    case OutputKind::Sequence:
        sink = makeSequenceSink(target.path, settings.firstNumber, settings.threads);
        break;
    case OutputKind::Gif:
        sink = makeGifSink(target.path, settings.fps, settings.gifPalette, settings.gifDither);
        break;
    case OutputKind::Video:
        sink = makeVideoSink(target.path, target.container, settings);
        break;
    }
    sink->setReplaces(target.replaces);
    return sink;
}

} // namespace render
