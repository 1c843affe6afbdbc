// An export run: the renderer started as its own process with the scene and the export's
// settings, off the GUI thread by its nature, its progress read line by line; a cancel
// stops it, and the renderer then leaves nothing behind.
#pragma once

#include "export/VideoEncoding.h"

#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <memory>

namespace studio {

struct ExportSettings {
    QString out;  // a file, or a folder ending in / for a PNG sequence
    int width = 1920, height = 1080;
    double fps = 30;
    render::Quality quality = render::Quality::Good;
    bool transparent = false;  // no background (MOV and WebM keep the alpha)
    bool replace = false;      // the user agreed to replace what is there
    QString captions;          // a caption file (.srt or .vtt) written beside, or none
    int threads = 0;           // to work on at once; 0: one a core the renderer may use
    bool padToEven = false;    // an odd side a video cannot take gets its last column or row again
    QString gifDither;         // a GIF's: none, ordered or diffusion; empty: the renderer's own
};

class Exporter : public QObject {
    Q_OBJECT

public:
    explicit Exporter(QObject* parent = nullptr);
    ~Exporter() override;

    // The renderer beside this program (or where setRendererPath put it, for tests).
    static QString rendererPath();
    static void setRendererPath(const QString& path);

    // The renderer's arguments for `settings`, the scene being in `sceneFile`.
    static QStringList arguments(const QString& sceneFile, const ExportSettings& settings);

    // Starts the export of `options`; false with the reason when it cannot start.
    bool start(const scene::Scene& options, const QString& text, const ExportSettings& settings,
               QString& error);
    void cancel();
    bool isRunning() const;
    // The renderer's process id while it runs, 0 otherwise.
    qint64 processId() const { return m_process.processId(); }

signals:
    void progress(int done, int total, double secondsLeft);
    // The end: `ok`, or the reason it failed (the renderer's own where it gave one; empty
    // when the user cancelled).
    void finished(bool ok, const QString& reason);

private:
    void readErrors();

    QProcess m_process;
    std::unique_ptr<QTemporaryFile> m_scene;
    QElapsedTimer m_clock;
    QString m_target;  // the output's path, without a sequence's final '/'
    QString m_captions;  // beside it, when asked for: a scratch file of its own may be left too
    QString m_reason;
    QByteArray m_pending;
    bool m_cancelled = false;
};

} // namespace studio
