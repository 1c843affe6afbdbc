// The sound's loudness drawn along the timeline, under its slider: where the music swells,
// where it is quiet, where it starts and ends, and where the preview is.
#pragma once

#include <QWidget>

namespace studio {

class Preview;

class Waveform : public QWidget {
    Q_OBJECT

public:
    explicit Waveform(Preview& preview, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {400, 36}; }

    // Shows itself while the preview has a sound's loudness to draw, and draws it anew.
    void follow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Preview& m_preview;
};

} // namespace studio
