// A transparent export's frames: each drawn over black and over white, the two giving its
// transparency (see Transparency.h). The composer given draws over black; a second one of
// the same settings, kept here, draws over white, so that each puts back only what it
// drew the frame before.
#pragma once

#include "gfx/DrawnArea.h"
#include "gfx/WorkerGroup.h"
#include "engine/FrameComposer.h"

#include <QImage>

#include <memory>

namespace render {

class TransparentFrames {
public:
    // `overWhite`: the second composer, made where its fonts may be made (or here, on
    // first use, on the thread that draws).
    explicit TransparentFrames(std::unique_ptr<FrameComposer> overWhite = {}) : m_overWhite(std::move(overWhite)) {}

    // The frame at `moment`, straight alpha, and in `drawn` the rows drawn on over either
    // backdrop; everything else is clear. The images are kept from frame to frame, so only
    // what was drawn on, now or the frame before, is made again. A null image when there
    // is no memory for it.
    QImage compose(FrameComposer& composer, const scene::ExportFrame& moment, gfx::RowSpan& drawn);
    // What the last frame has drawn on, row by row: the rest is clear.
    const gfx::DrawnArea& drawnArea() const { return m_drawn; }

private:
    std::unique_ptr<FrameComposer> m_overWhite;
    QImage m_straight;
    gfx::DrawnArea m_drawn, m_drawnBefore;  // where m_straight is not clear, now and the frame before
    gfx::WorkerGroup m_workers;
};

} // namespace render
