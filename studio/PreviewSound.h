// The scene's sound, played beside the preview through the desktop's sound output. It
// follows the timeline (play, pause, a seek, a scrub, the round from the start again) at
// the sound's offset, and the sound output's own clock is the one the timeline keeps to.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QAudioSink;

namespace studio {

// How loud the preview's sound is along the timeline, as an export makes it: its gain,
// faded in from where it starts and out over the picture's fade (linear ramps, as
// ffmpeg's are).
struct SoundShape {
    double gain = 1;
    double fadeInStart = 0, fadeInSeconds = 0;  // on the timeline
    double fadeOutStart = 0, fadeOutSeconds = 0;
    bool plain() const { return gain == 1 && fadeInSeconds <= 0 && fadeOutSeconds <= 0; }
    double at(double seconds) const;
    bool operator==(const SoundShape&) const = default;
};

class PreviewSound : public QObject {
    Q_OBJECT

public:
    // The sound is played as 16-bit stereo at this rate.
    static constexpr int kRate = 48000;
    static constexpr int kChannels = 2;

    explicit PreviewSound(QObject* parent = nullptr);
    ~PreviewSound() override;

    using Shape = SoundShape;

    // The sound to play, decoded (kRate, kChannels; none: null), from `offsetSeconds` on
    // the timeline (negative: its start is cut), shaped by `shape`.
    void setTrack(std::shared_ptr<const std::vector<int16_t>> samples, double offsetSeconds, Shape shape = {});
    bool hasTrack() const { return m_samples != nullptr; }
    const Shape& shape() const { return m_shape; }
    // Whether the desktop has a sound output to play it on.
    static bool outputAvailable();

    // The timeline is playing or not, at `seconds`: after a play, a pause, a seek or a
    // round from the start.
    void follow(bool playing, double seconds);

    // Where the timeline is by the sound output's position (what the sound server reports
    // as played out), while it plays (not before the output has started, nor when paused
    // or silent for want of an output).
    std::optional<double> timelineSeconds() const;
    // Whether the sound has been asked to start but is not heard yet: the timeline waits
    // for it (up to a second and a half), so that picture and sound start together.
    bool isStarting() const;
    // Whether the output has stopped moving on while it should play (a device taken
    // away, a server that went quiet): following the timeline again starts it afresh.
    bool isStalled() const;

signals:
    // Said once: why the preview is silent (no sound output on this desktop).
    void silent(const QString& why);

private:
    class Source;
    void stop();

    std::shared_ptr<const std::vector<int16_t>> m_samples;
    double m_offset = 0;
    Shape m_shape;
    std::unique_ptr<Source> m_source;
    std::unique_ptr<QAudioSink> m_sink;
    double m_startedAt = 0;  // where on the timeline the output started
    QElapsedTimer m_sinceStart;
    mutable qint64 m_lastHeard = -1;  // the output's clock (µs) when last asked
    mutable QElapsedTimer m_sinceMoved;
    bool m_saidSilent = false;
    bool m_gaveUp = false;  // the output never played this sound: silent until another
};

} // namespace studio
