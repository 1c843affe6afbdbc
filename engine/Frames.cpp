// The frame at a moment, for exports, the preview and the library alike.
#include "engine/Frames.h"

#include "engine/Composition.h"
#include "engine/Transparency.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

// Picks the frame that shows at a time and makes it: opaque straight from the composer, or
// transparent through a helper that draws with that composer, then faded where the moment is
// dimmed. The changed area handed back lives in whichever object made the frame, so use it before
// asking for the next one.
constexpr double kSlackSeconds = 0.0005;

} // namespace

size_t frameIndexAt(double seconds, double fps, size_t count)
{
    if (count == 0)
        return 0;
    // At 30 fps a host's 0.033 s gives 1.005, so frame 1; without the slack 0.99 would give frame
    // 0.
    const double at = std::floor((seconds + kSlackSeconds) * fps);
    return !(at > 0) ? 0 : std::min(count - 1, size_t(std::min(at, double(count))));
}

Frames::Frames(FrameComposer& composer, Alpha alpha, std::unique_ptr<FrameComposer> overWhite)
    : m_composer(composer), m_alpha(alpha), m_transparent(std::move(overWhite))
{
}

QImage Frames::backdrop()
{
    if (!transparent())
        return m_composer.background(kBlackRgb);
    QImage clear(m_composer.settings().width, m_composer.settings().height, QImage::Format_ARGB32);
    if (!clear.isNull())
        clear.fill(0);
    return clear;
}

Frames::Frame Frames::at(const scene::ExportFrame& moment)
{
    Frame frame;
    if (transparent()) {
        gfx::RowSpan rows;
        frame.image = m_transparent.compose(m_composer, moment, rows);
        frame.changed = &m_transparent.drawnArea();
    } else {
        frame.image = m_composer.compose(moment, kBlackRgb);
        frame.changed = &m_composer.changedArea();
    }
    if (!frame.image.isNull() && moment.brightness < 1) {
        frame.image = faded(frame.image, moment.brightness);
        m_whole = gfx::DrawnArea::whole(frame.image.width(), frame.image.height());
        frame.changed = &m_whole;
    }
    return frame;
}

} // namespace render
