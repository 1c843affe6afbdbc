// The live preview: the opening drawn by the crawl element itself at the preview's size,
// playing in real time, with the time to scrub.
#pragma once

#include "render/Composition.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

namespace studio {

class Document;

class Preview : public QWidget {
    Q_OBJECT

public:
    explicit Preview(Document& document, QWidget* parent = nullptr);
    ~Preview() override;

    bool isPlaying() const { return m_playing; }
    double seconds() const { return m_seconds; }
    double totalSeconds() const;
    // Why the scene cannot be shown, or empty.
    const QString& problem() const { return m_problem; }
    // What is wrong but does not stop the preview (a sound that cannot be read), or empty.
    const QString& warning() const { return m_warning; }
    // The stage that draws the frames (none while the scene cannot be shown).
    render::Stage* stage() { return m_stage.get(); }
    // The frame last drawn, at the preview's own size.
    const QImage& frame() const { return m_frame; }

    // Makes the preview follow the document now instead of after its short pause.
    void rebuildNow();

    QSize sizeHint() const override { return {640, 360}; }

public slots:
    void setPlaying(bool playing);
    void togglePlaying() { setPlaying(!m_playing); }
    void seek(double seconds);

signals:
    void timeChanged(double seconds, double total);
    void playingChanged(bool playing);
    void warningChanged(const QString& warning);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void documentChanged(bool textChanged);
    void rebuild();
    void tick();
    void drawFrame();
    QSize frameSize() const;

    Document& m_document;
    std::unique_ptr<render::Stage> m_stage;
    render::Inputs m_inputs;
    std::vector<scene::ExportFrame> m_frames;
    double m_fps = 30;
    double m_seconds = 0;
    bool m_playing = true;
    bool m_restart = true;
    QString m_problem;
    QString m_warning;
    QString m_soundKey;  // the sound file last read, its size and time
    std::variant<render::SoundTrack, std::string> m_sound;
    QImage m_frame;
    QTimer m_rebuildTimer;  // a short pause after a change, so that typing stays smooth
    QTimer m_playTimer;
    QElapsedTimer m_clock;
    double m_clockStart = 0;
};

} // namespace studio
