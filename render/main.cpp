// trelvin-render: the crawl drawn without a window, frame for frame as the demo draws it,
// written as PNG, a PNG sequence, an animated GIF or a video, or its geometry as JSON.
#include "crawl/obTrelvin.h"
#include "kit/Colors.h"
#include "kit/Resources.h"
#include "kit/TextLines.h"
#include "render/FrameSink.h"
#include "render/GeometryJson.h"
#include "render/RenderOptions.h"
#include "resources/ProgramResources.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int kBadInput = 2;
constexpr int kInterrupted = 130;
constexpr qint64 kMaxTextBytes = qint64(256) << 20;

volatile std::sig_atomic_t g_interrupted = 0;

void onInterrupt(int)
{
    g_interrupted = 1;
}

int failWith(const std::string& message, int code = kBadInput)
{
    std::fprintf(stderr, "trelvin-render: %s\n", message.c_str());
    return code;
}

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// A bar on standard error, redrawn in place; only when a person watches the terminal.
class Progress {
public:
    explicit Progress(int total) : m_total(total), m_shown(isatty(STDERR_FILENO) != 0 && total > 1) {}
    ~Progress()
    {
        if (m_shown)
            std::fputs("\r\033[K", stderr);
    }
    void step(int done)
    {
        if (!m_shown)
            return;
        constexpr int kWidth = 40;
        const int filled = int(int64_t(done) * kWidth / m_total);
        std::fprintf(stderr, "\r[%-*s] %d/%d frames", kWidth, std::string(size_t(filled), '#').c_str(), done, m_total);
        std::fflush(stderr);
    }

private:
    int m_total;
    bool m_shown;
};

struct Inputs {
    std::string text;
    crawl::PictureHandle picture;
    std::string family;
};

// Reads what the options name; an error line when something cannot be read.
std::optional<std::string> readInputs(const render::RenderOptions& o, Inputs& in)
{
    if (o.textFile) {
        QFile file(QString::fromStdString(*o.textFile));
        if (!file.open(QIODevice::ReadOnly))
            return "cannot read the text " + *o.textFile + ": " + file.errorString().toStdString();
        if (file.size() > kMaxTextBytes)
            return "the text " + *o.textFile + " is larger than 256 MiB";
        const QByteArray bytes = file.readAll();
        in.text.assign(bytes.constData(), size_t(bytes.size()));
    } else {
        in.text = kit::LoadTextResource("Str1");
    }
    if (o.pictureFile) {
        QImage picture(QString::fromStdString(*o.pictureFile));
        if (picture.isNull())
            return "cannot read the picture " + *o.pictureFile;
        in.picture = std::make_shared<const QImage>(std::move(picture));
    } else if (!o.noPicture) {
        in.picture = std::make_shared<const QImage>(kit::loadBitmapResource("BITMAP0"));
    }
    in.family = o.font;
    if (QFileInfo(QString::fromStdString(o.font)).isFile()) {
        const int id = QFontDatabase::addApplicationFont(QString::fromStdString(o.font));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            return "cannot read the font " + o.font;
        in.family = families.first().toStdString();
    }
    return std::nullopt;
}

// The crawl element on a window that is never shown, set up as the options say.
struct Stage {
    QWidget form;
    crawl::TOBTrelvin crawl{&form};

    Stage(const render::RenderOptions& o, const Inputs& in)
    {
        form.resize(o.width, o.height);
        crawl.Width = o.width;
        crawl.Height = o.height;
        crawl.Font = {in.family, o.sizePt, kit::kFontBold, kit::swapRedAndBlue(o.colorRgb), 204};
        crawl.Picture = in.picture;
        crawl.Tile = o.tile;
        crawl.Text = in.text;
        crawl.Angle = o.angleDeg;
        crawl.Encoding = o.textFile ? o.encoding : kit::TextEncoding::Cp1251;
        crawl.StepPct = o.speedPct;
        crawl.Init();
    }
};

// Ticks in a pass: up to and with the first tick on which no line is filled. Zero
// when the pass is longer than `limit`.
int passLength(Stage& stage, long double stepPct, int limit)
{
    crawl::TOBTrelvin& c = stage.crawl;
    c.DrawBackground();  // gives the canvas its font
    float position = 0;
    for (int tick = 1; tick <= limit; ++tick) {
        position = crawl::advancePosition(position, stepPct);
        if (!c.LinesGeometry(c.BackBuffer->canvas(), c.clientRect(), c.Text, float(c.Angle), position,
                             crawl::LineExtent::UntilSettled)
                 .result)
            return tick;
    }
    return 0;
}

int printGeometry(const render::RenderOptions& o, Stage& stage)
{
    crawl::TOBTrelvin& c = stage.crawl;
    const gfx::RectI rect{0, 0, o.width, o.height};
    crawl::CrawlGeometry geometry;
    if (o.block || o.lines) {
        const int lines = o.lines.value_or(int(kit::splitLines(c.Text).size()));
        gfx::SizeF block;
        if (o.block) {
            block = {o.block->first, o.block->second};
        } else {
            c.DrawBackground();
            block = gfx::Font::resolve(c.BackBuffer->canvas().font)->measureBlock(kit::decodeText(c.Text, c.Encoding));
        }
        geometry = crawl::layoutCrawl(rect, float(o.angleDeg), *o.position, lines, block);
    } else {
        c.DrawBackground();
        geometry = c.LinesGeometry(c.BackBuffer->canvas(), rect, c.Text, float(o.angleDeg), *o.position);
    }
    const std::string json = render::geometryJson(geometry);
    std::fwrite(json.data(), 1, json.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : failWith("cannot write the geometry");
}

int renderFrames(const render::RenderOptions& o, Stage& stage)
{
    std::string error;
    std::unique_ptr<render::FrameSink> sink = render::makeSink(o.out, error);
    if (!sink)
        return failWith(error);
    crawl::TOBTrelvin& c = stage.crawl;
    int frames = 1;
    if (!o.position && !sink->wantsOneFrame()) {
        frames = passLength(stage, o.speedPct, o.maxFrames);
        if (frames == 0)
            return failWith("the pass does not end within " + std::to_string(o.maxFrames) +
                            " frames (an angle of 0 or less never ends one); use --position or --max-frames");
    }
    if (!sink->open(o.width, o.height))
        return failWith(sink->error());
    Progress progress(frames);
    c.Position = 0;
    for (int frame = 1; frame <= frames; ++frame) {
        if (g_interrupted)
            return failWith("interrupted; nothing was written", kInterrupted);
        if (o.position) {
            c.DrawBackground();
            c.DrawLines(c.BackBuffer->canvas(), c.clientRect(), c.Text, float(c.Angle), *o.position);
        } else {
            c.Tick();
        }
        if (!sink->write(c.BackBuffer->image()))
            return failWith(sink->error());
        progress.step(frame);
    }
    if (g_interrupted)
        return failWith("interrupted; nothing was written", kInterrupted);
    return sink->finish() ? 0 : failWith(sink->error());
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = render::parseOptions(arguments);
    if (const auto* error = std::get_if<std::string>(&parsed))
        return failWith(*error);
    const render::RenderOptions& options = std::get<render::RenderOptions>(parsed);
    if (options.help) {
        std::fputs(render::helpText().c_str(), stdout);
        return 0;
    }
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
    // No window is ever shown: the crawl draws into its own buffer.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    kit::installResources(programResources());

    Inputs inputs;
    if (const auto error = readInputs(options, inputs))
        return failWith(*error);
    Stage stage(options, inputs);
    if (!stage.crawl.BackBuffer || !stage.crawl.BackBuffer->hasImage())
        return failWith("cannot make a frame of " + std::to_string(options.width) + "x" +
                        std::to_string(options.height) + " pixels (not enough memory)");
    return options.geometry ? printGeometry(options, stage) : renderFrames(options, stage);
}
