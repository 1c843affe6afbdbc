// Transparent frames made again only where the text is.
#include "render/TransparentFrames.h"

#include "render/Transparency.h"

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
        m_straightRows = {};
    }
    if (m_straight.isNull())
        return {};
    // Outside what each drew, each frame is its backdrop alone: clear.
    drawn = composer.changedRows().united(m_overWhite->changedRows());
    straightAlphaRows(overBlack, overWhite, m_straight, drawn.top, drawn.bottom);
    // Rows drawn on last time but not now are clear again.
    const size_t rowBytes = size_t(m_straight.width()) * 4;
    for (const gfx::RowSpan rows : {gfx::RowSpan{m_straightRows.top, std::min(m_straightRows.bottom, drawn.top)},
                                    gfx::RowSpan{std::max(m_straightRows.top, drawn.bottom), m_straightRows.bottom}})
        for (int y = rows.top; y < rows.bottom; ++y)
            std::memset(m_straight.scanLine(y), 0, rowBytes);
    m_straightRows = drawn;
    return m_straight;
}

} // namespace render
