// The frame composer: the backdrop, the crawl's lines, and the opening's parts over them.
#include "render/FrameComposer.h"

#include <QString>

#include <cstdio>

namespace render {

namespace {

// The opening's parts are laid out by the crawl's rules.
ComposerSettings withPartsLaidOutAlike(ComposerSettings settings)
{
    // `settings` is this function's own copy, so the pointers change that copy's parts and leave
    // the caller's argument alone. The three fonts' own `shaped` values are overwritten whatever
    // they were.
    for (scene::PartFont* part : {&settings.intro.font, &settings.title.font, &settings.headings.font})
        part->shaped = settings.shaped;
    return settings;
}

} // namespace

// `m_opening` is built from `m_settings`, not from the argument, which has been moved from by
// then. So `m_settings` has to be declared ahead of it, as members are initialised in declaration
// order.
FrameComposer::FrameComposer(ComposerSettings settings, crawl::FontUse fonts)
    : m_settings(withPartsLaidOutAlike(std::move(settings))),
      m_fontUse(fonts),
      m_lines(fonts),
      m_opening(m_settings.intro, m_settings.title, m_settings.headings, m_settings.width, m_settings.height)
{
    m_font.family = m_settings.family;
    // The em size is handed over as a negative height: 40 becomes -40.
    m_font.heightPx = -m_settings.fontEmPx;
    m_font.bold = true;
    m_font.shaped = m_settings.shaped;
    m_frame.setSize(m_settings.width, m_settings.height);
    if (m_settings.picture) {
        m_picture = std::make_unique<gfx::Bitmap>(1, 1);
        m_picture->adopt(*m_settings.picture);
    }
    // An unready composer keeps its measurements at their initial values. It can still compose an
    // intro frame, which uses none of them, while draw() gives a null image.
    if (!ready())
        return;
    // This needs `m_font` filled in. The steps below build on each other: the headings' offset is
    // worked out from the line height just measured.
    const crawl::CrawlGeometry start = textGeometryAt(0);
    m_lineHeight = start.lineHeight;
    // Text without lines has no first line to ask, so its block width is 0.
    m_blockWidth = start.lines.empty() ? 0 : start.lines.front().source.width;
    m_textDelayPct = scene::headingsOffsetPct(m_opening.headings(), m_lineHeight, m_settings.height);
    scene::crawlHorizon(start, m_settings.height, m_horizonX, m_horizonY);
}

// Lets go of the fonts loaded for this composer alone before another thread takes it over. From
// here on font() resolves the shared font.
void FrameComposer::handOverTo(QThread* thread)
{
    m_lines.releaseOwnFonts();
    m_fontUse = crawl::FontUse::Shared;
    m_opening.moveToThread(thread);
}

crawl::LineSettings FrameComposer::lineSettings() const
{
    return {kit::TextEncoding::Utf8, m_settings.align, m_settings.minFilledHeightPx, m_settings.horizonFade};
}

double FrameComposer::introSeconds() const
{
    return m_opening.hasIntro() ? m_opening.intro().totalSeconds() : 0;
}

// The returned function holds `this`, so the composer must outlive it and stay where it is. A
// negative text position, say -7, counts as filled: geometryAt() has no lines to report then, and
// the pass could otherwise end before the text has begun.
scene::FilledAt FrameComposer::filledAt()
{
    return [this](float position) { return textPosition(position) < 0 || geometryAt(position).result; };
}

crawl::CrawlGeometry FrameComposer::textGeometryAt(float textPositionPct)
{
    return m_lines.geometry(m_font, frameRect(), m_settings.text, lineSettings(), float(m_settings.angleDeg),
                            textPositionPct, crawl::LineExtent::UntilSettled);
}

crawl::CrawlGeometry FrameComposer::geometryAt(float position)
{
    const float text = textPosition(position);
    return text < 0 ? crawl::CrawlGeometry{} : textGeometryAt(text);
}

// Takes the text's own position, as textGeometryAt() does, not the crawl's. It differs from that
// method only in asking for all lines.
crawl::CrawlGeometry FrameComposer::fullGeometryAt(float textPositionPct)
{
    return m_lines.geometry(m_font, frameRect(), m_settings.text, lineSettings(), float(m_settings.angleDeg),
                            textPositionPct, crawl::LineExtent::All);
}

// The crawl's font as this composer's lines draw with it: the shared one, or a copy of its
// own for a composer made on another thread.
std::shared_ptr<const gfx::Font> FrameComposer::font() const
{
    return m_fontUse == crawl::FontUse::Own ? gfx::Font::load(m_font) : gfx::Font::resolve(m_font);
}

gfx::SizeF FrameComposer::measuredBlock()
{
    return font()->measureBlock(kit::decodeText(m_settings.text, kit::TextEncoding::Utf8));
}

std::u32string FrameComposer::missingCharacters()
{
    // Newlines keep the parts apart in the joined string. The characters of every part are looked
    // up in the crawl's font(), whatever font the part itself names.
    std::string all = m_settings.text + "\n" + m_settings.intro.text + "\n" + m_settings.title.text;
    for (const std::string& line : m_settings.headings.lines)
        all += "\n" + line;
    return font()->missingCharacters(kit::decodeText(all, kit::TextEncoding::Utf8));
}

// Names at most `kNamed` characters and counts the rest: 13 missing give ten names and " and 3
// more". An empty `missing` still yields a sentence, about 0 characters, so callers test for that
// first.
std::string missingCharactersNote(const std::u32string& missing, const std::string& textName, bool shaped, bool drawn)
{
    constexpr size_t kNamed = 10;
    std::string named;
    for (size_t i = 0; i < missing.size() && i < kNamed; ++i) {
        // Room for "U+", up to eight hex digits and the closing zero. 0x416 is padded to U+0416,
        // while 0x1F600 takes five digits.
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", unsigned(missing[i]));
        // The character itself where it can be seen; its code point always.
        const bool visible = QChar::isPrint(missing[i]) && QChar::category(missing[i]) != QChar::Mark_NonSpacing;
        if (i > 0)
            named += ", ";
        // A combining mark such as U+0301 would settle on the opening quote, so it goes by its
        // code alone.
        if (visible)
            named.append("'").append(QString::fromUcs4(&missing[i], 1).toStdString()).append("' ");
        named += code;
    }
    if (missing.size() > kNamed)
        named += " and " + std::to_string(missing.size() - kNamed) + " more";
    const std::string count =
        std::to_string(missing.size()) + (missing.size() == 1 ? " character" : " characters") + " of the text";
    const std::string boxes = drawn ? ", drawn as empty boxes: " : ": ";
    if (!shaped)
        return "the face has no glyph for " + count + boxes + named +
               "; the demo's rules (--size-pt) draw every letter from that one face: give one that has them with "
               "--font (trelvin-render --list-fonts --text " + textName + " lists them), or leave out --size-pt";
    return "no installed font has " + count + boxes + named +
           "; install a font that has them (trelvin-render --list-fonts --text " + textName +
           " lists the families that can draw the text)";
}

// The reference is to the composer's one frame buffer, which the next call paints over; copy the
// image to keep it. `fillRgb` counts only when there is no picture.
const QImage& FrameComposer::background(uint32_t fillRgb)
{
    if (!m_picture) {
        m_frame.fillRect(frameRect(), fillRgb);
    } else if (m_settings.tile) {
        // One column and one row more than whole pictures fit; a picture of no size
        // has nothing to tile.
        const int pictureWidth = m_picture->width(), pictureHeight = m_picture->height();
        if (pictureWidth > 0 && pictureHeight > 0) {
            // A frame 1280 wide and a picture 500 wide give 2 + 1 = 3 columns, at 0, 500 and 1000,
            // the last running past the right edge.
            const int columns = m_settings.width / pictureWidth + 1;
            const int rows = m_settings.height / pictureHeight + 1;
            for (int i = 0; i < columns; ++i) {
                for (int j = 0; j < rows; ++j)
                    m_frame.draw(*m_picture, i * pictureWidth, j * pictureHeight);
            }
        }
    } else {
        // Stretching borrows the line renderer's workers.
        m_frame.stretchDraw(*m_picture, frameRect(), &m_lines.workers());
    }
    return m_frame.image();
}

QImage FrameComposer::draw(float position, uint32_t fillRgb)
{
    background(fillRgb);
    if (!ready())
        return {};
    const float text = textPosition(position);
    if (text >= 0)
        m_lines.draw(m_font, m_frame.pixels(), frameRect(), m_settings.text, lineSettings(), m_settings.colorRgb,
                     float(m_settings.angleDeg), text);
    // Shares the buffer's pixels until something is painted over them.
    QImage frame = m_frame.image();
    // Headings are drawn even while `text` is negative, since they stand above the text and rise
    // into view before it.
    if (m_opening.hasHeadings())
        m_opening.drawHeadings(frame, m_lineHeight, m_blockWidth, text, float(m_settings.angleDeg),
                               m_settings.minFilledHeightPx);
    return frame;
}

// Paints from back to front: the title comes last, over the crawl and its headings. titleAt() may
// return no placement, and then the frame stays as draw() left it.
QImage FrameComposer::compose(const scene::ExportFrame& moment, uint32_t fillRgb)
{
    if (moment.isIntro()) {
        QImage frame = background(fillRgb);
        m_opening.drawIntro(frame, scene::introOpacity(m_opening.intro(), moment.introSeconds));
        return frame;
    }
    QImage frame = draw(moment.positionPct, fillRgb);
    if (m_opening.hasTitle()) {
        if (const auto placed = scene::titleAt(m_opening.title(), moment.crawlSeconds, frame.width(), frame.height(),
                                               m_horizonX, m_horizonY))
            m_opening.drawTitle(frame, *placed);
    }
    return frame;
}

} // namespace render
