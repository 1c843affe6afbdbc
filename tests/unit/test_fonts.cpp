// A font record's numbers: the points-to-pixels rule and the fill colour of its colour.
#include "crawl/obTrelvin.h"
#include "kit/TFontRec.h"

#include <gtest/gtest.h>

TEST(FontRecord, PointsToPixels)
{
    struct Row {
        const char* shows;
        int sizePt, dpi, heightPx;
    };
    // The size is points * dpi / 72 plus a half, cut to a whole number and negated. 8 points at 96
    // dpi make 10.67, then 11.17, hence -11; 1 point at 35 dpi makes 0.986 and falls to 0.
    const Row rows[] = {
        {"the controls' 8 points at 96 dpi", 8, 96, -11},
        {"the crawl's 20 points at 96 dpi", 20, 96, -27},
        {"8 points at 120 dpi", 8, 120, -13},
        {"20 points at 192 dpi: 53.8 truncates", 20, 192, -53},
        {"half a pixel rounds up (1 point at 36 dpi)", 1, 36, -1},
        {"just under half a pixel truncates away", 1, 35, 0},
        {"no size", 0, 96, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        EXPECT_EQ(kit::fontHeightPx(row.sizePt, row.dpi), row.heightPx);
    }
}

TEST(FontRecord, FillColourIgnoresTheTopByte)
{
    struct Row {
        const char* shows;
        uint32_t fontColor, fillRgb;
    };
    // The font colour holds red in its lowest byte and the fill holds it in its highest, so
    // 0x123456 turns into 0x563412. With the top byte ignored, 0x8000000F is simply a red of 0x0F.
    const Row rows[] = {
        {"yellow", 0x0000FFFF, 0xFFFF00},
        {"red and blue trade places", 0x00123456, 0x563412},
        {"a system colour's flag is not looked up", 0x8000000F, 0x0F0000},
        {"every top bit ignored", 0xFF00FF00, 0x00FF00},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        EXPECT_EQ(crawl::fillRgbOfFontColor(row.fontColor), row.fillRgb);
    }
}
