// A video's frames through ffmpeg, always with argument lists, from the one file named.
#include "io/MovingPicture.h"
#include "io/InputFile.h"
#include "io/Interrupt.h"
#include "io/MediaInput.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace render {

namespace {

constexpr int kProbeMs = 30000;
constexpr int kWaitMs = 100;
constexpr qint64 kStalledMs = 30000;  // a decoder that gives nothing this long is given up

// The containers a video is read from.
const std::vector<std::string>& readingLimits()
{
    // Probe and decoder take the same list, so a container that passes the one is not refused by
    // the other.
    static const std::vector<std::string> limits =
        mediaReadingLimits("avi,flv,matroska,mov,mpeg,mpegts,ogg");
    return limits;
}

// "30000/1001" gives about 29.97, and "25" is divided by 1. "0/0" (not a number) and "1/0"
// (infinite) both come back as 0, which probeMovingPicture refuses.
double rateOf(const QString& fraction)
{
    const double over = fraction.section('/', 1, 1).toDouble();
    const double rate = fraction.section('/', 0, 0).toDouble() / (fraction.contains('/') ? over : 1);
    return std::isfinite(rate) && rate > 0 ? rate : 0;
}

} // namespace

bool isVideoName(const std::string& path)
{
    static const QStringList kSuffixes = {"mp4", "mov", "webm", "mkv", "avi", "m4v", "mpg", "mpeg", "ts", "ogv", "flv"};
    return kSuffixes.contains(QFileInfo(QString::fromStdString(path)).suffix().toLower());
}

std::variant<MovingPicture, std::string> probeMovingPicture(const std::string& path)
{
    // Looked at before ffprobe is started, which could wait on a FIFO until its time ran out.
    if (auto problem = scene::plainFileProblem(path, "picture"))
        return *problem;
    const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    if (ffprobe.isEmpty())
        return "ffprobe is needed to read the video " + path + " and was not found (install the ffmpeg package)";
    QStringList arguments = {"-v", "error"};
    for (const std::string& limit : readingLimits())
        arguments.push_back(QString::fromStdString(limit));
    // Without wrappers ffprobe prints bare key=value lines, which the loop below takes apart. v:0
    // is the stream startAt maps as 0:v:0, so the size and rate are those of the frames read
    // later.
    arguments << "-select_streams" << "v:0" << "-show_entries" << "stream=width,height,r_frame_rate:format=duration"
              << "-of" << "default=noprint_wrappers=1" << QString::fromStdString(mediaFileUrl(path));
    const ProbeAnswer probe = runProbe(ffprobe, arguments, kProbeMs);
    if (probe.interrupted)
        return "interrupted while reading the video " + path;
    if (probe.timedOut)
        return "cannot read the video " + path + ": ffprobe gave no answer";
    if (!probe.ran) {
        if (probe.refusedFormat)
            return "the video " + path + " is in a format that reads other files or holds no plain video; give a "
                   "video file (.mp4, .mov, .webm, .mkv...)";
        return "cannot read the video " + path + ": it is damaged or holds no video" +
               (probe.said.isEmpty() ? "" : " (ffprobe: " + probe.said.toStdString() + ")");
    }
    MovingPicture video{path};
    for (const QString& line : probe.output.split('\n')) {
        // A value that is no number, such as "N/A" for the duration, converts to 0 and is refused
        // by the checks after the loop.
        const QString value = line.section('=', 1);
        if (line.startsWith(QStringLiteral("width=")))
            video.width = value.toInt();
        else if (line.startsWith(QStringLiteral("height=")))
            video.height = value.toInt();
        else if (line.startsWith(QStringLiteral("r_frame_rate=")))
            video.fps = rateOf(value);
        else if (line.startsWith(QStringLiteral("duration=")))
            video.seconds = value.toDouble();
    }
    if (video.width <= 0 || video.height <= 0)
        return "the file " + path + " holds no video";
    // Written as !(x > 0) so that a value that is not a number is refused as well.
    if (!(video.fps > 0) || !(video.seconds > 0) || !std::isfinite(video.seconds))
        return "cannot tell how long the video " + path + " lasts";
    return video;
}

MovingPictureFrames::MovingPictureFrames(MovingPicture video, bool loop, QSize scaled)
    : m_video(std::move(video)), m_loop(loop), m_size(scaled)
{
    if (m_size.isEmpty())
        m_size = QSize(m_video.width, m_video.height);
    // An estimate from the length, rounded to the nearest frame: 2.5 s at 25 a second is 62.5, so
    // 63. at() lowers it when the decoder ends sooner. It is at least 1, so there is a last frame
    // to hold.
    m_count = std::max<int64_t>(1, int64_t(std::floor(m_video.seconds * m_video.fps + 0.5)));
}

MovingPictureFrames::~MovingPictureFrames()
{
    if (m_decoder) {
        m_decoder->kill();
        m_decoder->waitForFinished();
    }
}

// A time before the start counts as 0. With 100 frames, index 130 is held on 99, or becomes 30
// with `loop`.
int64_t MovingPictureFrames::indexAt(double seconds, double fps, int64_t count, bool loop)
{
    constexpr double kSlack = 1e-6;  // a frame's start written in decimals lands a hair early
    // At 30 frames a second, 0.03333333 s comes to 0.9999999, which the slack lifts to frame 1
    // instead of 0.
    const double at = std::floor(std::max(0.0, seconds) * fps + kSlack);
    // The cap keeps the conversion within int64_t, where a larger double would be undefined; an
    // infinite time gives frame 0.
    const int64_t index = std::isfinite(at) ? int64_t(std::min(at, 9e15)) : 0;
    return loop ? index % std::max<int64_t>(1, count) : std::min(index, std::max<int64_t>(1, count) - 1);
}

// Replaces the decoder by one whose first frame is taken to be `index`. The frame shown last stays
// in m_shown until readNext succeeds.
bool MovingPictureFrames::startAt(int64_t index)
{
    if (m_decoder) {
        m_decoder->kill();
        m_decoder->waitForFinished();
    }
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) {
        m_error = "ffmpeg is needed to read the video " + m_video.path + " and was not found (install the ffmpeg package)";
        return false;
    }
    QStringList arguments = {"-nostdin", "-v", "error"};
    for (const std::string& limit : readingLimits())
        arguments.push_back(QString::fromStdString(limit));
    if (m_loop)
        arguments << "-stream_loop" << "-1";
    // Half a frame before the frame's start, so that it is the first the seek keeps.
    if (index > 0)
        arguments << "-ss" << QString::number((double(index) - 0.5) / m_video.fps, 'f', 6);
    // Passthrough neither repeats nor drops frames, so counting the frames read gives their index.
    // The scaled size and four bytes a pixel make each frame exactly the width × height × 4 bytes
    // that readNext waits for.
    arguments << "-i" << QString::fromStdString(mediaFileUrl(m_video.path)) << "-map" << "0:v:0" << "-an" << "-sn"
              << "-fps_mode" << "passthrough" << "-vf"
              << QStringLiteral("scale=%1:%2:flags=bicubic").arg(m_size.width()).arg(m_size.height()) << "-pix_fmt"
              << "bgr0" << "-f" << "rawvideo" << "pipe:1";
    m_decoder = std::make_unique<QProcess>();
    m_decoder->setReadChannel(QProcess::StandardOutput);
    m_decoder->start(ffmpeg, arguments);
    if (!m_decoder->waitForStarted()) {
        m_error = "cannot start ffmpeg to read the video " + m_video.path;
        return false;
    }
    m_next = index;
    m_readSinceStart = 0;
    return true;
}

// Reads one whole frame into m_shown and moves m_next on. When it gives false both are unchanged,
// whether the video ended, failed, stalled or was interrupted; endedCleanly tells these apart.
bool MovingPictureFrames::readNext()
{
    const qint64 bytes = qint64(m_size.width()) * m_size.height() * 4;
    QImage frame(m_size, QImage::Format_RGB32);
    if (frame.isNull()) {
        m_error = "not enough memory for a frame of the video " + m_video.path;
        return false;
    }
    qint64 got = 0;
    QElapsedTimer quiet;
    quiet.start();
    while (got < bytes) {
        // The pipe delivers a frame in pieces (1920 × 1080 is 8294400 bytes), so each read goes on
        // where the last one stopped.
        const qint64 read = m_decoder->read(reinterpret_cast<char*>(frame.bits()) + got, bytes - got);
        if (read > 0) {
            got += read;
            quiet.restart();
            continue;
        }
        // A decoder that has exited may have left bytes in the buffer, so its exit ends the loop
        // only once they are used up. The stall clock runs from the last bytes received, not from
        // the start of the frame.
        if (read < 0 || (m_decoder->state() == QProcess::NotRunning && m_decoder->bytesAvailable() == 0) ||
            quiet.elapsed() > kStalledMs || interrupted())
            break;
        m_decoder->waitForReadyRead(kWaitMs);
    }
    if (got < bytes)
        return false;
    // bgr0 leaves the fourth byte 0; an opaque picture's is 0xFF.
    for (int y = 0; y < frame.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(frame.scanLine(y));
        for (int x = 0; x < frame.width(); ++x)
            row[x] |= 0xFF000000u;
    }
    // at() hands out the address of m_shown, so a frame a caller still points to is replaced here.
    m_shown = std::move(frame);
    m_shownIndex = m_next++;
    ++m_readSinceStart;
    return true;
}

bool MovingPictureFrames::endedCleanly()
{
    if (!m_decoder)
        return false;
    // Killed without the wait below, which could hold up an interrupted run for 30 seconds.
    if (interrupted()) {
        m_decoder->kill();
        m_decoder->waitForFinished();
        m_error = "interrupted while reading the video " + m_video.path;
        return false;
    }
    // The output can close a little before the process exits, and the exit code is known only
    // afterwards. A decoder still running after this wait counts as failed.
    m_decoder->waitForFinished(int(kStalledMs));
    if (m_decoder->state() == QProcess::NotRunning && m_decoder->exitStatus() == QProcess::NormalExit &&
        m_decoder->exitCode() == 0)
        return true;
    const QString said = QString::fromLocal8Bit(m_decoder->readAllStandardError()).trimmed().section('\n', 0, 0);
    const QString words = said.contains(QStringLiteral("] ")) ? said.section(QStringLiteral("] "), 1) : said;
    m_error = "cannot read the video " + m_video.path + " any further" +
              (words.isEmpty() ? std::string(" (ffmpeg stopped)") : " (ffmpeg: " + words.toStdString() + ")");
    return false;
}

// With 990 frames and frame 1000 wanted, it starts at 999, 998, 996, 992 and 984; the last gives a
// frame, and reading on to 989 leaves m_next at 990, the count. Doubling the step keeps the starts
// few without decoding the whole video.
bool MovingPictureFrames::countFrames(int64_t wanted)
{
    for (int64_t back = 1;; back *= 2) {
        const int64_t from = std::max<int64_t>(0, wanted - back);
        if (!startAt(from))
            return false;
        if (readNext())
            break;
        // A clean end without a frame means that this start lay past the video's end, so the
        // search goes further back; any other end stops it.
        if (!endedCleanly())
            return false;
        if (from == 0) {
            m_error = "the video " + m_video.path + " holds no frame ffmpeg can read";
            return false;
        }
    }
    while (readNext()) {
    }
    if (!endedCleanly())
        return false;
    m_count = std::max<int64_t>(1, m_next);
    return true;
}

const QImage* MovingPictureFrames::at(double seconds)
{
    int64_t wanted = indexAt(seconds, m_video.fps, m_count, m_loop);
    // An export faster than the video asks for the same frame several times; it is answered
    // without touching the decoder.
    if (wanted == m_shownIndex)
        return &m_shown;
    // Read on where it is a little ahead; else from a new start.
    constexpr int64_t kReadOnFrames = 90;
    // With frame 10 shown, m_next is 11: frame 101 is 90 ahead and is read on to, while 102, or 9
    // behind it, needs a new start.
    if (!m_decoder || wanted < m_next || wanted - m_next > kReadOnFrames) {
        if (!startAt(wanted))
            return nullptr;
    }
    // Frames before the wanted one are decoded and passed over; once m_next has gone beyond
    // `wanted`, m_shown holds it.
    while (m_next <= wanted) {
        if (readNext())
            continue;
        if (!endedCleanly())
            return nullptr;
        // The video ends sooner than its length said (an audio track that runs on).
        if (m_readSinceStart > 0)
            m_count = m_next;
        else if (!countFrames(wanted))
            return nullptr;
        // The count has shrunk, so the index is worked out again: if 300 frames were expected and
        // 290 came, a wanted 295 becomes 289, the frame just read, and is returned without a new
        // start.
        wanted = indexAt(seconds, m_video.fps, m_count, m_loop);
        if (wanted == m_shownIndex)
            return &m_shown;
        if (!startAt(wanted))
            return nullptr;
    }
    return &m_shown;
}

} // namespace render
