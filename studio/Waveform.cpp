// The waveform under the timeline.
#include "studio/Waveform.h"

#include "studio/Preview.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace studio {

// Draws a sound's loudness as vertical bars on the preview's time scale, with a line at the
// current position. It keeps no copy of the peaks: follow() and paintEvent() both ask the preview
// afresh. The widget starts hidden and appears through follow() once there are peaks.
Waveform::Waveform(Preview& preview, QWidget* parent) : QWidget(parent), m_preview(preview)
{
    setObjectName("waveform");
    setMinimumHeight(24);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setToolTip(tr("The sound's loudness along the opening"));
    hide();
}

void Waveform::follow()
{
    const std::vector<uint8_t>* peaks = m_preview.soundPeaks();
    setVisible(peaks != nullptr && !peaks->empty());
    update();
}

void Waveform::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const std::vector<uint8_t>* peaks = m_preview.soundPeaks();
    const double total = m_preview.totalSeconds();
    if (peaks == nullptr || peaks->empty() || total <= 0 || width() < 2)
        return;
    // Each column shows the loudest moment of the time it covers, up and down from the middle.
    const double secondsPerColumn = total / width(), offset = m_preview.soundOffset();
    const int middle = height() / 2;
    painter.setPen(palette().color(QPalette::Highlight));
    for (int x = 0; x < width(); ++x) {
        // Times here count from the sound's start. With 60 seconds over 400 columns and an offset
        // of 3, column 20 begins at 20 * 0.15 - 3 = 0.
        const double from = x * secondsPerColumn - offset, to = from + secondsPerColumn;
        const auto first = std::max<qint64>(0, qint64(std::floor(from / Preview::kPeakSeconds)));
        const auto last = std::min<qint64>(qint64(peaks->size()), qint64(std::ceil(to / Preview::kPeakSeconds)));
        // Stays -1 when no peak falls in the column, which keeps that apart from a silent peak of
        // 0.
        int loudest = -1;
        for (qint64 i = first; i < last; ++i)
            loudest = std::max(loudest, int((*peaks)[size_t(i)]));
        if (loudest < 0)
            continue;  // before the sound starts or after it ends
        // At height 36 the middle is 18, so 255 reaches 17 pixels, 128 reaches 8, and silence
        // still gets 1.
        const int reach = std::max(1, loudest * (middle - 1) / 255);
        painter.drawLine(x, middle - reach, x, middle + reach);
    }
    // Where the preview is.
    painter.setPen(palette().color(QPalette::Text));
    const int at = int(std::lround(m_preview.seconds() / total * (width() - 1)));
    painter.drawLine(at, 0, at, height() - 1);
}

} // namespace studio
