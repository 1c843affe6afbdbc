// Video output through ffmpeg: frames piped as raw pixels to a process started with an
// argument list (no shell, so no file name can change what runs), written to a temporary
// file beside the target and renamed when ffmpeg has finished well.
#include "render/FrameSink.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cmath>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace render {

namespace {

// A frame rate as ffmpeg takes it: the demo's 30 ms frames exactly as 100/3.
QString rateText(double fps)
{
    if (std::fabs(fps - 100.0 / 3.0) < 1e-9)
        return QStringLiteral("100/3");
    return QString::number(fps, 'g', 12);
}

class VideoSink : public FrameSink {
public:
    VideoSink(std::string path, std::string container, double fps)
        : m_path(std::move(path)), m_container(std::move(container)), m_fps(fps)
    {
    }
    ~VideoSink() override
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    bool open(int width, int height) override
    {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty())
            return fail("ffmpeg is needed to write ." + m_container + " and was not found (install the ffmpeg package)");
        const QFileInfo target(QString::fromStdString(m_path));
        m_scratch.setFileTemplate(target.absolutePath() + QStringLiteral("/.trelvin-render-XXXXXX.") +
                                  QString::fromStdString(m_container));
        if (!m_scratch.open())
            return fail("cannot write " + m_path + ": " + m_scratch.errorString().toStdString());
        m_scratch.close();
        QStringList arguments = {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                                 QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("rawvideo"),
                                 QStringLiteral("-pixel_format"), QStringLiteral("bgra"), QStringLiteral("-video_size"),
                                 QStringLiteral("%1x%2").arg(width).arg(height), QStringLiteral("-framerate"),
                                 rateText(m_fps), QStringLiteral("-i"),
                                 QStringLiteral("pipe:0"), QStringLiteral("-vf"),
                                 QStringLiteral("pad=ceil(iw/2)*2:ceil(ih/2)*2"), QStringLiteral("-pix_fmt"),
                                 QStringLiteral("yuv420p")};
        if (m_container == "webm")
            arguments << QStringLiteral("-c:v") << QStringLiteral("libvpx-vp9") << QStringLiteral("-b:v")
                      << QStringLiteral("0") << QStringLiteral("-crf") << QStringLiteral("32");
        else
            arguments << QStringLiteral("-c:v") << QStringLiteral("libx264") << QStringLiteral("-movflags")
                      << QStringLiteral("+faststart");
        arguments << QStringLiteral("-f") << QString::fromStdString(m_container == "webm" ? "webm" : "mp4")
                  << m_scratch.fileName();
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        // In a process group of its own, so that Ctrl+C at the terminal reaches only the
        // renderer, which then stops ffmpeg itself and leaves nothing behind.
        m_process.setChildProcessModifier([] { ::setpgid(0, 0); });
        m_process.start(ffmpeg, arguments);
        if (!m_process.waitForStarted())
            return fail("cannot start ffmpeg: " + m_process.errorString().toStdString());
        return true;
    }

    bool write(const QImage& frame) override
    {
        const auto bytes = qint64(frame.sizeInBytes());
        if (m_process.write(reinterpret_cast<const char*>(frame.constBits()), bytes) != bytes)
            return ffmpegFailed();
        while (m_process.bytesToWrite() > 0) {
            if (!m_process.waitForBytesWritten(-1))
                return ffmpegFailed();
        }
        return true;
    }

    bool finish() override
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished(-1);
        if (m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() != 0)
            return ffmpegFailed();
        // The scratch file was made private; the video gets the usual permissions.
        const mode_t mask = umask(0);
        umask(mask);
        chmod(m_scratch.fileName().toLocal8Bit().constData(), 0666 & ~mask);
        if (std::rename(m_scratch.fileName().toLocal8Bit().constData(), m_path.c_str()) != 0)
            return fail("cannot write " + m_path);
        m_scratch.setAutoRemove(false);
        return true;
    }

private:
    bool ffmpegFailed()
    {
        const QString said = QString::fromLocal8Bit(m_process.readAllStandardError()).trimmed().section('\n', 0, 0);
        return fail("ffmpeg could not write " + m_path + (said.isEmpty() ? "" : ": " + said.toStdString()));
    }

    std::string m_path;
    std::string m_container;
    double m_fps;
    QTemporaryFile m_scratch;
    QProcess m_process;
};

} // namespace

std::unique_ptr<FrameSink> makeVideoSink(const std::string& path, const std::string& container, double fps)
{
    return std::make_unique<VideoSink>(path, container, fps);
}

} // namespace render
