// Media files read through ffmpeg and ffprobe.
#include "io/MediaInput.h"
#include "io/Interrupt.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QString>

namespace render {

std::string mediaFileUrl(const std::string& path)
{
    // A relative name is resolved against the current folder: clip.mp4 in /home/u becomes
    // file:/home/u/clip.mp4.
    return "file:" + QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
}

std::vector<std::string> mediaReadingLimits(const std::string& formats)
{
    return {"-protocol_whitelist", "file", "-format_whitelist", formats};
}

ProbeAnswer runProbe(const QString& ffprobe, const QStringList& arguments, int mostMs)
{
    ProbeAnswer answer;
    QProcess probe;
    probe.start(ffprobe, arguments);
    // processId() is 0 when the program did not start, which setHelperToEnd takes for no helper.
    setHelperToEnd(pid_t(probe.processId()));
    QElapsedTimer clock;
    clock.start();
    constexpr int kWaitMs = 100;
    // waitForFinished() gives false both when its 100 ms run out and when nothing is running, so
    // the state is tested too; without it a failed start would be waited on until mostMs.
    while (!probe.waitForFinished(kWaitMs) && probe.state() != QProcess::NotRunning && !interrupted() &&
           clock.elapsed() < mostMs) {
    }
    // Once the program has ended its pid may pass to another process, which an interruption must
    // not kill.
    setHelperToEnd(0);
    if (probe.state() != QProcess::NotRunning) {
        probe.kill();
        probe.waitForFinished();
        // An interruption goes before a time-out, so one of the two flags is set and not both.
        answer.interrupted = interrupted();
        answer.timedOut = !answer.interrupted;
        return answer;
    }
    const QString said = QString::fromLocal8Bit(probe.readAllStandardError()).trimmed().section('\n', 0, 0);
    answer.refusedFormat = said.contains(QStringLiteral("not on whitelist"));
    // "[mov @ 0x55d0] moov atom not found" is cut to "moov atom not found"; a line without "] " is
    // kept whole.
    answer.said = said.contains(QStringLiteral("] ")) ? said.section(QStringLiteral("] "), 1) : said;
    answer.ran = probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
    answer.output = QString::fromLocal8Bit(probe.readAllStandardOutput());
    return answer;
}

} // namespace render
