// Video output through ffmpeg: frames piped as raw pixels to a process started with an
// argument list (no shell, so no file name can change what runs), written to a temporary
// file beside the target and renamed when ffmpeg has finished well.
#include "export/FrameSink.h"
#include "io/Interrupt.h"
#include "export/PipedProcess.h"
#include "io/SafeFile.h"
#include "export/VideoEncoding.h"
#include "export/Yuv420.h"
#include "gfx/WorkerGroup.h"
#include "scene/Timeline.h"

#include <QProcess>
#include <QStandardPaths>

#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace render {

namespace {

// A frame rate as ffmpeg takes it, a fraction: the demo's 30 ms frames exactly as 100/3,
// 29.97 as 30000/1001.
std::string rateText(double fps)
{
    const scene::RateFraction rate = scene::rateFraction(fps);
    return std::to_string(rate.frames) + "/" + std::to_string(rate.seconds);
}

// A frame's bytes as the pipe takes them, and where they may differ from the backdrop's.
struct Planes {
    std::vector<uint8_t> bytes;
    gfx::DrawnArea changed;
};

// Frames go through the pipe on a thread of their own, so that the next frame is drawn
// and converted while ffmpeg reads this one. Frames the size of the pipe or larger are
// lent to it rather than copied into it: such a frame's buffer is filled again only once
// the next frame has gone in whole, when none of it can still be waiting in the pipe.
// That makes three buffers: the one being filled, the one being written, and the one
// that may still be waiting.
class PipeWriter {
public:
    explicit PipeWriter(PipedProcess& process) : m_process(process) {}
    PipeWriter(const PipeWriter&) = delete;
    PipeWriter& operator=(const PipeWriter&) = delete;
    // A write still under way is cut short (the program is killed): only a run that has
    // already failed or been interrupted leaves one. So is a program that may still read
    // the buffers lent to it, which go now.
    ~PipeWriter()
    {
        {
            std::unique_lock lock(m_mutex);
            if (m_busy || !m_handed.empty())
                m_process.kill();
            m_stopping = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    // Takes `frame` to be written, giving back in its place a buffer to fill next: the
    // oldest one that the pipe is done with, or an empty one. False when an earlier frame
    // could not be written.
    bool hand(Planes& frame)
    {
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_busy; });
        if (m_failed)
            return false;
        // Everything before this frame is in the pipe: what came a pipe's size or more
        // before it has been read.
        const uint64_t read = m_handedBytes;
        const bool lent = frame.bytes.size() >= m_process.capacity() && m_process.capacity() > 0;
        m_handedBytes += frame.bytes.size();
        m_handed.push_back({std::move(frame), m_handedBytes, lent});
        m_busy = true;
        frame = {};
        const Handed& oldest = m_handed.front();
        if (m_handed.size() > 1 && (!oldest.lent || oldest.end + m_process.capacity() <= read)) {
            frame = std::move(m_handed.front().planes);
            m_handed.pop_front();
        }
        lock.unlock();
        m_changed.notify_all();
        return true;
    }

    // Waits until every frame handed over is in the pipe: false when one could not be.
    bool drain()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_busy; });
        return !m_failed;
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_busy || m_stopping; });
            if (!m_busy)
                return;
            const Handed& frame = m_handed.back();
            const std::vector<uint8_t>& bytes = frame.planes.bytes;
            const bool lent = frame.lent;
            lock.unlock();
            const bool written =
                lent ? m_process.lend(bytes.data(), bytes.size()) : m_process.write(bytes.data(), bytes.size());
            lock.lock();
            m_failed = m_failed || !written;
            m_busy = false;
            m_changed.notify_all();
        }
    }

    struct Handed {
        Planes planes;
        uint64_t end;  // the pipe's bytes up to this frame's last
        bool lent;
    };
    PipedProcess& m_process;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Frames handed over, oldest first; the last is the one being written while busy.
    std::deque<Handed> m_handed;
    uint64_t m_handedBytes = 0;
    bool m_busy = false, m_failed = false, m_stopping = false;
    std::thread m_thread;
};

// What an encoder that said it succeeded wrote, read back before it takes its name: a
// file with something in it whose video holds every frame given (ffprobe counts them;
// without ffprobe only the size is known). An encoder that exits 0 having truncated or
// never written its file would otherwise pass for a finished export.
std::optional<std::string> readBack(const std::string& file, const std::string& shown, int64_t frames)
{
    struct stat written {};
    if (::stat(file.c_str(), &written) != 0 || written.st_size == 0)
        return "ffmpeg ended as if it had written " + shown + ", but left it empty";
    const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    if (ffprobe.isEmpty())
        return std::nullopt;
    QProcess probe;
    probe.start(ffprobe, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                          QStringLiteral("v:0"), QStringLiteral("-count_packets"), QStringLiteral("-show_entries"),
                          QStringLiteral("stream=nb_read_packets"), QStringLiteral("-of"), QStringLiteral("csv=p=0"),
                          QStringLiteral("file:") + QString::fromStdString(file)});
    constexpr int kStepMs = 200;
    constexpr int kMostMs = 10 * 60 * 1000;
    int waited = 0;
    while (!probe.waitForFinished(kStepMs)) {
        waited += kStepMs;
        if (probe.state() == QProcess::NotRunning)
            break;
        if (interrupted() || waited >= kMostMs) {
            probe.kill();
            probe.waitForFinished(kStepMs);
            return interrupted() ? std::optional<std::string>("interrupted")
                                 : "ffprobe did not finish reading " + shown + " back";
        }
    }
    const QString said = QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
    bool counted = false;
    const qint64 packets = said.section(QLatin1Char('\n'), 0, 0).trimmed().toLongLong(&counted);
    if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0 || !counted) {
        const QString why = QString::fromUtf8(probe.readAllStandardError()).section(QLatin1Char('\n'), 0, 0).trimmed();
        return "ffmpeg's " + shown + " cannot be read back" + (why.isEmpty() ? "" : ": " + withoutMarks(why.toStdString()));
    }
    if (packets != frames)
        return "ffmpeg's " + shown + " holds " + std::to_string(packets) + " of the " + std::to_string(frames) +
               " frames given it";
    return std::nullopt;
}

class VideoSink : public FrameSink {
public:
    VideoSink(std::string path, std::string container, const SinkSettings& settings)
        : m_path(std::move(path)), m_container(std::move(container)), m_fps(settings.fps),
          m_quality(settings.quality), m_alpha(settings.alpha), m_clearRgb(settings.clearRgb), m_sound(settings.sound), m_seconds(settings.seconds),
          m_threads(settings.threads), m_threadsByHand(settings.threadsByHand)
    {
    }

    bool open(int width, int height) override
    {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty())
            return fail("ffmpeg is needed to write ." + m_container + " and was not found (install the ffmpeg package)");
        // ffmpeg writes into the scratch file in place (same file, so the lock holds).
        if (auto problem = m_scratch.create(m_path, Scratch::Kind::File, "." + m_container))
            return fail(*problem);
        // Frames are made here in the planes the encoder takes, so that ffmpeg does no
        // scaling: 4:2:0 for H.264 and VP9 without alpha (less than half the bytes through
        // the pipe), 10-bit 4:4:4 for ProRes (which subsamples 422 itself); VP9 with
        // alpha takes BGRA.
        m_format = m_container == "mov" ? PipeFormat::Yuv444p10 : m_alpha ? PipeFormat::Bgra : PipeFormat::I420;
        const QSize size = m_format == PipeFormat::I420 ? evenSize({width, height}) : QSize(width, height);
        // ProRes takes an even width, which ffmpeg makes (its last column again).
        const VideoSize made = madeSize(m_container, m_alpha, width, height);
        const bool widenInFfmpeg = made.width != size.width();
        if (made.width != width || made.height != height)
            noteThat("the video is " + std::to_string(made.width) + "x" + std::to_string(made.height) + ", not " +
                     std::to_string(width) + "x" + std::to_string(height) + ": its encoding takes even sides, so the " +
                     repeatedEdge(width, height, made) +
                     (made.width != width && made.height != height ? " are" : " is") +
                     " drawn twice (an even --size keeps it exact)");
        const char* pixels = m_format == PipeFormat::I420 ? "yuv420p"
                             : m_format == PipeFormat::Bgra ? "bgra"
                             : m_alpha                      ? "yuva444p10le"
                                                            : "yuv444p10le";
        std::vector<std::string> arguments = {"-hide_banner", "-loglevel", "error", "-y", "-f", "rawvideo",
                                              "-pixel_format", pixels, "-video_size",
                                              std::to_string(size.width()) + "x" + std::to_string(size.height()),
                                              "-framerate", rateText(m_fps)};
        const std::vector<std::string> bt709 = {"-color_range", "tv", "-colorspace", "bt709"};
        const bool yuv = m_format != PipeFormat::Bgra;
        if (yuv)
            arguments.insert(arguments.end(), bt709.begin(), bt709.end());
        // ffmpeg before 6.0 reads a lone input on the thread that feeds the encoder, which
        // then waits on each frame coming through the pipe (at 1080p on 15 cores, x264 took
        // 1.3 times as long as on the same frames read from a file); with two inputs, each
        // is read on a thread of its own, a few frames ahead. Where there is no sound, the
        // second is an empty one that the output takes nothing from.
        arguments.insert(arguments.end(), {"-thread_queue_size", std::to_string(kReadAheadFrames), "-i", "pipe:0"});
        if (m_sound) {
            const auto in = soundInputArguments(*m_sound), out = soundOutputArguments(*m_sound, m_container, m_seconds);
            arguments.insert(arguments.end(), in.begin(), in.end());
            arguments.insert(arguments.end(), out.begin(), out.end());
        } else {
            arguments.insert(arguments.end(), {"-f", "s16le", "-ar", "8000", "-ac", "1", "-i", "/dev/null", "-map", "0:v"});
        }
        if (yuv) {
            arguments.insert(arguments.end(), bt709.begin(), bt709.end());
            arguments.insert(arguments.end(), {"-color_primaries", "bt709", "-color_trc", "bt709"});
        }
        if (widenInFfmpeg)
            arguments.insert(arguments.end(), {"-vf", "pad=iw+1:ih,fillborders=right=1:mode=smear"});
        for (const QString& argument : encoderArguments(m_container, m_quality, m_alpha,
                                                                 encoderThreads(m_container, m_threads, m_threadsByHand)))
            arguments.push_back(argument.toStdString());
        // By a name that reaches this very file wherever its folder goes meanwhile.
        arguments.push_back("file:" + m_scratch.stablePath());
        if (!m_process.start(ffmpeg.toStdString(), arguments))
            return fail(m_process.errorText());
        return true;
    }

    bool write(const QImage& frame) override
    {
        if (frame.isNull())
            return fail("not enough memory for a frame");
        convertBox(frame, m_planes.bytes, {0, 0, frame.width(), frame.height()});
        m_planes.changed = gfx::DrawnArea::whole(frame.width(), frame.height());
        if (!m_writer.hand(m_planes))
            return ffmpegFailed();
        ++m_framesGiven;
        return true;
    }

    void setBackdrop(const QImage& backdrop) override
    {
        m_backdropPlanes.clear();
        m_backdropSize = backdrop.size();
        m_backdropFormat = backdrop.format();
        if (!backdrop.isNull())
            convertBox(backdrop, m_backdropPlanes, {0, 0, backdrop.width(), backdrop.height()});
    }

    // Only what changed is made; the buffer being filled gets the backdrop's planes back
    // where the frame it last held had changed.
    bool write(const QImage& frame, const gfx::DrawnArea& changed) override
    {
        if (m_backdropPlanes.empty() || frame.isNull() || frame.size() != m_backdropSize ||
            (m_format == PipeFormat::Bgra && frame.format() != m_backdropFormat) || changed.width() != frame.width() ||
            changed.height() != frame.height())
            return write(frame);
        if (m_planes.bytes.size() != m_backdropPlanes.size() || m_planes.changed.width() != frame.width() ||
            m_planes.changed.height() != frame.height())
            m_planes = {m_backdropPlanes, gfx::DrawnArea(frame.width(), frame.height())};
        makeChanged(frame, m_planes.changed, changed);
        m_planes.changed = changed;
        if (!m_writer.hand(m_planes))
            return ffmpegFailed();
        ++m_framesGiven;
        return true;
    }

    bool finish() override
    {
        if (!m_writer.drain() || !m_process.finish())
            return ffmpegFailed();
        if (auto problem = readBack(m_scratch.stablePath(), m_path, m_framesGiven)) {
            // ffmpeg exits 0 after some failures it has reported (a trailer it could not
            // write to a full disk): its reason, where it gave one, says more than ours.
            const std::string said = m_process.errorText();
            const size_t reason = said.rfind(": ");
            if (reason != std::string::npos && *problem != "interrupted")
                return fail("ffmpeg could not write " + m_path + ": " + said.substr(reason + 2));
            return fail(*problem);
        }
        if (auto problem = m_scratch.place(replaces() ? Replace::Existing : Replace::Never))
            return fail(*problem);
        return true;
    }

private:
    // Row by row (by row pairs and 2 × 2 blocks in 4:2:0), what was changed but is not now
    // gets the backdrop's planes back, and what is changed now is made from `frame`.
    // Bands of rows on threads of their own.
    void makeChanged(const QImage& frame, const gfx::DrawnArea& was, const gfx::DrawnArea& now)
    {
        const int step = rowStep();
        gfx::forRowBands(m_workers, was.rows().united(now.rows()), step, [&](int top, int bottom) {
            for (int y = top; y < bottom; y += step) {
                const gfx::ColumnSpan before = was.columns(y).united(was.columns(y + step - 1));
                const gfx::ColumnSpan after = now.columns(y).united(now.columns(y + step - 1));
                // Put back first: a block that the edges of the two share is made again after.
                for (const gfx::ColumnSpan part : before.without(after)) {
                    if (!part.isEmpty())
                        copyBox(m_backdropPlanes, m_planes.bytes, frame.size(), {part.left, y, part.right, y + step});
                }
                if (!after.isEmpty())
                    convertRows(frame, m_planes.bytes, {after.left, y, after.right, y + step});
            }
        });
    }

    // The rows made together: 4:2:0 takes them in pairs.
    int rowStep() const { return m_format == PipeFormat::I420 ? 2 : 1; }

    // A box of `frame` made into `planes` in the format ffmpeg is given, the planes sized
    // for the frame first if they are not; bands of rows on threads of their own.
    void convertBox(const QImage& frame, std::vector<uint8_t>& planes, gfx::RectI box)
    {
        if (m_format == PipeFormat::I420) {
            const QSize even = evenSize(frame.size());
            planes.resize(size_t(even.width()) * size_t(even.height()) * 3 / 2);
        } else if (m_format == PipeFormat::Yuv444p10) {
            planes.resize(yuva444p10Size(frame.size(), m_alpha));
        } else {
            planes.resize(size_t(frame.width()) * 4 * size_t(frame.height()));
        }
        gfx::forRowBands(m_workers, {box.top, box.bottom}, rowStep(), [&](int top, int bottom) {
            convertRows(frame, planes, {box.left, top, box.right, bottom});
        });
    }

    // The same into planes sized already, here.
    void convertRows(const QImage& frame, std::vector<uint8_t>& planes, gfx::RectI box) const
    {
        if (m_format == PipeFormat::I420)
            return toI420Box(frame, planes, box);
        if (m_format == PipeFormat::Yuv444p10)
            return toYuva444p10Box(frame, planes, m_alpha, box);
        // BGRA as the frame holds it (32-bit rows have no padding), but a clear pixel in the
        // text's colour: the encoder's 4:2:0 averages each pixel's colour with its
        // neighbours', and its transform spreads a step between them; black there would
        // darken every edge.
        const size_t row = size_t(frame.width()) * 4;
        const int left = std::max(0, box.left), right = std::min(box.right, frame.width());
        const uint32_t clear = m_clearRgb & 0xFFFFFFu;
        for (int y = std::max(0, box.top); y < std::min(box.bottom, frame.height()) && left < right; ++y) {
            auto* to = reinterpret_cast<uint32_t*>(planes.data() + size_t(y) * row) + left;
            const auto* from = reinterpret_cast<const uint32_t*>(frame.constScanLine(y)) + left;
            for (int x = 0; x < right - left; ++x)
                to[x] = from[x] >> 24 ? from[x] : clear;
        }
    }

    void copyBox(const std::vector<uint8_t>& from, std::vector<uint8_t>& to, QSize size, gfx::RectI box)
    {
        if (m_format == PipeFormat::I420)
            return copyI420Box(from, to, size, box);
        if (m_format == PipeFormat::Yuv444p10)
            return copyYuva444p10Box(from, to, size, m_alpha, box);
        const size_t row = size_t(size.width()) * 4;
        const int left = std::max(0, box.left), right = std::min(box.right, size.width());
        if (from.size() != to.size() || to.size() != row * size_t(size.height()))
            return;
        for (int y = std::max(0, box.top); y < std::min(box.bottom, size.height()) && left < right; ++y) {
            const size_t at = size_t(y) * row + size_t(left) * 4;
            std::memcpy(to.data() + at, from.data() + at, size_t(right - left) * 4);
        }
    }

    bool ffmpegFailed()
    {
        m_process.finish();
        const std::string said = m_process.errorText();
        return fail("ffmpeg could not write " + m_path + (said.empty() ? "" : ": " + said));
    }

    std::string m_path;
    std::string m_container;
    int64_t m_framesGiven = 0;  // handed to the encoder, for reading its file back
    double m_fps;
    Quality m_quality;
    bool m_alpha;
    uint32_t m_clearRgb;  // a clear pixel's colour in BGRA
    std::optional<SoundTrack> m_sound;
    double m_seconds;
    int m_threads;
    bool m_threadsByHand;
    enum class PipeFormat { I420, Yuv444p10, Bgra } m_format = PipeFormat::I420;
    Planes m_planes;  // the buffer being filled
    std::vector<uint8_t> m_backdropPlanes;
    QSize m_backdropSize;
    QImage::Format m_backdropFormat = QImage::Format_Invalid;
    Scratch m_scratch;
    gfx::WorkerGroup m_workers;  // for bands of rows
    PipedProcess m_process;  // stopped before the scratch file goes
    PipeWriter m_writer{m_process};  // last: done with the process before it goes
};

} // namespace

std::unique_ptr<FrameSink> makeVideoSink(const std::string& path, const std::string& container,
                                         const SinkSettings& settings)
{
    return std::make_unique<VideoSink>(path, container, settings);
}

} // namespace render
