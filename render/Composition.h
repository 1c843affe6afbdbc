// A crawl as a render composes it: the inputs an options set names, read and checked,
// and the stage that draws the opening's frames at any size. Shared by trelvin-render
// and the studio's preview.
#pragma once

#include "crawl/DemoCrawl.h"
#include "crawl/obTrelvin.h"
#include "render/RenderOptions.h"
#include "render/SoundTrack.h"
#include "scene/Opening.h"
#include "scene/Timeline.h"

#include <QImage>
#include <QWidget>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace render {

enum class OutputKind;

inline constexpr uint32_t kBlackBgr = 0x000000, kWhiteBgr = 0xFFFFFF;

struct Inputs {
    std::string text;  // readied for the element: CR LF lines
    kit::TextEncoding encoding = kit::TextEncoding::Cp1251;
    std::optional<std::string> sceneText;  // the text as a scene keeps it; none: the built-in one
    crawl::PictureHandle picture;
    std::string family;
    // The opening's parts with their faces found and their colours settled.
    scene::IntroSettings intro;
    scene::TitleSettings title;
    scene::HeadingSettings headings;
};

// Each reads what the options name into `in`, or says why it cannot.
std::optional<std::string> readText(const RenderOptions& o, Inputs& in);
std::optional<std::string> readPicture(const RenderOptions& o, Inputs& in);
std::optional<std::string> resolveFont(const RenderOptions& o, Inputs& in);
std::optional<std::string> readOpening(const RenderOptions& o, Inputs& in);
// All four, in order.
std::optional<std::string> readInputs(const RenderOptions& o, Inputs& in);

// The crawl element on a window that is never shown, set up as the options say. Unless
// a font size is given, the composition scales with the frame's height: the font and the
// smallest filled height grow from the demo's at its 261 px high crawl, so that any size
// shows what the demo shows and a pass has the same frames at every size.
struct Stage {
    QWidget form;
    crawl::TOBTrelvin crawl{&form};
    scene::OpeningPainter opening;
    // The text's line height and block width (the same at every position), and how far
    // the headings above it delay it, in percent of the height.
    float lineHeight = 0, blockWidth = 0;
    double textDelayPct = 0;
    // Where the crawl's lines recede to, which the title recedes toward too.
    double horizonX = 0, horizonY = 0;

    Stage(const RenderOptions& o, const Inputs& in)
        : opening(in.intro, in.title, in.headings, o.width, o.height)
    {
        form.resize(o.width, o.height);
        crawl.Width = o.width;
        crawl.Height = o.height;
        crawl.Font = {in.family, o.sizePt.value_or(crawl::demo::kFont.sizePt), kit::kFontBold,
                      kit::swapRedAndBlue(o.colorRgb), crawl::demo::kCyrillicCharset};
        crawl.Picture = in.picture;
        crawl.Color = in.picture ? crawl::demo::kColor : kBlackBgr;
        crawl.Tile = o.tile;
        crawl.Text = in.text;
        crawl.Angle = o.angleDeg;
        crawl.Encoding = in.encoding;
        crawl.Align = o.align;
        crawl.StepPct = o.speedPct;
        if (!o.sizePt) {
            const double scale = double(o.height) / crawl::demo::kHeightPx;
            crawl.FontScale = scale;
            crawl.MinFilledHeightPx = crawl::kMinFilledHeightPx * scale;
        }
        crawl.Init();
        crawl.DrawBackground();  // gives the canvas its font
        if (crawl.BackBuffer && crawl.BackBuffer->hasImage()) {
            const crawl::CrawlGeometry start = textGeometryAt(0);
            lineHeight = start.lineHeight;
            blockWidth = start.lines.empty() ? 0 : start.lines.front().source.width;
            textDelayPct = scene::headingsOffsetPct(opening.headings(), lineHeight, o.height);
            scene::crawlHorizon(start, o.height, horizonX, horizonY);
        }
    }

    // Whether anything of the crawl is still to come or filled: the pass's end.
    scene::FilledAt filledAt()
    {
        return [this](float position) { return textPosition(position) < 0 || geometryAt(position).result; };
    }

    // The text's own position when the crawl (headings and text) has risen `position`.
    float textPosition(float position) const { return float(double(position) - textDelayPct); }

    crawl::CrawlGeometry textGeometryAt(float textPositionPct)
    {
        return crawl.LinesGeometry(crawl.BackBuffer->canvas(), crawl.clientRect(), crawl.Text, float(crawl.Angle),
                                   textPositionPct, crawl::LineExtent::UntilSettled);
    }

    // The text's lines with the crawl risen `position`; none while they are still below.
    crawl::CrawlGeometry geometryAt(float position)
    {
        const float text = textPosition(position);
        return text < 0 ? crawl::CrawlGeometry{} : textGeometryAt(text);
    }

    // The backdrop alone, over `backgroundBgr` where there is no picture.
    const QImage& background(uint32_t backgroundBgr)
    {
        crawl.Color = backgroundBgr;
        crawl.DrawBackground();
        return crawl.BackBuffer->image();
    }

    // The crawl at `position` without the title, over `backgroundBgr`.
    QImage draw(float position, uint32_t backgroundBgr)
    {
        background(backgroundBgr);
        const float text = textPosition(position);
        if (text >= 0)
            crawl.DrawLines(crawl.BackBuffer->canvas(), crawl.clientRect(), crawl.Text, float(crawl.Angle), text);
        // Shares the buffer's pixels until something is painted over them.
        QImage frame = crawl.BackBuffer->image();
        if (opening.hasHeadings())
            opening.drawHeadings(frame, lineHeight, blockWidth, text, float(crawl.Angle), crawl.MinFilledHeightPx);
        return frame;
    }

    // One frame of the opening: the intro on the backdrop, or the crawl with the title
    // receding over it.
    QImage compose(const scene::ExportFrame& moment, uint32_t backgroundBgr)
    {
        if (moment.isIntro()) {
            QImage frame = background(backgroundBgr);
            opening.drawIntro(frame, scene::introOpacity(opening.intro(), moment.introSeconds));
            return frame;
        }
        QImage frame = draw(moment.positionPct, backgroundBgr);
        if (opening.hasTitle()) {
            if (const auto placed = scene::titleAt(opening.title(), moment.crawlSeconds, frame.width(), frame.height(),
                                                   horizonX, horizonY))
                opening.drawTitle(frame, *placed);
        }
        return frame;
    }
};

// How long the intro lasts before the crawl starts.
double introSeconds(Stage& stage);

// The export's timing: the options' rate, or 30 frames a second for a video and the
// demo's 30 ms frames for the rest; with a duration, the speed that fills it.
std::variant<scene::TimelineSettings, std::string> timelineOf(const RenderOptions& o, std::optional<OutputKind> kind,
                                                              Stage& stage,
                                                              const std::optional<SoundTrack>& sound = {});

// Every frame of the export, the intro's first, or why there are too many.
std::variant<std::vector<scene::ExportFrame>, std::string> frameList(const RenderOptions& o,
                                                                   const scene::TimelineSettings& timeline,
                                                                   Stage& stage);

// A frame faded toward black by `brightness`; a transparent one fades out instead.
QImage faded(const QImage& frame, float brightness);

} // namespace render
