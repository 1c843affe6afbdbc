// The frame composer: the backdrop, the crawl's lines, and the opening's parts over them.
#include "engine/FrameComposer.h"

#include "crawl/LineWrap.h"
#include "engine/Starfield.h"
#include "gfx/CjkFaces.h"
#include "kit/TextLines.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace render {

namespace {

// The opening's parts are laid out by the crawl's rules, their Chinese, Japanese and
// Korean read in the same language.
ComposerSettings withPartsLaidOutAlike(ComposerSettings settings)
{
    if (settings.shaped && settings.language.empty() && !settings.version1Layout) {
        std::string all = settings.text + '\n' + settings.intro.text + '\n' + settings.title.text;
        for (const std::string& heading : settings.headings.lines)
            all += '\n' + heading;
        settings.language = gfx::cjkLanguageOf(QString::fromStdString(all).toStdU16String());
    }
    if (!settings.shaped)
        settings.language.clear();
    for (scene::PartFont* part : {&settings.intro.font, &settings.title.font, &settings.headings.font}) {
        part->shaped = settings.shaped;
        part->language = settings.language;
        part->drawsPictures = !settings.version1Layout;
    }
    return settings;
}

// Lines are broken at this em height whatever the frame's, so that the same text breaks
// alike at every size; a face's advances (unhinted) scale with its size.
constexpr int kWrapProbeEmPx = 100;
// A justified line's gaps may each grow by this many ems (a gap of about three spaces at
// most); a line that would need more is set ragged.
constexpr double kMaxGapGrowthEms = 0.5;
// And then each space between two letters, at most (about 8% of a letter's width).
constexpr double kMaxLetterGrowthEms = 0.05;

// The crawl's face at an em of `emPx`, as it is measured and drawn.
gfx::FontSpec crawlFace(const ComposerSettings& settings, float emPx)
{
    gfx::FontSpec face;
    face.family = settings.family;
    face.heightPx = -emPx;
    face.bold = true;
    face.shaped = settings.shaped;
    face.letterSpacingPx = settings.letterSpacingEms * emPx;
    face.language = settings.language;
    return face;
}

std::shared_ptr<const gfx::Font> crawlFont(const ComposerSettings& settings, float emPx, crawl::FontUse use)
{
    const gfx::FontSpec face = crawlFace(settings, emPx);
    return use == crawl::FontUse::Own ? gfx::Font::load(face) : gfx::Font::resolve(face);
}

// A typeset text broken to the measure, or set smaller as a whole where its lines are
// kept and the longest is wider than the measure (said in `notes`).
ComposerSettings withTextSet(ComposerSettings settings, crawl::FontUse use, std::vector<scene::Diagnostic>& notes)
{
    if (!settings.typeset || settings.width <= 0 || settings.height <= 0 || settings.fontEmPx <= 0)
        return settings;
    // The measure the lines are set in, and the title-safe one it narrows at steep angles.
    const TypesetMeasure set =
        typesetMeasure(settings.crawlWidth(), settings.crawlHeight(), settings.angleDeg, settings.version1Layout);
    const TypesetMeasure titleSafe = typesetMeasure(settings.crawlWidth(), settings.crawlHeight(), settings.angleDeg, true);
    // Letters the angle sets smaller than the frame's width would: said.
    const float legible = set.emPx();
    if (!settings.version1Layout && legible < titleSafe.emPx() * 0.99f &&
        std::fabs(settings.fontEmPx - legible) <= legible * 0.01f)
        notes.push_back({scene::Diagnostic::Code::LettersSmallerForAngle, "crawl.angle",
                         {double(legible), double(titleSafe.emPx())}});
    if (settings.wrapToWidth) {
        const auto probe = crawlFont(settings, kWrapProbeEmPx, use);
        settings.text = crawl::wrapToWidth(settings.text, *probe, float(set.ems * kWrapProbeEmPx),
                                           settings.version1Layout ? crawl::Breaking::AsUnicode : crawl::Breaking::AsSet);
        return settings;
    }
    const float widest =
        crawlFont(settings, settings.fontEmPx, use)->measureBlock(kit::decodeText(settings.text, kit::TextEncoding::Utf8)).width;
    if (widest > set.px) {
        const float smaller = std::max(1.0f, float(std::floor(settings.fontEmPx * set.px / widest)));
        notes.push_back({scene::Diagnostic::Code::TextSetSmaller, "text.wrap",
                         {double(smaller), std::round(settings.fontEmPx), set.px < titleSafe.px ? 1.0 : 0.0}});
        settings.fontEmPx = smaller;
    }
    return settings;
}

} // namespace

TypesetMeasure typesetMeasure(int width, int height, int32_t angleDeg, bool titleSafeOnly)
{
    // The block is about as wide as the frame over the bottom edge's scale, and its lines
    // span the trapezoids: a line `share` of it wide leans share / k at its ends.
    double share = kSafeShare;
    if (!titleSafeOnly && width > 0 && height > 0) {
        const double slope = crawl::sideSlope({0, 0, width, height}, float(angleDeg));
        if (std::isfinite(slope) && slope > 0)
            share = std::min(share, kMaxLean * slope);
    }
    TypesetMeasure measure;
    measure.px = share * width / double(crawl::bottomScale(float(angleDeg)));
    measure.ems = share < kSafeShare ? std::max(kLeastMeasureEms, kMeasureEms * share / kSafeShare) : kMeasureEms;
    // The em is not rounded: a whole pixel is a twentieth of a small frame's letters, and
    // would change the lines' share of the height, and so the pass's length, from size to size.
    return measure;
}

FrameComposer::FrameComposer(ComposerSettings settings, crawl::FontUse fonts)
    : m_settings(withTextSet(withPartsLaidOutAlike(std::move(settings)), fonts, m_notes)),
      m_fontUse(fonts),
      m_lines(fonts),
      m_opening(m_settings.intro, m_settings.title, m_settings.headings, m_settings.crawlWidth(), m_settings.crawlHeight())
{
    // Upright in the middle of a capital standing on the bottom edge: a line's descent and
    // half a capital above it, about 0.6 em in most faces.
    constexpr double kUprightRiseEms = 0.6;
    m_uprightWidth = crawl::uprightBlockWidth(frameRect(), float(m_settings.angleDeg), m_settings.perspective,
                                              float(kUprightRiseEms * m_settings.fontEmPx));
    const double measure =
        typesetMeasure(m_settings.crawlWidth(), m_settings.crawlHeight(), m_settings.angleDeg, m_settings.version1Layout).px;
    m_measure = float(measure);
    m_font = crawlFace(m_settings, m_settings.fontEmPx);
    m_opening.setPerspective(m_settings.perspective);
    m_frame.setSize(m_settings.width, m_settings.height);
    if (m_settings.picture)
        showPicture(*m_settings.picture);
    if (m_settings.endPicture && !m_settings.endPicture->isNull()) {
        // Filled, as a picture fills the frame: cropped to its shape, then scaled.
        const QImage& end = *m_settings.endPicture;
        const gfx::RectI shown = shownPart(scene::PictureFit::Fill, end.width(), end.height(), m_settings.width,
                                           m_settings.height);
        m_endFrame = end.copy(shown.left, shown.top, shown.right - shown.left, shown.bottom - shown.top)
                         .scaled(m_settings.width, m_settings.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(m_frame.image().format());
    }
    if (!ready())
        return;
    if (m_settings.typeset && m_settings.align == crawl::LineAlign::Justify && !m_settings.wrapToWidth &&
        !m_settings.version1Layout)
        m_measure = std::min(m_measure, measuredBlock().width);
    crawl::CrawlGeometry start = textGeometryAt(0);
    if (m_settings.typeset && m_opening.hasHeadings()) {
        // Headings as long as the measure at most, a line each; the text's lines did not
        // change, but the headings above them did.
        m_opening.wrapHeadings(start.lineHeight, measure);
        start = textGeometryAt(0);
    }
    m_lineHeight = start.lineHeight;
    m_blockWidth = start.lines.empty() ? 0 : start.lines.front().source.width;
    m_textDelayPct = scene::headingsOffsetPct(m_opening.headings(), m_lineHeight, m_settings.crawlHeight());
    scene::crawlHorizon(start, m_settings.crawlHeight(), m_horizonX, m_horizonY);
}

void FrameComposer::handOverTo(QThread* thread)
{
    m_lines.releaseOwnFonts();
    m_fontUse = crawl::FontUse::Shared;
    m_opening.moveToThread(thread);
}

crawl::LineSettings FrameComposer::lineSettings() const
{
    crawl::LineSettings settings{kit::TextEncoding::Utf8, m_settings.align, m_settings.minFilledHeightPx,
                                 m_settings.horizonFade, m_settings.perspective, std::nullopt};
    const float em = std::fabs(m_settings.fontEmPx);
    if (m_settings.hasShadow()) {
        settings.shadow = crawl::LineSettings::Shadow{m_settings.shadowXEms * em, m_settings.shadowYEms * em,
                                                      m_settings.shadowBlurEms * em, m_settings.shadowRgb,
                                                      m_settings.shadowOpacity};
    }
    if (m_settings.glowEms > 0)
        settings.glow = crawl::LineSettings::Glow{m_settings.glowEms * em, m_settings.glowRgb, m_settings.glowStrength};
    if (m_settings.gradientRgb)
        settings.gradient = crawl::LineSettings::Gradient{*m_settings.gradientRgb, m_settings.gradientAlongDepth};
    if (m_settings.outlineEms > 0)
        settings.outline = crawl::LineSettings::Outline{m_settings.outlineEms * em, m_settings.outlineRgb};
    if (m_settings.typeset)
        settings.setBlock = crawl::LineSettings::SetBlock{m_uprightWidth, m_measure,
                                                          float(kMaxGapGrowthEms * m_settings.fontEmPx),
                                                          m_settings.version1Layout ? 0.0f : float(kMaxLetterGrowthEms * m_settings.fontEmPx),
                                                          m_settings.lineSpacing};
    return settings;
}

double FrameComposer::introSeconds() const
{
    return m_opening.hasIntro() ? m_opening.intro().totalSeconds() : 0;
}

double FrameComposer::titleHoldSeconds() const
{
    return m_opening.hasTitle() ? m_opening.title().holdSeconds : 0;
}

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

crawl::CrawlGeometry FrameComposer::fullGeometryAt(float textPositionPct)
{
    return m_lines.geometry(m_font, frameRect(), m_settings.text, lineSettings(), float(m_settings.angleDeg),
                            textPositionPct, crawl::LineExtent::All);
}

// The crawl's font as this composer's lines draw with it: the shared one, or a copy of its
// own for a composer made on another thread.
std::shared_ptr<const gfx::Font> FrameComposer::font() const
{
    return crawlFont(m_settings, m_settings.fontEmPx, m_fontUse);
}

gfx::SizeF FrameComposer::measuredBlock()
{
    return font()->measureBlock(kit::decodeText(m_settings.text, kit::TextEncoding::Utf8));
}

std::u32string FrameComposer::missingCharacters()
{
    std::string all = m_settings.text + "\n" + m_settings.intro.text + "\n" + m_settings.title.text;
    for (const std::string& line : m_settings.headings.lines)
        all += "\n" + line;
    return font()->missingCharacters(kit::decodeText(all, kit::TextEncoding::Utf8));
}

std::string namedCharacters(const std::u32string& missing)
{
    constexpr size_t kNamed = 10;
    std::string named;
    for (size_t i = 0; i < missing.size() && i < kNamed; ++i) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", unsigned(missing[i]));
        // The character itself where it can be seen; its code point always.
        const bool visible = QChar::isPrint(missing[i]) && QChar::category(missing[i]) != QChar::Mark_NonSpacing;
        if (i > 0)
            named += ", ";
        if (visible)
            named.append("'").append(QString::fromUcs4(&missing[i], 1).toStdString()).append("' ");
        named += code;
    }
    if (missing.size() > kNamed)
        named += " and " + std::to_string(missing.size() - kNamed) + " more";
    return named;
}

gfx::RectI shownPart(scene::PictureFit fit, int pictureWidth, int pictureHeight, int width, int height)
{
    if (fit != scene::PictureFit::Fill || pictureWidth <= 0 || pictureHeight <= 0 || width <= 0 || height <= 0)
        return {0, 0, pictureWidth, pictureHeight};
    // Cropped across where the picture is wider than the frame's shape, else down.
    const bool wider = int64_t(pictureWidth) * height > int64_t(width) * pictureHeight;
    const int shownWidth = wider ? std::max(1, int(std::lround(double(pictureHeight) * width / height))) : pictureWidth;
    const int shownHeight = wider ? pictureHeight : std::max(1, int(std::lround(double(pictureWidth) * height / width)));
    const int left = (pictureWidth - shownWidth) / 2, top = (pictureHeight - shownHeight) / 2;
    return {left, top, left + shownWidth, top + shownHeight};
}

gfx::RectI placedPicture(scene::PictureFit fit, int pictureWidth, int pictureHeight, int width, int height)
{
    if (fit != scene::PictureFit::Fit || pictureWidth <= 0 || pictureHeight <= 0)
        return {0, 0, width, height};
    // The side that meets the frame's edges meets them exactly.
    const bool wider = int64_t(pictureWidth) * height > int64_t(width) * pictureHeight;
    const int placedWidth = wider ? width : std::max(1, int(std::lround(double(pictureWidth) * height / pictureHeight)));
    const int placedHeight = wider ? std::max(1, int(std::lround(double(pictureHeight) * width / pictureWidth))) : height;
    const int left = (width - placedWidth) / 2, top = (height - placedHeight) / 2;
    return {left, top, left + placedWidth, top + placedHeight};
}

void FrameComposer::showPicture(const QImage& picture)
{
    if (!m_picture)
        m_picture = std::make_unique<gfx::Bitmap>(1, 1);
    const gfx::RectI shown = shownPart(m_settings.fit, picture.width(), picture.height(), m_settings.width,
                                       m_settings.height);
    m_picture->adopt(shown.width() == picture.width() && shown.height() == picture.height()
                         ? picture
                         : picture.copy(shown.left, shown.top, shown.width(), shown.height()));
}

void FrameComposer::followMovingPicture(double seconds)
{
    if (m_settings.skyDriftPct > 0 && m_settings.picture) {
        driftedSky(*m_settings.picture, seconds * m_settings.skyDriftPct / 100 * m_settings.height, m_drifted);
        showPicture(m_drifted);
        m_backdrop.reset();
        return;
    }
    if (!m_settings.moving)
        return;
    if (!m_moving) {
        // Scaled by ffmpeg to about the size it is drawn at, so that a large video costs
        // no more than the frame.
        const MovingPicture& video = *m_settings.moving;
        const double across = double(m_settings.width) / video.width, down = double(m_settings.height) / video.height;
        QSize scaled(m_settings.width, m_settings.height);
        if (m_settings.fit == scene::PictureFit::Fill || m_settings.fit == scene::PictureFit::Fit) {
            const double scale = m_settings.fit == scene::PictureFit::Fill ? std::max(across, down) : std::min(across, down);
            scaled = QSize(std::max(1, int(std::lround(video.width * scale))), std::max(1, int(std::lround(video.height * scale))));
        } else if (m_settings.fit == scene::PictureFit::Tile) {
            scaled = QSize(video.width, video.height);
        }
        m_moving = std::make_unique<MovingPictureFrames>(video, m_settings.pictureLoop, scaled);
    }
    // A video that stops being readable ends the frame, said, not a frozen picture.
    const QImage* frame = m_moving->at(seconds);
    if (!frame) {
        m_failure = m_moving->error();
        return;
    }
    showPicture(*frame);
    m_backdrop.reset();  // the whole frame is made again, and differs from any backdrop
}

const QImage& FrameComposer::background(uint32_t fillRgb)
{
    // Over the same backdrop as the last frame, only the rows drawn on since are made
    // again: the rest of the frame is the backdrop still.
    const uint32_t backdrop = m_picture ? kPictureBackdrop : fillRgb;
    const bool again = m_backdrop == backdrop && m_settings.fit != scene::PictureFit::Tile;
    std::swap(m_changed, m_changedBefore);
    m_changed.clear(m_settings.width, m_settings.height);
    if (!again) {
        m_changedBefore.clear(m_settings.width, m_settings.height);
        m_changedBefore.addRows({0, m_settings.height});
    }
    m_backdrop = backdrop;
    const gfx::DrawnArea& restore = m_changedBefore;
    if (restore.isEmpty())
        return m_frame.image();
    if (!m_picture) {
        for (int y = restore.rows().top; y < restore.rows().bottom; ++y)
            m_frame.fillRect({restore.columns(y).left, y, restore.columns(y).right, y + 1}, fillRgb);
    } else if (m_settings.fit == scene::PictureFit::Tile) {
        // One column and one row more than whole pictures fit; a picture of no size
        // has nothing to tile.
        const int pictureWidth = m_picture->width(), pictureHeight = m_picture->height();
        if (pictureWidth > 0 && pictureHeight > 0) {
            const int columns = m_settings.width / pictureWidth + 1;
            const int rows = m_settings.height / pictureHeight + 1;
            for (int i = 0; i < columns; ++i) {
                for (int j = 0; j < rows; ++j)
                    m_frame.draw(*m_picture, i * pictureWidth, j * pictureHeight);
            }
        }
    } else {
        const gfx::RectI placed = placedPicture(m_settings.fit, m_picture->width(), m_picture->height(),
                                                m_settings.width, m_settings.height);
        if (m_settings.fit == scene::PictureFit::Fit) {
            for (int y = restore.rows().top; y < restore.rows().bottom; ++y)
                m_frame.fillRect({restore.columns(y).left, y, restore.columns(y).right, y + 1}, m_settings.fitRgb);
        }
        m_frame.stretchDraw(*m_picture, placed, &m_lines.workers(), &restore);
    }
    return m_frame.image();
}

QImage FrameComposer::draw(float position, uint32_t fillRgb)
{
    background(fillRgb);
    if (!ready())
        return {};
    const float text = textPosition(position);
    if (text >= 0) {
        // Marked changed before the drawing, so that a drawing cut short is made again.
        m_changed.addRows({0, m_settings.height});
        // Drawn within the free part only (the same pixels, cut off at its right and foot).
        gfx::PixelSpan free = m_frame.pixels();
        free.width = std::min(free.width, m_settings.crawlWidth());
        free.height = std::min(free.height, m_settings.crawlHeight());
        m_lines.draw(m_font, free, frameRect(), m_settings.text, lineSettings(), m_settings.colorRgb,
                     float(m_settings.angleDeg), text);
        m_changed.clear(m_settings.width, m_settings.height);
        m_changed.add(m_lines.drawnArea());
    }
    // Painted in place: a copy of the frame made now would be copied whole at the first
    // stroke. The frame handed out shares the buffer's pixels.
    if (m_opening.hasHeadings())
        m_changed.addRows(m_opening.drawHeadings(m_frame.imageToPaint(), m_lineHeight, m_blockWidth, text,
                                                 float(m_settings.angleDeg), m_settings.minFilledHeightPx,
                                                 m_settings.horizonFade));
    return m_frame.image();
}

QImage FrameComposer::compose(const scene::ExportFrame& moment, uint32_t fillRgb)
{
    followMovingPicture(moment.seconds);
    if (m_failure)
        return {};
    if (moment.isIntro()) {
        background(fillRgb);
        if (!ready())
            return {};
        m_changed.addRows(
            m_opening.drawIntro(m_frame.imageToPaint(), scene::introOpacity(m_opening.intro(), moment.introSeconds)));
        if (m_settings.backgroundMoves())  // a video's frame, or the drifting sky, differs from the backdrop everywhere
            m_changed.addRows({0, m_settings.height});
        return m_frame.image();
    }
    if (draw(moment.positionPct, fillRgb).isNull())
        return {};
    if (m_opening.hasTitle()) {
        if (const auto placed = scene::titleAt(m_opening.title(), moment.titleSeconds, m_settings.crawlWidth(),
                                               m_settings.crawlHeight(), m_horizonX, m_horizonY))
            m_changed.addRows(m_opening.drawTitle(m_frame.imageToPaint(), *placed));
    }
    if (m_settings.backgroundMoves())
        m_changed.addRows({0, m_settings.height});
    if (moment.cameraShare > 0 && !m_endFrame.isNull())
        return movedCamera(moment.cameraShare);
    return m_frame.image();
}

// The camera tilted `share` of the way: the frame as drawn and the end picture, one above
// the other (the picture below it, or above when it looks up), seen that far along, a
// fraction of a row by mixing two. The sky, the plane and what is left on it move as one.
QImage FrameComposer::movedCamera(float share)
{
    const QImage& drawn = m_frame.image();
    const int width = drawn.width(), height = drawn.height();
    if (m_cameraFrame.size() != drawn.size() || m_cameraFrame.format() != drawn.format())
        m_cameraFrame = QImage(drawn.size(), drawn.format());
    if (m_cameraFrame.isNull() || m_endFrame.size() != drawn.size())
        return {};
    const double moved = double(share) * height;
    // Row `r` of the two stacked: the frame's rows 0 to height - 1, the picture's beyond.
    const auto stacked = [&](int r) -> const uint32_t* {
        if (!m_settings.endCameraUp)
            return reinterpret_cast<const uint32_t*>(r < height ? drawn.constScanLine(r) : m_endFrame.constScanLine(std::min(r - height, height - 1)));
        return reinterpret_cast<const uint32_t*>(r >= 0 ? drawn.constScanLine(r) : m_endFrame.constScanLine(std::max(r + height, 0)));
    };
    for (int y = 0; y < height; ++y) {
        const double from = m_settings.endCameraUp ? y - moved : y + moved;
        const int row = int(std::floor(from));
        const uint32_t mix = uint32_t(std::lround((from - row) * 256));  // of the row after
        const uint32_t* a = stacked(row);
        const uint32_t* b = stacked(row + 1);
        auto* out = reinterpret_cast<uint32_t*>(m_cameraFrame.scanLine(y));
        if (mix == 0) {
            std::copy(a, a + width, out);
            continue;
        }
        for (int x = 0; x < width; ++x) {
            uint32_t p = 0;
            for (const int shift : {24, 16, 8, 0}) {
                const uint32_t u = (a[x] >> shift) & 0xFF, v = (b[x] >> shift) & 0xFF;
                p |= ((u * (256 - mix) + v * mix + 128) >> 8) << shift;
            }
            out[x] = p;
        }
    }
    m_changed.addRows({0, height});
    return m_cameraFrame;
}

} // namespace render
