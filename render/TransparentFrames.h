// A transparent export's frames: each drawn by the composer over black and over white,
// the two giving its transparency (see Transparency.h).
#pragma once

#include "gfx/Geometry.h"
#include "render/FrameComposer.h"

#include <QImage>

namespace render {

class TransparentFrames {
public:
    // The frame at `moment`, straight alpha, and in `drawn` the rows drawn on over either
    // backdrop; every other row is clear. The images are kept from frame to frame, so only
    // those rows are made again. A null image when there is no memory for it.
    QImage compose(FrameComposer& composer, const scene::ExportFrame& moment, gfx::RowSpan& drawn);

private:
    QImage m_overBlack, m_straight;
    gfx::RowSpan m_straightRows;  // the rows of m_straight that are not clear
};

} // namespace render
