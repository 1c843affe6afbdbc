// Running the renderer for an export.
#include "studio/Exporter.h"

#include "io/SafeFile.h"
#include "scene/SceneFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace studio {

namespace {

// What the renderer exits with when a signal asked it to stop.
constexpr int kInterruptedExit = 130;

} // namespace

// The constructor wires the process once for each later run. QProcess reports the end in two ways:
// finished for a renderer that ran, errorOccurred with FailedToStart for one that did not, so both
// handlers drop the scene file and emit this class's finished.
Exporter::Exporter(QObject* parent) : QObject(parent)
{
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    connect(&m_process, &QProcess::readyReadStandardError, this, &Exporter::readErrors);
    connect(&m_process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        // Drains what is still buffered first, because m_reason, used below, comes from those last
        // lines.
        readErrors();
        m_scene.reset();
        // A renderer that exited 0 finished its output, even when a cancel came too late
        // to stop it.
        const bool ok = status == QProcess::NormalExit && code == 0;
        // A cancelled run ends with an empty reason, and with ok still true if the renderer got to
        // exit code 0 first.
        if (m_cancelled || ok) {
            emit finished(ok, QString());
            return;
        }
        // Stopped by someone else: killed outright (its scratch files are left, and go
        // now that it is gone), or interrupted politely (it removed them itself).
        if (status == QProcess::CrashExit) {
            bool cleaned = render::removeDeadLeftovers(m_target.toStdString()) > 0;
            // The removal stands before "|| cleaned" so that it runs even when the output's own
            // leftovers were already removed; the other order would skip it.
            if (!m_captions.isEmpty())
                cleaned = render::removeDeadLeftovers(m_captions.toStdString()) > 0 || cleaned;
            emit finished(false, cleaned ? tr("The renderer stopped unexpectedly; what it had begun was removed.")
                                         : tr("The renderer stopped unexpectedly."));
        } else if (code == kInterruptedExit) {
            emit finished(false, tr("The renderer was stopped from outside; nothing was written."));
        } else {
            emit finished(false, m_reason.isEmpty() ? tr("The renderer failed (exit code %1).").arg(code) : m_reason);
        }
    });
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Other process errors, a crash among them, are left to the finished handler, which would
        // otherwise report the same run a second time.
        if (error == QProcess::FailedToStart) {
            m_scene.reset();
            emit finished(false, tr("The renderer could not be started: %1").arg(m_process.errorString()));
        }
    });
}

Exporter::~Exporter()
{
    // Asks the renderer to stop and gives it up to ten seconds to remove its scratch files;
    // QProcess kills a process still running when it is destroyed.
    cancel();
    m_process.waitForFinished(10000);
}

namespace {

// A function-local static is built at its first use, so the override works however early it is
// set. Empty means the renderer beside this program.
QString& rendererOverride()
{
    static QString path;
    return path;
}

} // namespace

QString Exporter::rendererPath()
{
    if (!rendererOverride().isEmpty())
        return rendererOverride();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("trelvin-render"));
}

void Exporter::setRendererPath(const QString& path)
{
    rendererOverride() = path;
}

QStringList Exporter::arguments(const QString& sceneFile, const ExportSettings& s)
{
    QStringList arguments{QStringLiteral("--scene"), sceneFile,
                          QStringLiteral("--size"), QStringLiteral("%1x%2").arg(s.width).arg(s.height),
                          QStringLiteral("--fps"), QString::number(s.fps, 'g', 10),
                          QStringLiteral("--quality"),
                          s.quality == render::Quality::Draft  ? QStringLiteral("draft")
                          : s.quality == render::Quality::Best ? QStringLiteral("best")
                                                               : QStringLiteral("good"),
                          QStringLiteral("--progress")};
    if (s.transparent)
        arguments << QStringLiteral("--picture") << QStringLiteral("none");
    // Zero leaves the flag out, and the renderer picks the number itself.
    if (s.threads > 0)
        arguments << QStringLiteral("--threads") << QString::number(s.threads);
    if (s.padToEven)
        arguments << QStringLiteral("--pad-to-even");
    // The dithering goes along just for a .gif output in any letter case, so a choice left over
    // from another format does no harm.
    if (!s.gifDither.isEmpty() && s.out.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive))
        arguments << QStringLiteral("--gif-dither") << s.gifDither;
    if (s.replace)
        arguments << QStringLiteral("--force");
    // Names go after "=", so that one starting with a dash stays a name.
    if (!s.captions.isEmpty())
        arguments << QStringLiteral("--subtitles=") + s.captions;
    arguments << QStringLiteral("--out=") + s.out;
    return arguments;
}

// True means the launch was asked for; a renderer that then fails to start is reported through
// finished, not through `error`.
bool Exporter::start(const scene::Scene& options, const QString& text, const ExportSettings& settings,
                     QString& error)
{
    if (isRunning()) {
        error = tr("An export is already running.");
        return false;
    }
    const QString renderer = rendererPath();
    if (!QFileInfo(renderer).isExecutable()) {
        error = tr("The renderer is missing: %1").arg(renderer);
        return false;
    }
    m_scene = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("trelvin-export-XXXXXX.json")));
    const std::string json = render::sceneJson(options, text.toStdString());
    // The renderer reads this file by name from another process, so the buffered bytes must be
    // flushed before it starts. A short write counts as a failure.
    if (!m_scene->open() || m_scene->write(json.data(), qint64(json.size())) != qint64(json.size()) ||
        !m_scene->flush()) {
        error = tr("Cannot write the scene for the export: %1").arg(m_scene->errorString());
        m_scene.reset();
        return false;
    }
    m_target = settings.out;
    m_captions = settings.captions;
    // "frames/" becomes "frames", and "frames//" does too; a lone "/" is kept.
    while (m_target.size() > 1 && m_target.endsWith(QLatin1Char('/')))
        m_target.chop(1);
    // State of the previous run is cleared before the launch, or an old reason or cancel would
    // colour this run's result.
    m_reason.clear();
    m_pending.clear();
    m_cancelled = false;
    m_clock.start();
    m_process.start(renderer, arguments(m_scene->fileName(), settings));
    return true;
}

void Exporter::cancel()
{
    if (!isRunning())
        return;
    // Set before the signal goes out, so that the finished handler can tell the user's cancel from
    // a stop by someone else.
    m_cancelled = true;
    m_process.terminate();  // the renderer stops and removes what it began
}

bool Exporter::isRunning() const
{
    return m_process.state() != QProcess::NotRunning;
}

void Exporter::readErrors()
{
    // Output arrives in arbitrary pieces. Bytes wait here until their newline comes, which also
    // keeps a UTF-8 character split between two reads whole.
    m_pending += m_process.readAllStandardError();
    for (qsizetype end; (end = m_pending.indexOf('\n')) >= 0;) {
        const QString line = QString::fromUtf8(m_pending.left(end));
        m_pending.remove(0, end + 1);
        const QStringList words = line.split(QLatin1Char(' '));
        if (words.size() == 3 && words[0] == QLatin1String("progress")) {
            const int done = words[1].toInt(), total = words[2].toInt();
            const double elapsed = double(m_clock.elapsed()) / 1000;
            // The time left assumes an even pace: 30 of 120 frames after 10 s gives 10 * 90 / 30 =
            // 30 s. Before the first frame it is -1, for not known.
            const double left = done > 0 ? elapsed * (total - done) / done : -1;
            emit progress(done, total, left);
        } else if (line.startsWith(QLatin1String("trelvin-render: "))) {
            // Cuts the 16 characters of the prefix; a later message replaces an earlier one, so
            // the last one becomes the reason.
            m_reason = line.mid(16);
        }
    }
}

} // namespace studio
