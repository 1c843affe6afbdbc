// PNG output: one frame through a save file, or a numbered sequence built in a scratch
// folder beside the target and put in its place whole.
#include "render/FrameSink.h"
#include "render/OutputTarget.h"
#include "render/PngEncoder.h"
#include "render/VideoEncoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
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
        m_file.setFileName(QString::fromStdString(m_path));
        if (!m_file.open(QIODevice::WriteOnly))
            return fail("cannot write " + m_path + ": " + m_file.errorString().toStdString());
        return true;
    }
    bool write(const QImage& frame) override
    {
        if (m_written)
            return true;
        m_written = true;
        if (!frame.save(&m_file, "PNG"))
            return fail("cannot write " + m_path + ": " + m_file.errorString().toStdString());
        return true;
    }
    bool finish() override
    {
        if (!placeable(m_path))
            return false;
        if (!m_file.commit())
            return fail("cannot write " + m_path + ": " + m_file.errorString().toStdString());
        return true;
    }
    bool wantsOneFrame() const override { return true; }

private:
    std::string m_path;
    QSaveFile m_file;
    bool m_written = false;
};

// Frames of a sequence encoded and written on two threads while the renderer draws the
// next ones. The queue holds a few frames at most, so memory stays bounded; the first
// failure is kept and reported by the next call.
class FrameWriters {
public:
    FrameWriters()
    {
        for (std::thread& worker : m_workers)
            worker = std::thread([this] { work(); });
    }
    ~FrameWriters() { stop(); }

    // Queues a copy of `frame` for `path`; waits while the queue is full.
    bool add(QString path, const QImage& frame)
    {
        QImage copy = frame.copy();
        std::unique_lock lock(m_mutex);
        if (copy.isNull() && m_error.empty())
            m_error = "not enough memory for a frame of " + std::to_string(frame.width()) + "x" +
                      std::to_string(frame.height());
        m_room.wait(lock, [&] { return m_jobs.size() < kQueuedFrames || !m_error.empty(); });
        if (!m_error.empty())
            return false;
        m_jobs.push_back({std::move(path), std::move(copy)});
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
    static constexpr size_t kQueuedFrames = 4;
    struct Job {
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
            const std::string problem = write(job);
            {
                std::lock_guard lock(m_mutex);
                --m_busy;
                if (!problem.empty() && m_error.empty())
                    m_error = problem;
            }
            m_room.notify_all();
        }
    }

    static std::string write(const Job& job)
    {
        const QByteArray png = encodePng(job.frame);
        QFile file(job.path);
        if (png.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.flush())
            return "cannot write " + job.path.toStdString() + ": " + file.errorString().toStdString();
        return {};
    }

    std::mutex m_mutex;
    std::condition_variable m_ready;  // a job was queued, or the writers should stop
    std::condition_variable m_room;   // a job was taken or finished, or one failed
    std::deque<Job> m_jobs;
    int m_busy = 0;
    bool m_stopping = false;
    std::string m_error;
    std::thread m_workers[2];
};

// The frames are written into a hidden scratch folder beside the target. At the end the
// scratch folder takes the target's name in one rename; an earlier sequence there (which
// planOutput has checked holds nothing but frames) is moved aside first and removed
// after, so no old frame ever stands beside new ones.
class SequenceSink : public FrameSink {
public:
    SequenceSink(std::string directory, int firstNumber) : m_directory(std::move(directory)), m_next(firstNumber) {}

    bool open(int, int) override
    {
        const QFileInfo target(QString::fromStdString(m_directory));
        m_scratch = std::make_unique<QTemporaryDir>(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                                                    QStringLiteral(".trelvin-render-XXXXXX"));
        if (!m_scratch->isValid())
            return fail("cannot write beside " + m_directory + ": " + m_scratch->errorString().toStdString());
        m_writers = std::make_unique<FrameWriters>();
        return true;
    }
    bool write(const QImage& frame) override
    {
        const QString name = QStringLiteral("frame-%1.png").arg(m_next++, 5, 10, QLatin1Char('0'));
        return m_writers->add(m_scratch->filePath(name), frame) || fail(m_writers->error());
    }
    bool finish() override
    {
        if (!m_writers->drain())
            return fail(m_writers->error());
        m_writers->stop();
        namespace fs = std::filesystem;
        const fs::path target = m_directory, scratch = m_scratch->path().toStdString();
        std::error_code error;
        fs::path aside;
        if (fs::exists(target, error)) {
            // What stands there now must still be what was planned for: an earlier
            // sequence, with --force; anything else stays as it is.
            const auto planned = planOutput(m_directory + "/", replaces());
            if (const auto* problem = std::get_if<std::string>(&planned))
                return fail(*problem);
            aside = scratch;
            aside += ".old";
            fs::rename(target, aside, error);
            if (error)
                return fail("cannot move the earlier sequence " + m_directory + " aside: " + error.message());
        }
        fs::rename(scratch, target, error);
        if (error) {
            std::error_code restore;
            if (!aside.empty())
                fs::rename(aside, target, restore);
            return fail("cannot put the sequence in place at " + m_directory + ": " + error.message() +
                        (restore ? "; the earlier sequence is in " + aside.string() : ""));
        }
        m_scratch->setAutoRemove(false);
        // The scratch folder was private to this run; the sequence is the user's.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        fs::permissions(target, fs::perms(0777 & ~mask), error);
        if (!aside.empty())
            removeFrames(aside);
        return true;
    }

private:
    // Removes what planOutput found: frames, and the folder that held them.
    static void removeFrames(const std::filesystem::path& folder)
    {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            if (isFrameName(entry.path().filename().string()))
                std::filesystem::remove(entry.path(), error);
        }
        std::filesystem::remove(folder, error);
        if (error)
            std::fprintf(stderr, "trelvin-render: the earlier sequence could not be removed whole; what is left is in %s\n",
                         folder.c_str());
    }

    std::string m_directory;
    int m_next;
    std::unique_ptr<QTemporaryDir> m_scratch;
    std::unique_ptr<FrameWriters> m_writers;  // after the folder: stopped before it goes
};

} // namespace

std::unique_ptr<FrameSink> makePngSink(const std::string& path)
{
    return std::make_unique<PngSink>(path);
}

std::unique_ptr<FrameSink> makeSequenceSink(const std::string& directory, int firstNumber)
{
    return std::make_unique<SequenceSink>(directory, firstNumber);
}

bool FrameSink::placeable(const std::string& path)
{
    std::error_code error;
    if (!m_replaces && std::filesystem::exists(std::filesystem::symlink_status(path, error)))
        return fail(path + " appeared while rendering; it was not replaced (add --force to replace it)");
    return true;
}

std::unique_ptr<FrameSink> makeSink(const OutputTarget& target, const SinkSettings& settings)
{
    std::unique_ptr<FrameSink> sink;
    switch (target.kind) {
    case OutputKind::Png:
        sink = makePngSink(target.path);
        break;
    case OutputKind::Sequence:
        sink = makeSequenceSink(target.path, settings.firstNumber);
        break;
    case OutputKind::Gif:
        sink = makeGifSink(target.path, settings.fps, settings.gifPalette);
        break;
    case OutputKind::Video:
        sink = makeVideoSink(target.path, target.container, settings);
        break;
    }
    sink->setReplaces(target.replaces);
    return sink;
}

} // namespace render
