// The program's resources: lookup by name, and the layout of what it carries.
#include "kit/Resources.h"
#include "kit/TextLines.h"
#include "resources/ProgramResources.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Checks that the program's resource table can be searched by name or number and that the stored
// bytes have the layout their readers expect. The fixture installs the program's table before each
// of its tests; the table is shared by the whole process, so the test that swaps in its own puts
// the program's back. Header fields are read with a byte copy, which needs no alignment but
// assumes a little-endian machine.
uint32_t le32(const uint8_t* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

class ProgramResources : public ::testing::Test {
protected:
    void SetUp() override { kit::installResources(programResources()); }
};

} // namespace

TEST_F(ProgramResources, TextsByNameWithoutRegardToCase)
{
    struct Row {
        const char* name;
        size_t bytes;  // text bytes, the NUL left off
        size_t lines;
    };
    // An unknown name and an empty one both give an empty text, not an error.
    const Row rows[] = {{"STR1", 468, 21}, {"Str1", 468, 21}, {"str2", 625, 13}, {"Str3", 0, 0}, {"", 0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string text = kit::LoadTextResource(row.name);
        EXPECT_EQ(text.size(), row.bytes);
        EXPECT_EQ(kit::splitLines(text).size(), row.lines);
        EXPECT_EQ(text.find('\0'), std::string::npos);
    }
    // Stored as CR LF lines with one NUL as the last byte and no break after the last line.
    for (const char* name : {"STR1", "STR2"}) {
        const auto* entry = kit::findResource(kit::ResourceType::Text100, name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->language, 1049);
        EXPECT_EQ(entry->bytes.back(), 0);
        EXPECT_NE(entry->bytes[entry->bytes.size() - 2], '\n');
    }
    // One more than the text lengths above, 468 and 625, for the closing NUL.
    EXPECT_EQ(kit::findResource(kit::ResourceType::Text100, "STR1")->bytes.size(), 469u);
    EXPECT_EQ(kit::findResource(kit::ResourceType::Text100, "STR2")->bytes.size(), 626u);
}

TEST_F(ProgramResources, PictureIsABottomUp32BitDib)
{
    const auto* entry = kit::findResource(kit::ResourceType::Bitmap, "bitmap0");
    ASSERT_NE(entry, nullptr);
    const uint8_t* b = entry->bytes.data();
    // A 40-byte header plus 1133 * 785 pixels of 4 bytes: 40 + 3557620. The loop below relies on
    // this exact size to stay in bounds.
    ASSERT_EQ(entry->bytes.size(), 3557660u);
    EXPECT_EQ(le32(b), 40u);
    EXPECT_EQ(le32(b + 4), 1133u);
    EXPECT_EQ(le32(b + 8), 785u);  // positive: rows bottom-up
    EXPECT_EQ(b[14], 32);
    EXPECT_EQ(le32(b + 16), 0u);  // uncompressed
    EXPECT_EQ(le32(b + 32), 0u);  // no colour table
    double sum = 0;
    for (size_t i = 40; i < entry->bytes.size(); i += 4) {
        // The fourth byte is unused padding; taken for alpha, it would make the whole picture
        // transparent.
        ASSERT_EQ(b[i + 3], 0) << "fourth byte of pixel " << (i - 40) / 4;
        sum += b[i] + b[i + 1] + b[i + 2];
    }
    EXPECT_LT(sum / (1133.0 * 785 * 3), 20.0) << "mostly near-black";
    const QImage picture = kit::loadBitmapResource("BITMAP0");
    EXPECT_EQ(picture.size(), QSize(1133, 785));
}

TEST_F(ProgramResources, IconGroupAndManifest)
{
    const auto* group = kit::findResource(kit::ResourceType::IconGroup, "ORBI");
    ASSERT_NE(group, nullptr);
    // An icon group is a 6-byte header followed by one 14-byte entry per image.
    ASSERT_EQ(group->bytes.size(), 6u + 3 * 14);
    const int sizes[] = {48, 32, 16};
    // Each size is a 40-byte header, the 32-bit pixels and a 1-bit mask with rows padded to 4
    // bytes: for 48, 40 + 9216 + 384 = 9640.
    const size_t bytes[] = {9640, 4264, 1128};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(sizes[i]);
        const uint8_t* entry = group->bytes.data() + 6 + 14 * i;
        // Within an entry, byte 0 is the width, byte 6 the low byte of the bit depth and byte 12
        // the low byte of the icon's number.
        EXPECT_EQ(entry[0], sizes[i]);
        EXPECT_EQ(entry[6], 32);
        EXPECT_EQ(entry[12], i + 1);
        const auto* image = kit::findResource(kit::ResourceType::Icon, uint16_t(i + 1));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->bytes.size(), bytes[i]);
    }
    const auto* manifest = kit::findResource(kit::ResourceType::Manifest, uint16_t(1));
    ASSERT_NE(manifest, nullptr);
    EXPECT_EQ(manifest->bytes.size(), 581u);
    EXPECT_EQ(manifest->language, 0);
}

TEST(ResourceTable, AFixtureTableReplacesTheProgramOne)
{
    // The byte after the NUL must not reach the text.
    static const uint8_t text[] = {'h', 'i', 0, 'x'};
    static const kit::ResourceEntry table[] = {
        {kit::ResourceType::Text100, "Greeting", 0, 1049, text},
    };
    kit::installResources(table);
    EXPECT_EQ(kit::LoadTextResource("GREETING"), "hi");
    // Installing replaces the former table and does not add to it.
    EXPECT_EQ(kit::LoadTextResource("STR1"), "");
    EXPECT_TRUE(kit::loadBitmapResource("BITMAP0").isNull());
    kit::installResources(programResources());
}
