// Frames of the crawl element held to a drawing of the same crawl made another way:
// Qt's own text outlines, measurement, projective transform and anti-aliased fill over
// Qt's own scaling of the picture.
#include "crawl/CrawlGeometry.h"
#include "crawl/DemoCrawl.h"
#include "crawl/obTrelvin.h"
#include "gfx/Font.h"
#include "kit/Cp1251.h"
#include "kit/Resources.h"
#include "kit/TextLines.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QGuiApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// 20 points at 96 dots per inch: -((20 * 96 + 36) div 72).
constexpr int kEmPx = 27;

struct Difference {
    double meanPerChannel = 0;  // of 255
    double shareOffBy32 = 0;    // pixels with a channel off by more than 32
    double worstRowMean = 0;    // the mean of the row that differs most: a fault in
                                // one row or band hides in the whole frame's figures
};

Difference compare(const QImage& a, const QImage& b)
{
    double sum = 0, worstRow = 0;
    int64_t off = 0;
    for (int y = 0; y < a.height(); ++y) {
        const double before = sum;
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int dr = std::abs(qRed(p[x]) - qRed(q[x])), dg = std::abs(qGreen(p[x]) - qGreen(q[x]));
            const int db = std::abs(qBlue(p[x]) - qBlue(q[x]));
            sum += dr + dg + db;
            off += std::max({dr, dg, db}) > 32;
        }
        worstRow = std::max(worstRow, (sum - before) / (3.0 * a.width()));
    }
    const double pixels = double(a.width()) * a.height();
    return {sum / (3 * pixels), double(off) / pixels, worstRow};
}

QFont referenceFont()
{
    static const int id = [] {
        const std::string_view face = gfx::bundledFaceData();
        return QFontDatabase::addApplicationFontFromData(QByteArray(face.data(), qsizetype(face.size())));
    }();
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setPixelSize(kEmPx);
    font.setHintingPreference(QFont::PreferNoHinting);
    // The crawl places glyphs by their advances and the face's kern table; the bundled
    // face kerns only through its layout tables, which Qt would apply here.
    font.setKerning(false);
    return font;
}

QString decoded(std::string_view cp1251)
{
    const std::u16string text = kit::decodeCp1251(cp1251);
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

// The frame drawn with Qt alone: the picture scaled by QImage, each line's text path
// mapped from its box onto its trapezoid and filled even-odd with anti-aliasing. Only
// the trapezoids come from the crawl's geometry, which its own tests check by number.
QImage referenceFrame(const QImage& picture, int width, int height, const std::string& text, float angle,
                      float position)
{
    const QFont font = referenceFont();
    const QFontMetricsF metrics(font);
    const auto lines = kit::splitLines(text);
    qreal widest = 0;
    for (const auto line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(decoded(line)));
    const gfx::SizeF block{float(widest), float(metrics.lineSpacing() * qreal(lines.size()))};
    const auto geometry = crawl::layoutCrawl({0, 0, width, height}, angle, position, int(lines.size()), block);

    QImage frame(width, height, QImage::Format_RGB32);
    QPainter painter(&frame);
    painter.drawImage(0, 0, picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.setRenderHint(QPainter::Antialiasing);
    for (size_t i = 0; i < geometry.lines.size(); ++i) {
        const auto& line = geometry.lines[i];
        if (!line.filled)
            continue;
        const QString lineText = decoded(lines[i]);
        QPainterPath path;
        path.addText(geometry.centreX - metrics.horizontalAdvance(lineText) / 2, line.source.y + metrics.ascent(), font,
                     lineText);
        path.setFillRule(Qt::OddEvenFill);
        const QRectF box(line.source.x, line.source.y, line.source.width, line.source.height);
        const auto& c = line.corners;
        QTransform warp;
        if (!QTransform::quadToQuad(QPolygonF({box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()}),
                                    QPolygonF({QPointF(c.upperLeft.x, c.upperLeft.y), QPointF(c.upperRight.x, c.upperRight.y),
                                               QPointF(c.lowerRight.x, c.lowerRight.y),
                                               QPointF(c.lowerLeft.x, c.lowerLeft.y)}),
                                    warp))
            continue;
        painter.setTransform(warp);
        painter.fillPath(path, QColor(255, 255, 0));
    }
    return frame;
}

class ReferenceFixture : public ::testing::Test {
protected:
    crawl::TOBTrelvin& makeCrawl(int width, int height, const std::string& text, int angle)
    {
        form = std::make_unique<QWidget>();
        form->resize(width, height);
        element = std::make_unique<crawl::TOBTrelvin>(form.get());
        element->Width = width;
        element->Height = height;
        element->Font = crawl::demo::kFont;
        element->Picture = picture;
        element->Text = text;
        element->Angle = angle;
        element->Init();
        return *element;
    }

    std::shared_ptr<const QImage> picture = std::make_shared<const QImage>(kit::loadBitmapResource("BITMAP0"));
    std::unique_ptr<QWidget> form;
    std::unique_ptr<crawl::TOBTrelvin> element;
};

// Two lines of tall capitals and deep descenders, over and over: their ink reaches into
// the neighbouring lines' boxes, so later lines land on earlier ones.
std::string overlappingText()
{
    std::string text;
    for (int i = 0; i < 12; ++i)
        text += "\xC9\xD6\xD9\xD4 \xC4\xD3\xC9\r\n\xD9\xE4\xF3 \xD4\xD6\xC9\r\n";  // ЙЦЩФ ДУЙ / Щду ФЦЙ
    return text;
}

} // namespace

// Tolerances set from measurement. On these frames the two drawings differ where they
// flatten curves differently (ours within 0.5 px before the warp, Qt's after it): a
// mean of at most 0.43 of 255, at most 0.63% of pixels off by more than 32 and no row
// worse than 6.2 on average. Each of these faults goes far beyond at least one of the
// limits: a band seam or a dropped line at the bottom edge (a worst row of 39 to 100),
// a font one pixel larger (a mean of 8 to 17).
constexpr double kMaxMean = 1.0;
constexpr double kMaxShareOffBy32 = 0.012;
constexpr double kMaxWorstRowMean = 16;

TEST_F(ReferenceFixture, FramesMatchAnIndependentDrawing)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 96) << "the em size assumes 96 dpi";
    const std::string story = kit::LoadTextResource("Str1");
    struct Row {
        const char* shows;
        int width, height;
        std::string text;
        int angle;
        float position;
    };
    const Row rows[] = {
        {"the demo's size in mid-pass", 384, 261, story, 35, 60},
        {"1920 x 1080, two threads", 1920, 1080, story, 35, 60},
        {"a megapixel frame: the picture copied on two threads", 1280, 820, story, 35, 40},
        {"a line straddling the bottom edge", 640, 400, story, 35, 3},
        {"overlapping lines", 800, 500, overlappingText(), 35, 45},
        {"flat angle 22", 800, 500, story, 22, 50},
        {"steep angle 70", 800, 500, story, 70, 50},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        crawl::TOBTrelvin& crawl = makeCrawl(row.width, row.height, row.text, row.angle);
        crawl.DrawBackground();
        // Every row of the background is the picture as Qt scales it, the rows copied on
        // the helper thread included.
        EXPECT_EQ(crawl.BackBuffer->image(),
                  picture->scaled(row.width, row.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_RGB32));
        ASSERT_TRUE(crawl.DrawLines(crawl.BackBuffer->canvas(), crawl.clientRect(), row.text, float(row.angle),
                                    row.position));
        const QImage reference = referenceFrame(*picture, row.width, row.height, row.text, float(row.angle), row.position);
        const Difference d = compare(crawl.BackBuffer->image(), reference);
        EXPECT_LT(d.meanPerChannel, kMaxMean);
        EXPECT_LT(d.shareOffBy32, kMaxShareOffBy32);
        EXPECT_LT(d.worstRowMean, kMaxWorstRowMean);
    }
}
