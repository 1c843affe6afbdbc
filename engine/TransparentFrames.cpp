// Transparent frames made again only where the text is.
#include "engine/TransparentFrames.h"

#include "engine/Transparency.h"
#include "gfx/WorkerGroup.h"

#include <algorithm>
#include <cstring>

namespace render {

QImage TransparentFrames::compose(FrameComposer& composer, const scene::ExportFrame& moment, gfx::RowSpan& drawn)
{
    if (!m_overWhite)
        m_overWhite = std::make_unique<FrameComposer>(composer.settings());
    const QImage overBlack = composer.compose(moment, kBlackRgb);
    const QImage overWhite = m_overWhite->compose(moment, kWhiteRgb);
    if (overBlack.isNull() || overWhite.isNull())
        return {};
    if (m_straight.size() != overBlack.size()) {
        m_straight = QImage(overBlack.size(), QImage::Format_ARGB32);
        m_straight.fill(0);
        m_drawn = gfx::DrawnArea(overBlack.width(), overBlack.height());
    }
    if (m_straight.isNull())
        return {};
    // Outside what each drew, each frame is its backdrop alone: clear.
    std::swap(m_drawn, m_drawnBefore);
    m_drawn.clear(overBlack.width(), overBlack.height());
    m_drawn.add(composer.changedArea());
    m_drawn.add(m_overWhite->changedArea());
    drawn = m_drawn.rows();
    // Row by row, what was drawn on last time but not now is clear again; bands of rows on
    // threads of their own.
    uchar* const bits = m_straight.bits();  // detached here, before the bands share it
    const qsizetype stride = m_straight.bytesPerLine();
    gfx::forRowBands(m_workers, drawn.united(m_drawnBefore.rows()), 1, [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y) {
            const gfx::ColumnSpan before = m_drawnBefore.columns(y), now = m_drawn.columns(y);
            auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
            for (const gfx::ColumnSpan part : before.without(now)) {
                if (!part.isEmpty())
                    std::fill(line + part.left, line + part.right, 0u);
            }
            if (!now.isEmpty())
                straightAlphaRow(reinterpret_cast<const QRgb*>(overBlack.constScanLine(y)),
                                 reinterpret_cast<const QRgb*>(overWhite.constScanLine(y)), line, now.left, now.right);
        }
    });
    return m_straight;
}

} // namespace render
