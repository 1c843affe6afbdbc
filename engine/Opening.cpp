// The intro line, the receding title and the headings, drawn with QPainter over the
// crawl's frame.
#include "engine/Opening.h"
#include "io/InputFile.h"

#include "crawl/LineRenderer.h"
#include "gfx/ImageWarp.h"
#include "gfx/Perspective.h"
#include "gfx/Soften.h"
#include "gfx/TextOutline.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <QTransform>

#include <cstdio>

#include <algorithm>
#include <cmath>

namespace scene {

namespace {

// The title's depth at its end against its start: it ends at 1/25 of its size.
constexpr double kTitleFarDepth = 24;
// The title fades over this last share of its receding: at share 0.9 its opacity is (1 - 0.9) /
// 0.2 = 0.5.
constexpr double kTitleFadeShare = 0.2;
// Outlines are made at this size, then scaled to the size wanted.
constexpr float kProbeEmPx = 100;
// The title-safe area's share of the frame each way, and the smallest line height (a
// share of the frame's height) that reads comfortably on a screen: 27 px at 1080p, about
// the size of a broadcast caption's small letters.
constexpr double kSafeShare = 0.9, kReadableShare = 0.025;
// A title's lines are broken where they would be wider than its box with letters this
// share of the box's height.
constexpr double kTitleWrapShare = 0.1;

// Splits at LF and drops one CR before it, so both kinds of line ending work. Blank lines between
// others are kept as spacing, but those at the end are dropped, since they would push a centred
// block upward: "a", "", "b", "" gives three lines. An empty text gives no lines at all.
std::vector<std::u16string> splitUtf8Lines(const std::string& text)
{
    std::vector<std::u16string> lines;
    const QString all = QString::fromUtf8(text.data(), qsizetype(text.size()));
    for (QString line : all.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        lines.push_back(line.toStdU16String());
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

// Lines of `text` in `font`, each `lineHeight` high and centred on x 0, the block's top
// at y 0.
PartOutline centredBlock(const PartFont& font, const std::vector<std::u16string>& lines, double lineHeight)
{
    const gfx::TextOutline probe = gfx::textOutline(font.family, font.bold, u"", kProbeEmPx, font.shaped, font.language);
    const float em = probe.lineHeight > 0 ? float(kProbeEmPx * lineHeight / probe.lineHeight) : kProbeEmPx;
    PartOutline block;
    block.emPx = em;
    for (size_t i = 0; i < lines.size(); ++i) {
        const gfx::TextOutline line = gfx::textOutline(font.family, font.bold, lines[i], em, font.shaped, font.language);
        // Each line moves left by half its own advance, which centres it on x 0 whatever the
        // others measure; callers then have only to move the whole block into place.
        const QPointF offset(-line.advance / 2.0, double(i) * lineHeight);
        block.path.addPath(line.path.translated(offset));
        for (const gfx::TextOutline::Picture& picture : line.pictures)
            if (font.drawsPictures)
                block.pictures.push_back({picture.image, picture.box.translated(offset)});
    }
    // The pen runs along the middle of the letters' edge, half of it inside them, so it is twice
    // as wide as the outline: 4% of an em of 50 takes a pen of 4 to show 2 outside. Simplifying
    // merges overlapping pieces, which the headings' even-odd fill would otherwise turn into
    // holes. An empty `grown` is how the drawing code knows there is no outline.
    if (font.outlinePct > 0 && !block.path.isEmpty()) {
        QPainterPathStroker stroker;
        stroker.setWidth(2 * font.outlinePct / 100 * em);
        stroker.setJoinStyle(Qt::RoundJoin);
        stroker.setCapStyle(Qt::RoundCap);
        block.grown = block.path.united(stroker.createStroke(block.path)).simplified();
    }
    return block;
}

// A part's shadow and glow, under its letters: its shapes (grown by the outline, where it
// has one) moved, filled into a mask, softened and laid onto the opaque `frame` in their
// colours, at `opacity`. `toDevice` carries the outline's units to the frame's pixels.
gfx::RowSpan laySoftLayers(QImage& frame, const PartOutline& outline, const PartFont& font, const QTransform& toDevice,
                           double opacity)
{
    gfx::RowSpan drawn;
    const QPainterPath& shape = outline.grown.isEmpty() ? outline.path : outline.grown;
    // The pixels are written as 32-bit words below, so a frame of another depth is left untouched.
    if (shape.isEmpty() || frame.depth() != 32 || opacity <= 0)
        return drawn;
    // The square root of the determinant is the transform's scale in length: a title at half size
    // has a determinant of 0.25 and a scale of 0.5, so its blur shrinks along with its letters.
    const double scale = std::sqrt(std::fabs(toDevice.determinant())), em = outline.emPx;
    struct Soft {
        QPointF shift;
        double sigmaPx;
        uint32_t rgb;
        double gain;
    };
    // Laid in this order, so that a glow falls over the shadow and not under it.
    std::vector<Soft> layers;
    if (font.hasShadow())
        layers.push_back({{font.shadowXPct / 100 * em, font.shadowYPct / 100 * em}, font.shadowBlurPct / 100 * em * scale,
                          font.shadowRgb, font.shadowOpacityPct / 100});
    if (font.glowPct > 0)  // two deviations: about the reach it is seen to have
        layers.push_back({{0, 0}, font.glowPct / 100 * em * scale / 2, font.glowRgb.value_or(font.rgb), font.glowStrengthPct / 100});
    // A view of the frame's own pixels, its stride counted in pixels rather than bytes. No
    // QPainter may be open on the frame while this is written through, so callers lay these layers
    // before they start painting.
    const gfx::PixelSpan target{reinterpret_cast<uint32_t*>(frame.bits()), frame.width(), frame.height(),
                                ptrdiff_t(frame.bytesPerLine() / 4)};
    std::vector<uint16_t> cover, spare;
    std::vector<int> sums;
    for (const Soft& soft : layers) {
        const int reach = gfx::boxReach(soft.sigmaPx);
        const QPainterPath moved = shape.translated(soft.shift);
        // Room for the softened edge on every side, 14 pixels for a reach of 4, then cut to the
        // frame so that neither the mask nor the rows laid from it run outside.
        const QRect box = toDevice.mapRect(moved.boundingRect()).toAlignedRect().adjusted(-3 * reach - 2, -3 * reach - 2,
                                                                                           3 * reach + 2, 3 * reach + 2)
                              .intersected(frame.rect());
        // This layer lies off the frame, but the next one may not: a shadow can be shifted out
        // while the glow still shows.
        if (box.isEmpty())
            continue;
        QImage mask(box.size(), QImage::Format_Alpha8);
        // Without memory for the mask, the rows of the layers already laid are still reported,
        // because the frame has changed there.
        if (mask.isNull())
            return drawn;
        mask.fill(0);
        QPainter onMask(&mask);
        onMask.setRenderHint(QPainter::Antialiasing);
        // Qt applies the left factor first: to the frame's pixels, then back by the box's corner
        // so that the mask's origin is the box's.
        onMask.setTransform(toDevice * QTransform::fromTranslate(-box.x(), -box.y()));
        onMask.fillPath(moved, Qt::white);
        onMask.end();
        cover.resize(size_t(box.width()) * size_t(box.height()));
        // QImage pads its rows to whole 32-bit words, while `cover` holds them packed at the box's
        // width, so they are copied a row at a time and widened to 16 bits on the way.
        for (int y = 0; y < box.height(); ++y) {
            const uchar* row = mask.constScanLine(y);
            std::copy(row, row + box.width(), cover.begin() + ptrdiff_t(y) * box.width());
        }
        gfx::soften(cover.data(), box.width(), box.height(), reach, spare, sums);
        gfx::layCoverage(target, box.x(), box.y(), box.width(), cover.data(), 0, box.height(), soft.rgb,
                         float(soft.gain * opacity));
        // QRect's bottom is the last row inside it, and a row span ends one past that.
        drawn = drawn.united({box.top(), box.bottom() + 1});
    }
    return drawn;
}

// A part's letters' fill: its colour, or from it at the top of the block to the gradient's
// colour at its foot.
QBrush fillOf(const PartOutline& outline, const PartFont& font, const QColor& text)
{
    if (!font.gradientRgb)
        return text;
    // The gradient spans the letters of the whole block, so two lines share one run of colour
    // instead of each starting again. It is in the outline's own units and follows the painter's
    // transform, so a receding title keeps its colours in place.
    const QRectF box = outline.path.boundingRect();
    QLinearGradient down(box.topLeft(), box.bottomLeft());
    down.setColorAt(0, text);
    down.setColorAt(1, QColor::fromRgb(QRgb(*font.gradientRgb)));
    return down;
}

// Its outline and letters made whole at full strength on a layer of their own, then laid
// on at `opacity`: filled one over the other straight onto the frame, the outline would
// show through the letters while they fade.
void drawOutlined(QPainter& painter, const PartOutline& outline, const QBrush& text, const QColor& around, double opacity)
{
    painter.setOpacity(opacity);
    // With no outline beneath, the letters cannot let one show through, so they go straight onto
    // the frame without the cost of a layer.
    if (outline.grown.isEmpty()) {
        painter.fillPath(outline.path, text);
        for (const gfx::TextOutline::Picture& picture : outline.pictures)
            painter.drawImage(picture.box, picture.image);
        return;
    }
    // The layer covers just the block's place on the device, with a pixel around it for the
    // anti-aliased edge, cut to the device so that a large title does not ask for memory it cannot
    // show.
    const QRect device = painter.transform().mapRect(outline.bounds()).toAlignedRect().adjusted(-1, -1, 1, 1).intersected(
        QRect(QPoint(0, 0), painter.device() ? QSize(painter.device()->width(), painter.device()->height()) : QSize()));
    if (device.isEmpty())
        return;
    QImage layer(device.size(), QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull())
        return;
    layer.fill(Qt::transparent);
    QPainter onLayer(&layer);
    onLayer.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    onLayer.setTransform(painter.transform() * QTransform::fromTranslate(-device.x(), -device.y()));
    onLayer.fillPath(outline.grown, around);
    onLayer.fillPath(outline.path, text);
    for (const gfx::TextOutline::Picture& picture : outline.pictures)
        onLayer.drawImage(picture.box, picture.image);
    onLayer.end();
    // The layer is already in device pixels, so it is drawn with no transform, at the opacity set
    // above. The caller's transform must come back afterwards: drawTitle maps the block's bounds
    // through it to find the rows it changed.
    painter.save();
    painter.resetTransform();
    painter.drawImage(device.topLeft(), layer);
    painter.restore();
}



// The advance of a line in `font` at a line height of `lineHeight`.
double advanceOf(const PartFont& font, const std::u16string& line, double lineHeight)
{
    // Finds the em exactly as centredBlock does, so that a line measured here has the width it
    // will be drawn with.
    const gfx::TextOutline probe = gfx::textOutline(font.family, font.bold, u"", kProbeEmPx, font.shaped, font.language);
    const float em = probe.lineHeight > 0 ? float(kProbeEmPx * lineHeight / probe.lineHeight) : kProbeEmPx;
    return gfx::textOutline(font.family, font.bold, line, em, font.shaped, font.language).advance;
}

// Lines wrapped between words to fit `maxWidth` at `lineHeight`, and the line height
// shrunk until the block fits `maxWidth` × `maxHeight` (a word wider than the width, or
// more lines than the height holds).
struct FittedBlock {
    std::vector<std::u16string> lines;
    double lineHeight = 0;
};

// A line that fits stays as given, its spaces included; a longer one is filled greedily word by
// word, runs of spaces becoming one. A word too wide by itself is not cut but makes the whole
// block smaller. Lines are not broken afresh after shrinking. An infinite `maxHeight` switches the
// height limit off.
FittedBlock fitBlock(const PartFont& font, const std::vector<std::u16string>& given, double lineHeight,
                     double maxWidth, double maxHeight)
{
    FittedBlock fitted{{}, lineHeight};
    // Widths scale with the line height: measure once at it.
    const auto width = [&](const std::u16string& text) { return advanceOf(font, text, lineHeight); };
    double widest = 0;
    for (const std::u16string& line : given) {
        if (width(line) <= maxWidth) {
            fitted.lines.push_back(line);
            widest = std::max(widest, width(line));
            continue;
        }
        std::u16string current;
        for (const QString& word : QString::fromStdU16String(line).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const std::u16string candidate = current.empty() ? word.toStdU16String() : current + u' ' + word.toStdU16String();
            // The first word of a line is taken however wide it is; otherwise an empty line would
            // be put out before it.
            if (!current.empty() && width(candidate) > maxWidth) {
                widest = std::max(widest, width(current));
                fitted.lines.push_back(current);
                current = word.toStdU16String();
            } else {
                current = candidate;
            }
        }
        // What is left after the last break. A line too wide though it holds nothing but spaces
        // ends here as an empty one, keeping its place in the block.
        widest = std::max(widest, width(current));
        fitted.lines.push_back(current);
    }
    double scale = 1;
    // One scale serves the whole block, so its lines keep the same size: a widest line of 1200 in
    // a width of 900 gives 0.75.
    if (widest > maxWidth && widest > 0)
        scale = maxWidth / widest;
    if (lineHeight * double(fitted.lines.size()) * scale > maxHeight && !fitted.lines.empty())
        scale = maxHeight / (lineHeight * double(fitted.lines.size()));
    fitted.lineHeight = lineHeight * scale;
    return fitted;
}

QColor colorOf(const PartFont& font)
{
    return QColor::fromRgb(QRgb(0xFF000000u | font.rgb));
}

// Why a part's emoji are left out, as EmojiLeftOut numbers it: 0 no colour face, 1 the
// demo's rules, 2 a scene of format version 1.
double leftOutBecause(const PartFont& font)
{
    // The demo's rules are tested first, so a font that is neither shaped nor draws pictures
    // reports 1. What remains for 0 is a font that may draw pictures but got none.
    return !font.shaped ? 1 : !font.drawsPictures ? 2 : 0;
}

QColor outlineColorOf(const PartFont& font)
{
    return QColor::fromRgb(QRgb(0xFF000000u | font.outlineRgb));
}

} // namespace

// The em follows the transform's scale in length, so that shadow and glow, which are shares of the
// em, keep their proportion to the letters. Picture boxes stay upright rectangles, which is exact
// for the moves and scalings used here but would not be for a rotation.
PartOutline PartOutline::mapped(const QTransform& transform) const
{
    PartOutline moved{transform.map(path), {}, transform.map(grown),
                      emPx * std::sqrt(std::fabs(transform.determinant()))};
    for (const gfx::TextOutline::Picture& picture : pictures)
        moved.pictures.push_back({picture.image, transform.mapRect(picture.box)});
    return moved;
}

QRectF PartOutline::bounds() const
{
    QRectF all = grown.isEmpty() ? path.boundingRect() : grown.boundingRect();
    // A block of emoji alone has no path, so its bounds start from the first picture's box rather
    // than from the empty path's.
    for (const gfx::TextOutline::Picture& picture : pictures)
        all = all.isEmpty() ? picture.box : all.united(picture.box);
    return all;
}

// Rises through the fade-in, stays at 1 for the hold and falls through the fade-out, and is 0
// before the start and from the total on. With 1 s in, 3 s held and 1 s out, 4.5 s is 0.5 s into
// leaving and gives 1 - 0.5 / 1 = 0.5.
double introOpacity(const IntroSettings& intro, double seconds)
{
    if (seconds < 0 || seconds >= intro.totalSeconds())
        return 0;
    // With a fade-in of 0 this cannot hold, since `seconds` is at least 0 here, so the division
    // never meets a zero.
    if (seconds < intro.fadeInSeconds)
        return seconds / intro.fadeInSeconds;
    const double leaving = seconds - intro.fadeInSeconds - intro.holdSeconds;
    if (leaving <= 0)
        return 1;
    return intro.fadeOutSeconds > 0 ? std::max(0.0, 1 - leaving / intro.fadeOutSeconds) : 0;
}

std::optional<TitlePlacement> titleAt(const TitleSettings& title, double seconds, int width, int height,
                                      double horizonX, double horizonY)
{
    // With a hold of 2 s, second 1 counts as 0 and second 6 as 4. Times before the start are left
    // negative, so that the test below gives no title for them instead of one held early.
    if (seconds >= 0)  // held at its start, then receding
        seconds = std::max(0.0, seconds - title.holdSeconds);
    // Written as "not less than" so that a NaN gives no title either. A title of no duration ends
    // here too, before its length is divided by.
    if (seconds < 0 || !(seconds < title.seconds))
        return std::nullopt;
    const double share = seconds / title.seconds;
    TitlePlacement placed;
    // Depth grows evenly with time, so size falls fast at first and slowly later, as for something
    // moving away at a steady speed: 1/7 at a quarter of the way, 1/13 at half, 1/25 at the end.
    placed.scale = 1 / (1 + kTitleFarDepth * share);
    // The centre nears the horizon by the same scale, from the frame's middle at scale 1, so size
    // and place agree on one vanishing point. In a frame 1080 high with the horizon at 140, half
    // the way gives 140 + 400 / 13, about 171.
    placed.centreX = horizonX + (width / 2.0 - horizonX) * placed.scale;
    placed.centreY = horizonY + (height / 2.0 - horizonY) * placed.scale;
    placed.opacity = share > 1 - kTitleFadeShare ? (1 - share) / kTitleFadeShare : 1;
    return placed;
}

void crawlHorizon(const crawl::CrawlGeometry& geometry, int height, double& x, double& y)
{
    x = geometry.centreX;
    // A line far up is squeezed toward 0.66 × V above the bottom on the curve, toward V
    // itself on the plane.
    const double rise = (geometry.perspective == crawl::Perspective::Plane ? 1.0 : double(crawl::kDepthFactor)) *
                        double(geometry.vanishing);
    // With a height of 1080 and a vanishing height of 1000, the curve rises 660 and puts the
    // horizon at 420, the plane at 80. A horizon above the frame is held to its top edge, and
    // where there is no usable vanishing height the title recedes toward the middle.
    y = std::isfinite(rise) && rise > 0 ? std::max(0.0, height - rise) : height / 2.0;
}

double headingsOffsetPct(const HeadingSettings& headings, float lineHeight, int height)
{
    if (headings.lines.empty() || height <= 0)
        return 0;
    const double total = double(lineHeight) * (headings.scale * double(headings.lines.size()) + 1);
    return total * 100 / height;
}

// Replaces the headings by the lines they break into, each a heading of its own from then on, so
// the stack grows taller and placeHeadings moves its top up. fitBlock's shrunken height is not
// used here: a word wider than the measure is narrowed by drawHeadings, heading by heading, so
// that one long word does not make the others smaller.
void OpeningPainter::wrapHeadings(float lineHeight, double measure)
{
    const double headingHeight = m_headings.scale * double(lineHeight);
    if (!(headingHeight > 0) || !(measure > 0))
        return;
    std::vector<std::string> lines;
    for (const std::string& heading : m_headings.lines) {
        const FittedBlock fitted = fitBlock(m_headings.font, splitUtf8Lines(heading), headingHeight, measure, INFINITY);
        for (const std::u16string& line : fitted.lines)
            lines.push_back(QString::fromStdU16String(line).toStdString());
        // A blank heading has no lines left after splitting, but it still holds its row in the
        // stack.
        if (fitted.lines.empty())
            lines.push_back(heading);
    }
    m_headings.lines = std::move(lines);
    m_headingMeasure = measure;
    // No real height equals this, so the next drawHeadings makes its stored outlines again from
    // the new lines.
    m_headingLineHeight = -1;
}

void OpeningPainter::moveToThread(QThread* thread)
{
    // The SVG renderer is a QObject and belongs to a thread. Qt lets an object be pushed away just
    // from the thread it lives in, so call this there, before the other thread draws.
    if (m_titleSvg)
        m_titleSvg->moveToThread(thread);
}

// Does once what does not depend on the moment: lays out the intro, gathers the notes and loads or
// sets the title at its starting size. The headings' outlines wait for drawHeadings, which learns
// the crawl's line height. A title image that cannot be used leaves the reason in m_error and ends
// the work there, with the intro and the emoji notes already made.
OpeningPainter::OpeningPainter(IntroSettings intro, TitleSettings title, HeadingSettings headings, int width,
                               int height)
    : m_intro(std::move(intro)), m_title(std::move(title)), m_headings(std::move(headings)), m_width(width),
      m_height(height)
{
    if (hasIntro()) {
        // Inside the title-safe area, wrapped and if need be shrunk, never cut.
        const FittedBlock fitted = fitBlock(m_intro.font, splitUtf8Lines(m_intro.text), m_intro.sizePct / 100 * height,
                                            kSafeShare * width, kSafeShare * height);
        const PartOutline block = centredBlock(m_intro.font, fitted.lines, fitted.lineHeight);
        // Moves the block into frame coordinates for good, since the intro stands still: two lines
        // of 54 in a height of 1080 start at (1080 - 108) / 2 = 486.
        m_introLines.push_back(block.mapped(QTransform::fromTranslate(
            width / 2.0, (height - fitted.lineHeight * double(fitted.lines.size())) / 2.0)));
        // The note carries the line height as a percentage of the frame's: 20 px of 1080 is under
        // the 27 px limit and is reported as about 1.85.
        if (fitted.lineHeight < kReadableShare * height && fitted.lineHeight > 0)
            m_notes.push_back({Diagnostic::Code::PartShrunk, "intro.text", {100 * fitted.lineHeight / height}});
    }
    // Emoji are drawn as the colour face's pictures; where none is installed (or with
    // the demo's rules, which draw the chosen face's outlines alone) they are left out:
    // said, not dropped unsaid.
    const auto leavesOutEmoji = [](const std::string& text, const PartFont& font) {
        // Text without emoji is answered before any outline is made. Otherwise the text is set
        // once at the probe size, and it counts as leaving emoji out when no picture comes back; a
        // single picture is enough for no note.
        const std::u32string characters = QString::fromStdString(text).toStdU32String();
        if (std::none_of(characters.begin(), characters.end(), gfx::isEmojiPicture))
            return false;
        return !font.drawsPictures || gfx::textOutline(font.family, font.bold, QString::fromStdString(text).toStdU16String(),
                                                       kProbeEmPx, font.shaped, font.language)
                                          .pictures.empty();
    };
    if (hasIntro() && leavesOutEmoji(m_intro.text, m_intro.font))
        m_notes.push_back({Diagnostic::Code::EmojiLeftOut, "intro.text", {leftOutBecause(m_intro.font)}});
    if (leavesOutEmoji(m_title.text, m_title.font))
        m_notes.push_back({Diagnostic::Code::EmojiLeftOut, "title.text", {leftOutBecause(m_title.font)}});
    // One note speaks for the headings together, however many of them hold emoji.
    if (std::any_of(m_headings.lines.begin(), m_headings.lines.end(),
                    [&](const std::string& line) { return leavesOutEmoji(line, m_headings.font); }))
        m_notes.push_back({Diagnostic::Code::EmojiLeftOut, "headings.lines", {leftOutBecause(m_headings.font)}});
    const double boxWidth = m_title.startPct / 100 * width, boxHeight = m_title.startPct / 100 * height;
    if (!m_title.imageFile.empty()) {
        constexpr qint64 kMaxImageBytes = qint64(256) << 20;
        auto read = readPicture(m_title.imageFile, "title image", kMaxImageBytes);
        if (const auto* problem = std::get_if<std::string>(&read)) {
            m_error = *problem;
            return;
        }
        auto& [bytes, svg] = std::get<PictureBytes>(read);
        QSizeF natural;
        if (svg) {
            // An SVG is kept as a drawing and rendered afresh at each size, so it stays sharp all
            // the way; other pictures are decoded here once and scaled down from then on.
            m_titleSvg = std::make_unique<QSvgRenderer>(bytes);
            if (!m_titleSvg->isValid()) {
                m_error = "cannot read the title image " + m_title.imageFile + ": not an SVG drawing Qt can draw";
                return;
            }
            natural = m_titleSvg->defaultSize();
        } else {
            auto decoded = decodePicture(bytes, m_title.imageFile, "title image");
            if (const auto* problem = std::get_if<std::string>(&decoded)) {
                m_error = *problem;
                return;
            }
            m_titleImage = std::move(std::get<QImage>(decoded));
            natural = m_titleImage.size();
        }
        // Without a width and a height there are no proportions to fit to the box. A valid drawing
        // can lack them too, so this is checked for both kinds.
        if (natural.isEmpty()) {
            m_error = "the title image " + m_title.imageFile + " has no size";
            return;
        }
        // As large as the box allows with its proportions kept, enlarged if need be: 400 × 100 in
        // a box of 960 × 540 becomes 960 × 240.
        m_titleSize = natural.scaled(boxWidth, boxHeight, Qt::KeepAspectRatio);
        // Brought to its starting size once, and to at least one pixel each way, since a very flat
        // picture's height could round to 0.
        if (!m_titleImage.isNull())
            m_titleImage = m_titleImage
                               .scaled(m_titleSize.toSize().expandedTo({1, 1}), Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    } else if (!m_title.text.empty()) {
        // Broken between words where a line would be wider than the box with letters a
        // tenth of its height, then made as large as the box holds.
        const FittedBlock wrapped =
            fitBlock(m_title.font, splitUtf8Lines(m_title.text), kTitleWrapShare * boxHeight, boxWidth, INFINITY);
        // The probe size serves as the line height here and its value does not matter, because the
        // block is scaled to the box next.
        const PartOutline block = centredBlock(m_title.font, wrapped.lines, kProbeEmPx);
        const QRectF bounds = block.bounds();
        if (!bounds.isEmpty()) {
            // The box is filled by what is seen, outline and pictures included, not by line
            // heights. Bounds of 800 × 200 in a box of 960 × 540 give the smaller of 1.2 and 2.7,
            // so the lines, 100 high as set, become 120.
            const double fit = std::min(boxWidth / bounds.width(), boxHeight / bounds.height());
            m_titleSize = bounds.size() * fit;
            // QTransform's calls put the later step first: the block's middle goes to the origin,
            // then it is scaled. drawTitle relies on the title being centred there when it scales
            // it and moves it to its place.
            m_titlePath = block.mapped(QTransform::fromScale(fit, fit).translate(-bounds.center().x(), -bounds.center().y()));
            const double lineHeight = kProbeEmPx * fit;
            if (lineHeight < kReadableShare * height && lineHeight > 0)
                m_notes.push_back({Diagnostic::Code::PartShrunk, "title.text", {100 * lineHeight / height}});
        }
    }
}

// Defined here, where QSvgRenderer is a complete type, as destroying the one held in m_titleSvg
// requires.
OpeningPainter::~OpeningPainter() = default;

namespace {

// The rows of `frame` that a drawing within `box` may reach, anti-aliasing included.
gfx::RowSpan rowsOf(const QRectF& box, const QImage& frame)
{
    if (!box.isValid())
        return {};
    // One row more each way for the soft edge, held to the frame's first and last rows: a box from
    // 10.4 to 20.2 gives rows 9 up to but not including 22.
    return {std::max(0, int(std::floor(box.top())) - 1), std::min(frame.height(), int(std::ceil(box.bottom())) + 1)};
}

} // namespace

gfx::RowSpan OpeningPainter::drawIntro(QImage& frame, double opacity)
{
    if (opacity <= 0 || m_introLines.empty())
        return {};
    // Laid before the painter is opened, because it writes the frame's pixels directly. The block
    // is already in frame coordinates, so the transform is the identity.
    const gfx::RowSpan soft = laySoftLayers(frame, m_introLines.front(), m_intro.font, {}, opacity);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    drawOutlined(painter, m_introLines.front(), fillOf(m_introLines.front(), m_intro.font, colorOf(m_intro.font)),
                 outlineColorOf(m_intro.font), opacity);
    return rowsOf(m_introLines.front().bounds(), frame).united(soft);
}

gfx::RowSpan OpeningPainter::drawTitle(QImage& frame, const TitlePlacement& placed)
{
    if (placed.opacity <= 0 || m_titleSize.isEmpty())
        return {};
    gfx::RowSpan soft;
    // Shadow and glow belong to a title of text; a picture is drawn as it is. The transform scales
    // about the origin, where the title is centred, then moves it to its place, matching the
    // painter's transform further down.
    if (m_titleImage.isNull() && !m_titleSvg)
        soft = laySoftLayers(frame, m_titlePath, m_title.font,
                      QTransform::fromTranslate(placed.centreX, placed.centreY).scale(placed.scale, placed.scale),
                      placed.opacity);
    QPainter painter(&frame);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setOpacity(placed.opacity);
    const QSizeF size = m_titleSize * placed.scale;
    const QRectF box(placed.centreX - size.width() / 2, placed.centreY - size.height() / 2, size.width(),
                     size.height());
    if (m_titleSvg) {
        m_titleSvg->render(&painter, box);
    } else if (!m_titleImage.isNull()) {
        // Made down to size from the sharp start, so that a far title does not shimmer.
        const QSize pixels = size.toSize();
        // A picture that has shrunk below half a pixel either way rounds to 0 and is not drawn, as
        // it could not be scaled to that size.
        if (pixels.width() >= 1 && pixels.height() >= 1)
            painter.drawImage(box, m_titleImage.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    } else {
        painter.translate(placed.centreX, placed.centreY);
        painter.scale(placed.scale, placed.scale);
        drawOutlined(painter, m_titlePath, fillOf(m_titlePath, m_title.font, colorOf(m_title.font)),
                     outlineColorOf(m_title.font), placed.opacity);
        // The painter's transform still holds the title's placement here. The soft layers' rows
        // are added because a blur or a shifted shadow reaches past the letters.
        return rowsOf(painter.transform().mapRect(m_titlePath.bounds()), frame).united(soft);
    }
    return rowsOf(box, frame);
}

std::vector<OpeningPainter::PlacedHeading> OpeningPainter::placeHeadings(float lineHeight, float blockWidth,
                                                                         float textPositionPct, float angle,
                                                                         long double minFilledHeightPx) const
{
    std::vector<PlacedHeading> placed;
    if (m_headings.lines.empty() || !(lineHeight > 0))
        return placed;
    const gfx::RectI rect{0, 0, m_width, m_height};
    const float headingHeight = float(m_headings.scale) * lineHeight;
    // The last heading ends one text line above the text; the others above it in turn.
    double top = (100.0 - textPositionPct) * m_height / 100 - lineHeight -
                 double(headingHeight) * double(m_headings.lines.size());
    for (size_t i = 0; i < m_headings.lines.size(); ++i, top += headingHeight) {
        // The heading's flat top turned into the crawl position that puts a block's top there. In
        // a height of 1080 with the text at 50, its top is at 540; a text line of 54 and two
        // headings of 81 put the first at 324, position 70, and the second at 405, position 62.5.
        const float position = float(100.0 - top * 100 / m_height);
        // Each heading is laid out as a crawl of one line with its own height, so it recedes and
        // bends by the same geometry as the text without having to share the text's line height.
        const crawl::CrawlGeometry one = crawl::layoutCrawl(rect, angle, position, 1, {blockWidth, headingHeight},
                                                            crawl::LineExtent::All, minFilledHeightPx, m_perspective);
        PlacedHeading heading;
        // A heading without a line still gets its entry, so that index i here stays index i among
        // the stored outlines.
        if (!one.lines.empty())
            heading.geometry = one.lines.front();
        placed.push_back(heading);
    }
    return placed;
}

gfx::RowSpan OpeningPainter::drawHeadings(QImage& frame, float lineHeight, float blockWidth, float textPositionPct,
                                          float angle, long double minFilledHeightPx, bool horizonFade)
{
    const auto placed = placeHeadings(lineHeight, blockWidth, textPositionPct, angle, minFilledHeightPx);
    if (placed.empty())
        return {};
    const float headingHeight = float(m_headings.scale) * lineHeight;
    // Making outlines is the costly part and does not depend on the position, so they are kept
    // from frame to frame and made again when the heading height differs or wrapHeadings has asked
    // for it.
    if (m_headingLineHeight != headingHeight) {
        m_headingLineHeight = headingHeight;
        m_headingPaths.clear();
        m_headingOutlines.clear();
        m_headingGrown.clear();
        m_headingWidths.clear();
        for (const std::string& line : m_headings.lines) {
            const QString text = QString::fromUtf8(line.data(), qsizetype(line.size()));
            PartOutline path = centredBlock(m_headings.font, {text.toStdU16String()}, headingHeight);
            const double width = path.bounds().width();
            if (m_headingMeasure > 0 && width > m_headingMeasure) {
                // Smaller about the line's middle, its proportions kept.
                const double fit = m_headingMeasure / width;
                path = path.mapped(QTransform::fromTranslate(0, headingHeight / 2.0)
                                       .scale(fit, fit)
                                       .translate(0, -headingHeight / 2.0));
            }
            // Curves are flattened to polygons in the heading's own flat units, so each frame has
            // nothing but points to warp. The paths are kept beside them for their pictures and
            // em.
            m_headingOutlines.push_back(path.path.toSubpathPolygons());
            m_headingGrown.push_back(path.grown.toSubpathPolygons());
            m_headingWidths.push_back(float(path.bounds().width()));
            m_headingPaths.push_back(std::move(path));
        }
    }
    if (frame.depth() != 32)
        return {};
    gfx::RowSpan drawn;
    // Filled by the crawl's own rasteriser, as the text's lines are: the outlines are
    // flattened once, and only their points are warped here.
    // Within the part of the frame the opening is laid out in.
    const gfx::PixelSpan target{reinterpret_cast<uint32_t*>(frame.bits()), std::min(frame.width(), m_width),
                                std::min(frame.height(), m_height), ptrdiff_t(frame.bytesPerLine() / 4)};
    for (size_t i = 0; i < placed.size() && i < m_headingOutlines.size(); ++i) {
        const crawl::LineGeometry& g = placed[i].geometry;
        // Wholly below the frame, or wholly above it: nothing of this heading can show.
        if (!g.filled || g.corners.upperLeft.y >= float(m_height) || g.corners.lowerLeft.y <= 0)
            continue;
        // The same letters' width per pixel as the text's lines; a heading wider than the
        // text block is narrowed to it.
        const double sourceWidth = std::max(double(blockWidth), double(m_headingWidths[i]));
        // With a block 800 wide, a heading 1000 wide maps 1000 units onto the same quadrilateral
        // and so comes out at 0.8 of its width; a narrower heading maps the full 800 and keeps its
        // own width, centred.
        QPolygonF from;  // four corners, as the warp's are
        from << QPointF(-sourceWidth / 2, 0) << QPointF(sourceWidth / 2, 0)
             << QPointF(sourceWidth / 2, headingHeight) << QPointF(-sourceWidth / 2, headingHeight);
        QPolygonF to;
        to << QPointF(g.corners.upperLeft.x, g.corners.upperLeft.y) << QPointF(g.corners.upperRight.x, g.corners.upperRight.y)
           << QPointF(g.corners.lowerRight.x, g.corners.lowerRight.y) << QPointF(g.corners.lowerLeft.x, g.corners.lowerLeft.y);
        QTransform warp;
        // Corners that have collapsed together allow no mapping, so the heading is passed over for
        // this frame.
        if (!QTransform::quadToQuad(from, to, warp))
            continue;
        const float opacity = horizonFade ? crawl::horizonOpacity(g.height, minFilledHeightPx) : 1.0f;
        // Must come before the letters, both to lie under them and because it uses m_warpedPoints
        // and m_contourEnds as its own working space. The blur is scaled by the height on screen
        // over the flat height: 40.5 for a heading of 81 halves it.
        drawn = drawn.united(layHeadingSoftLayers(i, warp, g.height / headingHeight, opacity, target));
        // Warped and filled: the outline's grown letters first, then the letters over them.
        m_warpedPoints.clear();
        for (const auto& [polygons, rgb] : {std::pair{&m_headingGrown[i], m_headings.font.outlineRgb},
                                            std::pair{&m_headingOutlines[i], m_headings.font.rgb}}) {
            if (polygons->isEmpty())
                continue;
            // Points of both fills stay in one list, from which the rows changed are reckoned at
            // the end. The rasteriser is handed the part that starts at `first`, so the contour
            // ends are counted from there and not from the list's start.
            const size_t first = m_warpedPoints.size();
            m_contourEnds.clear();
            for (const QPolygonF& outline : *polygons) {
                for (const QPointF& point : outline) {
                    const QPointF mapped = warp.map(point);
                    m_warpedPoints.push_back({float(mapped.x()), float(mapped.y())});
                }
                m_contourEnds.push_back(uint32_t(m_warpedPoints.size() - first));
            }
            m_rasterizer.reset(frame.width(), frame.height());
            m_rasterizer.addContours(m_warpedPoints.data() + first, m_contourEnds);
            // The gradient is for the letters; the grown shape beneath them keeps its single
            // outline colour. It runs between the warped line's top and foot on the screen, so it
            // shrinks with the heading.
            if (polygons == &m_headingOutlines[i] && m_headings.font.gradientRgb)  // down the heading, top to foot
                m_rasterizer.fillEvenOdd(target,
                                         gfx::Rasterizer::RowGradient{g.corners.upperLeft.y, g.corners.lowerLeft.y,
                                                                      rgb & 0xFFFFFFu, *m_headings.font.gradientRgb},
                                         opacity);
            else
                m_rasterizer.fillEvenOdd(target, rgb & 0xFFFFFFu, opacity);
        }
        // Its pictures warped onto the same plane, as the text's own are.
        if (!m_headingPaths[i].pictures.empty()) {
            const gfx::RectF source{float(-sourceWidth / 2), 0, float(sourceWidth), headingHeight};
            if (const auto map = gfx::ProjectiveMap::fromRectToQuad(source, g.corners)) {
                for (const gfx::TextOutline::Picture& picture : m_headingPaths[i].pictures) {
                    const QRectF& b = picture.box;
                    gfx::warpImage(picture.image, {float(b.x()), float(b.y()), float(b.width()), float(b.height())}, *map,
                                   target, opacity);
                    // The corners join the letters' points so that the rows reported cover the
                    // pictures too; a heading of emoji alone has no other points.
                    for (const QPointF corner : {b.topLeft(), b.bottomRight(), b.topRight(), b.bottomLeft()})
                        m_warpedPoints.push_back(map->map({float(corner.x()), float(corner.y())}));
                }
            }
        }
        float high = INFINITY, low = -INFINITY;
        // A point that warps to no finite height leaves the extent unknown. The whole frame is
        // then reported as changed, because rows missed here would keep stale pixels when the
        // backdrop is put back.
        bool finite = true;
        for (const gfx::PointF point : m_warpedPoints) {
            finite = finite && std::isfinite(point.y);
            high = std::min(high, point.y), low = std::max(low, point.y);
        }
        if (!finite)
            drawn = {0, frame.height()};
        else if (high <= low)
            drawn = drawn.united({std::max(0, int(std::floor(high))), std::min(frame.height(), int(std::ceil(low)) + 1)});
    }
    return drawn;
}

gfx::RowSpan OpeningPainter::layHeadingSoftLayers(size_t index, const QTransform& warp, double screenScale, float opacity,
                                                  const gfx::PixelSpan& target)
{
    // Does for a heading what laySoftLayers does for a flat part, but point by point through the
    // warp. The shift is added before warping, so a shadow lies in the receding plane and shortens
    // with distance, while the blur is applied on the screen at the heading's own scale.
    const PartFont& font = m_headings.font;
    const QList<QPolygonF>& shape = m_headingGrown[index].isEmpty() ? m_headingOutlines[index] : m_headingGrown[index];
    const double em = m_headingPaths[index].emPx;
    gfx::RowSpan drawn;
    if (shape.isEmpty() || opacity <= 0)
        return drawn;
    struct Soft {
        QPointF shift;  // in the heading's own units, in the plane
        double sigmaPx;
        uint32_t rgb;
        double gain;
    };
    std::vector<Soft> layers;
    if (font.hasShadow())
        layers.push_back({{font.shadowXPct / 100 * em, font.shadowYPct / 100 * em},
                          font.shadowBlurPct / 100 * em * screenScale, font.shadowRgb, font.shadowOpacityPct / 100});
    if (font.glowPct > 0)
        layers.push_back({{0, 0}, font.glowPct / 100 * em * screenScale / 2, font.glowRgb.value_or(font.rgb),
                          font.glowStrengthPct / 100});
    for (const Soft& soft : layers) {
        std::vector<gfx::PointF>& points = m_warpedPoints;
        points.clear();
        m_contourEnds.clear();
        float left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
        for (const QPolygonF& outline : shape) {
            for (const QPointF& point : outline) {
                const QPointF mapped = warp.map(point + soft.shift);
                if (!std::isfinite(mapped.x()) || !std::isfinite(mapped.y()))
                    return drawn;  // behind the horizon: nothing to soften
                points.push_back({float(mapped.x()), float(mapped.y())});
                left = std::min(left, points.back().x), right = std::max(right, points.back().x);
                top = std::min(top, points.back().y), bottom = std::max(bottom, points.back().y);
            }
            m_contourEnds.push_back(uint32_t(points.size()));
        }
        // The box on screen is the warped shape with room for the softened edge, cut to the
        // target, so the loops below cannot run outside the buffers.
        const int reach = gfx::boxReach(soft.sigmaPx), margin = 3 * reach + 2;
        const int x0 = std::max(0, int(std::floor(left)) - margin), x1 = std::min(target.width, int(std::ceil(right)) + margin);
        const int y0 = std::max(0, int(std::floor(top)) - margin), y1 = std::min(target.height, int(std::ceil(bottom)) + margin);
        if (x1 <= x0 || y1 <= y0)
            continue;
        // Kept between calls so as not to be allocated for each heading. Just the box is cleared,
        // so pixels outside it may hold an earlier heading's shape and must not be read; the
        // filled letters fall within the box because it is built from their own points.
        m_softPixels.resize(size_t(target.width) * size_t(target.height));
        const gfx::PixelSpan scratch{m_softPixels.data(), target.width, target.height, target.width};
        for (int y = y0; y < y1; ++y)
            std::fill(scratch.row(y) + x0, scratch.row(y) + x1, 0u);
        m_rasterizer.reset(target.width, target.height);
        m_rasterizer.addContours(points.data(), m_contourEnds);
        m_rasterizer.fillEvenOdd(scratch, 0xFFFFFF, 1);
        const int across = x1 - x0, down = y1 - y0;
        m_softCover.resize(size_t(across) * size_t(down));
        // White was filled over zeros, so each colour channel holds the coverage from 0 to 255;
        // red is the one read. It is packed at the box's width, as soften and layCoverage are
        // told.
        for (int y = 0; y < down; ++y)
            for (int x = 0; x < across; ++x)
                m_softCover[size_t(y) * size_t(across) + size_t(x)] = uint16_t((scratch.row(y0 + y)[x0 + x] >> 16) & 0xFF);
        gfx::soften(m_softCover.data(), across, down, reach, m_softSpare, m_softSums);
        // The horizon's fade multiplies the layer's own strength, so shadow and glow vanish
        // together with the letters: a strength of 0.6 at an opacity of 0.5 is laid at 0.3.
        gfx::layCoverage(target, x0, y0, across, m_softCover.data(), 0, down, soft.rgb, float(soft.gain) * opacity);
        drawn = drawn.united({y0, y1});
    }
    return drawn;
}

// The geometry that drawHeadings fills, found without drawing: both go through placeHeadings, so
// for the same arguments they agree. Lines off the frame are included, one entry for each heading
// in order.
std::vector<crawl::LineGeometry> OpeningPainter::headingLines(float lineHeight, float blockWidth,
                                                              float textPositionPct, float angle,
                                                              long double minFilledHeightPx) const
{
    std::vector<crawl::LineGeometry> lines;
    for (const PlacedHeading& heading : placeHeadings(lineHeight, blockWidth, textPositionPct, angle, minFilledHeightPx))
        lines.push_back(heading.geometry);
    return lines;
}

std::vector<bool> OpeningPainter::readableHeadings(float lineHeight, float blockWidth, float textPositionPct,
                                                   float angle, long double minFilledHeightPx) const
{
    std::vector<bool> readable;
    for (const PlacedHeading& heading : placeHeadings(lineHeight, blockWidth, textPositionPct, angle, minFilledHeightPx)) {
        const crawl::LineGeometry& g = heading.geometry;
        // Readable means filled and wholly inside the frame from top to foot. drawHeadings is more
        // lenient and also draws a heading that an edge cuts, so one can be on screen and still be
        // false here.
        readable.push_back(g.filled && g.corners.upperLeft.y >= 0 && g.corners.lowerLeft.y <= float(m_height));
    }
    return readable;
}

} // namespace scene
