// The live preview: the opening drawn by the renderer's own composer at the preview's
// size, playing in real time, with the time to scrub. What a change sets in motion (the
// files read, the text laid out, the pass planned) is done on a thread of its own, so
// that a long text never stops the window.
#pragma once

#include "engine/Composition.h"
#include "engine/Frames.h"
#include "studio/PreviewSound.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>
#include <mutex>
#include <optional>
#include <thread>

namespace studio {

class Document;

class Preview : public QWidget {
    Q_OBJECT

public:
    explicit Preview(Document& document, QWidget* parent = nullptr);
    ~Preview() override;

    bool isPlaying() const { return m_playing; }
    double seconds() const { return m_seconds; }
    // The frame shown, counted from 0.
    int64_t frameIndex() const;
    double totalSeconds() const;
    // Why the scene cannot be shown, or empty.
    const QString& problem() const { return m_problem; }
    // What is wrong but does not stop the preview (a sound that cannot be read, characters
    // that no font has), in words for the window, or empty.
    const QString& warning() const { return m_warning; }
    // What the renderer said of the scene, each with the setting it concerns: "text",
    // "font", "picture", "intro", "title", "opening" or "sound". The problem that stops
    // the preview is among them where it comes from one of the scene's files.
    struct Note {
        QString concern, text;
    };
    const std::vector<Note>& notes() const { return m_notes; }
    // The composer that draws the frames (none while the scene cannot be shown).
    render::FrameComposer* composer() { return m_composer.get(); }
    // Whether a change is still being prepared on the preview's thread.
    bool isPreparing() const { return m_worker.joinable(); }
    // The speed the pass moves at (the one chosen so that it fills a duration, where one
    // is set), and the sound's length where there is one that can be read.
    double speedUsed() const { return m_speedUsed; }
    std::optional<double> soundSeconds() const;
    // How loud the sound is every kPeakSeconds of its length (0 to 255), and where it
    // starts on the timeline; none without a sound that can be read.
    static constexpr double kPeakSeconds = 0.01;
    const std::vector<uint8_t>* soundPeaks() const { return m_peaks.get(); }
    double soundOffset() const;
    // The scene's sound, played along.
    PreviewSound& sound() { return m_player; }
    // The time the timeline's clock is at now (between two frames, too).
    double clockSeconds() const;
    // The frame last drawn, at the preview's own size.
    const QImage& frame() const { return m_frame; }

    // Makes the preview follow the document now instead of after its short pause, and
    // waits until it does.
    void rebuildNow();

    QSize sizeHint() const override { return {640, 360}; }

    // Outlines of the title-safe area (90% of the frame each way, where the text, the
    // intro and the title are kept) and the action-safe area (93%) over the frame.
    bool showsSafeAreas() const { return m_safeAreas; }
    // Where the frame is shown in the widget.
    QRectF frameRect() const;

public slots:
    void setShowsSafeAreas(bool shown);

    void setPlaying(bool playing);
    void togglePlaying() { setPlaying(!m_playing); }
    void seek(double seconds);
    // Pauses and moves `count` frames on (back, when negative), within the opening.
    void stepFrames(int count);

signals:
    void timeChanged(double seconds, double total);
    void playingChanged(bool playing);
    void warningChanged(const QString& warning);
    // A new preparation was taken up: the speed used and the sound's length may differ.
    void prepared();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The focus mark comes and goes.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // What one preparation makes of a copy of the scene.
    struct Build {
        uint64_t generation = 0;
        uint64_t textChanges = 0;  // the document's text changes it shows
        std::unique_ptr<render::FrameComposer> composer;
        std::unique_ptr<render::FrameComposer> overWhite;  // for transparent frames: made beside the window too
        std::vector<scene::ExportFrame> frames;
        double fps = 30;
        double speedPct = 0;
        bool transparent = false;
        QString problem, warning;
        std::vector<Note> notes;
        // The sound file last read (its path, size and time) and what it gave.
        QString soundKey;
        std::variant<render::SoundTrack, std::string> sound;
        std::shared_ptr<const std::vector<uint8_t>> peaks;
        // The sound decoded for playing, and how much of it was asked for.
        std::shared_ptr<const std::vector<int16_t>> samples;
        double samplesAsked = 0;
    };
    static Build prepare(scene::Scene o, Build build);
    static Build prepareSafely(scene::Scene scene, Build build, QThread* drawingThread);
    Build nextBuild(scene::Scene& scene);

    void documentChanged(bool textChanged);
    void rebuild();
    void finishWorker();
    void adopt(Build build);
    void tick();
    void drawFrame();
    QSize frameSize() const;

    Document& m_document;
    std::unique_ptr<render::FrameComposer> m_composer;
    std::unique_ptr<render::Frames> m_shown;  // the frames m_composer draws, as exports make them: gone before it
    std::vector<scene::ExportFrame> m_frames;
    double m_fps = 30;
    double m_speedUsed = 0;
    bool m_transparent = false;
    double m_seconds = 0;
    bool m_playing = true;
    bool m_safeAreas = false;
    uint64_t m_textChanges = 1, m_textChangesShown = 0;  // the first preview starts the pass
    QString m_problem;
    QString m_warning;
    std::vector<Note> m_notes;
    QString m_soundKey;
    std::variant<render::SoundTrack, std::string> m_sound;
    std::shared_ptr<const std::vector<uint8_t>> m_peaks;
    std::shared_ptr<const std::vector<int16_t>> m_samples;
    double m_samplesAsked = 0;
    PreviewSound m_player;
    QImage m_frame;
    // The preparation under way, what it made once done, and whether the scene changed
    // meanwhile (another follows then).
    std::thread m_worker;
    std::mutex m_doneMutex;
    std::optional<Build> m_done;
    uint64_t m_generation = 0;
    bool m_changedMeanwhile = false;
    QTimer m_rebuildTimer;  // a short pause after a change, so that typing stays smooth
    QTimer m_playTimer;
    QElapsedTimer m_clock;
    double m_clockStart = 0;
};

} // namespace studio
