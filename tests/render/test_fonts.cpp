// Faces as people name them: a family and its style in one name, a weight and a slant, and
// the face fontconfig sets in place of a family that is not installed.
#include "engine/Composition.h"
#include "engine/Fonts.h"
#include "render/RenderOptions.h"

#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

namespace {

// The inputs' face for the options, or why it cannot be had.
std::variant<render::Inputs, std::string> faceFor(const std::vector<std::string>& options)
{
    std::vector<std::string> arguments = {"--out", "x.png"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const auto parsed = render::parseOptions(arguments);
    if (const auto* problem = std::get_if<std::string>(&parsed))
        return *problem;
    render::Inputs inputs;
    if (auto problem = render::resolveFont(std::get<render::RenderOptions>(parsed).scene, inputs))
        return *problem;
    return inputs;
}

} // namespace

TEST(Fonts, FacesByFamilyStyleWeightAndSlant)
{
    struct Row {
        std::vector<std::string> options;
        const char* file;  // the face's file name; empty: refused, with `says`
        const char* says;
    };
    const Row rows[] = {
        {{"--font", "Noto Sans Bold"}, "NotoSans-Bold.ttf", ""},
        {{"--font", "noto sans italic"}, "NotoSans-Italic.ttf", ""},
        {{"--font", "DejaVu Sans Bold Oblique"}, "DejaVuSans-BoldOblique.ttf", ""},
        {{"--font", "Noto Sans", "--font-weight", "400", "--font-style", "italic"}, "NotoSans-Italic.ttf", ""},
        {{"--font", "Noto Sans", "--font-weight", "900"}, "NotoSans-Bold.ttf", ""},  // its heaviest
        {{"--font", "DejaVu Sans", "--font-weight", "200"}, "DejaVuSans-ExtraLight.ttf", ""},
        {{"--font", "Noto Sans Purple"}, "", "no installed font family is called 'Noto Sans Purple'"},
        {{"--font", "Noto Sans", "--font-weight", "1000"}, "", "--font-weight must be 100 to 950"},
        {{"--font", "Noto Sans", "--font-style", "slanted"}, "", "--font-style expects normal or italic"},
        {{"--font", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "--font-weight", "700"}, "",
         "is one face: give a family"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.options[1] + (row.options.size() > 2 ? " " + row.options[2] + " " + row.options[3] : ""));
        const auto found = faceFor(row.options);
        if (*row.file) {
            ASSERT_TRUE(std::holds_alternative<render::Inputs>(found)) << std::get<std::string>(found);
            EXPECT_EQ(QFileInfo(QString::fromStdString(std::get<render::Inputs>(found).family)).fileName(), row.file);
        } else {
            ASSERT_TRUE(std::holds_alternative<std::string>(found));
            EXPECT_NE(std::get<std::string>(found).find(row.says), std::string::npos) << std::get<std::string>(found);
        }
    }
}

// A family that is not installed is drawn in fontconfig's stand-in for it where its rules
// name one (a face with Arial's metrics), said once; a name no rule knows is refused.
TEST(Fonts, AStandInIsSaid)
{
    const auto standIn = render::substituteFace("Arial");
    if (!standIn)
        GTEST_SKIP() << "no face with Arial's metrics is installed (fonts-liberation2 or fonts-urw-base35 has one)";
    const auto found = faceFor({"--font", "Arial"});
    ASSERT_TRUE(std::holds_alternative<render::Inputs>(found)) << std::get<std::string>(found);
    const render::Inputs& inputs = std::get<render::Inputs>(found);
    ASSERT_EQ(inputs.notes.size(), 1u);
    EXPECT_EQ(inputs.notes[0].code, scene::Diagnostic::Code::FontSubstituted);
    EXPECT_EQ(inputs.notes[0].words, (std::vector<std::string>{"Arial", standIn->family}));
    EXPECT_NE(standIn->family, "Arial");
    EXPECT_TRUE(render::installedFamily(inputs.family)) << inputs.family;
    EXPECT_FALSE(render::substituteFace("Comic Zans")) << "the general fallback is no stand-in";
}
