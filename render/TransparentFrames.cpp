// Transparent frames made again only where the text is.
#include "render/TransparentFrames.h"

#include "render/Transparency.h"

#include <algorithm>
#include <cstring>

namespace render {

QImage TransparentFrames::compose(FrameComposer& composer, const scene::ExportFrame& moment, gfx::RowSpan& drawn)
{
    const QImage overBlack = composer.compose(moment, kBlackRgb);
    const gfx::RowSpan blackRows = composer.changedRows();
    if (!overBlack.isNull() && (m_overBlack.size() != overBlack.size() || m_overBlack.format() != overBlack.format())) {
        m_overBlack = QImage(overBlack.size(), overBlack.format());
        m_straight = QImage(overBlack.size(), QImage::Format_ARGB32);
        m_straight.fill(0);
        m_straightRows = {};
    }
    if (overBlack.isNull() || m_overBlack.isNull() || m_straight.isNull())
        return {};
    const size_t rowBytes = size_t(overBlack.width()) * 4;
    // The composer draws over white into the same image: the rows over black are kept first.
    for (int y = blackRows.top; y < blackRows.bottom; ++y)
        std::memcpy(m_overBlack.scanLine(y), overBlack.constScanLine(y), rowBytes);
    const QImage overWhite = composer.compose(moment, kWhiteRgb);
    if (overWhite.isNull())
        return {};
    drawn = blackRows.united(composer.changedRows());
    // Rows drawn over white alone are plain black over black.
    for (const gfx::RowSpan rows : {gfx::RowSpan{drawn.top, std::min(drawn.bottom, blackRows.top)},
                                    gfx::RowSpan{std::max(drawn.top, blackRows.bottom), drawn.bottom}})
        for (int y = rows.top; y < rows.bottom; ++y) {
            auto* line = reinterpret_cast<QRgb*>(m_overBlack.scanLine(y));
            std::fill(line, line + m_overBlack.width(), kBlackRgb | 0xFF000000u);
        }
    straightAlphaRows(m_overBlack, overWhite, m_straight, drawn.top, drawn.bottom);
    // Rows drawn on last time but not now are clear again.
    for (const gfx::RowSpan rows : {gfx::RowSpan{m_straightRows.top, std::min(m_straightRows.bottom, drawn.top)},
                                    gfx::RowSpan{std::max(m_straightRows.top, drawn.bottom), m_straightRows.bottom}})
        for (int y = rows.top; y < rows.bottom; ++y)
            std::memset(m_straight.scanLine(y), 0, rowBytes);
    m_straightRows = drawn;
    return m_straight;
}

} // namespace render
