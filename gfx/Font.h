// Fonts of the 2-D layer: glyph outlines of a string, laid out on one line, and the
// measurement of a multi-line block.
#pragma once

#include "gfx/Geometry.h"
#include "gfx/Path.h"

#include <QImage>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace gfx {

// What a canvas holds as its font: a copy of every attribute of a control's font.
struct FontSpec {
    std::string family;
    float heightPx = -11;  // negative: the character (em) height, which may be fractional
    bool bold = false;
    bool italic = false;
    uint8_t charset = 1;
    uint32_t color = 0;  // 0x00BBGGRR; not part of the face
    // Lines laid out by Qt's text layout: shaped (kerning, ligatures, joining, marks),
    // in the bidirectional algorithm's order, with characters the face lacks drawn from
    // the installed faces that have them. Without it, each character's glyph follows
    // the last by its advance, as the demo lays lines out.
    bool shaped = false;
    // Added after each letter of a shaped line, in pixels (negative: drawn closer).
    float letterSpacingPx = 0;
    // What a shaped line's runs of Chinese, Japanese and Korean are read in, as fontconfig
    // names languages (zh-cn, zh-tw, zh-hk, ja, ko): each run is drawn in one face made
    // for it (see cjkFamily). Empty: each of their characters from the first face that
    // has it.
    std::string language = {};
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// A glyph that is a picture (a colour font's, such as emoji), drawn finer than its size.
struct ColourGlyph {
    QImage image;  // premultiplied ARGB
    RectF box;     // what it covers, from the glyph's origin on the baseline, in pixels
};

struct PlacedGlyph {
    uint32_t index;
    PointF origin;      // on the baseline
    uint16_t face = 0;  // which of the font's faces draws it (a shaped line's fallbacks)
    bool blank = false;  // a space between words
};

class Font {
public:
    // The face for `wanted`: the font file its family names with an absolute path, the
    // installed family of that name, or else the bundled heavy face, so that every
    // machine draws the same. Fonts are shared and kept: the
    // flattened glyphs they cache serve every later frame.
    static std::shared_ptr<const Font> resolve(const FontSpec& wanted);
    // The same face, made anew for one owner and shared with nobody: what a thread that
    // works beside the others draws with, since a font's caches are not locked.
    static std::shared_ptr<const Font> load(const FontSpec& wanted);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    float emSizePx() const { return m_emSizePx; }
    // The glyph of a space, where words of a justified line are spread apart.
    uint32_t spaceGlyph() const;
    float ascentPx() const { return m_ascentPx; }

    // Glyphs of one line, unwrapped, centred on `origin.x`, their top at `origin.y`.
    // A shaped line is ordered in a paragraph of the given direction (a line of its own,
    // by its first strong character, when none is given).
    enum class Paragraph { Auto, LeftToRight, RightToLeft };
    std::vector<PlacedGlyph> layoutLine(std::u16string_view line, PointF origin,
                                        Paragraph paragraph = Paragraph::Auto) const;

    // The outlines of one line laid out as above.
    Path lineOutline(std::u16string_view line, PointF origin) const;

    // One glyph's outline flattened within `tolerance`, at origin (0, 0) on its
    // baseline; cached per face, glyph and tolerance.
    const Polyline& flattenedGlyph(uint32_t index, float tolerance, uint16_t face = 0) const;
    // The glyphs of a line grown by `widthPx` all round (their outlines stroked, round at
    // the corners, and joined with them and with each other): what an outline of that
    // width is filled as, under the letters. Contours that never cross, so that an
    // even-odd fill fills it even where neighbours' outlines meet.
    Polyline outlinedLine(const std::vector<PlacedGlyph>& glyphs, float widthPx, float tolerance) const;

    // The glyph's picture where its face is a colour font (shaped lines only), else null.
    const ColourGlyph* colourGlyph(uint32_t index, uint16_t face) const;

    bool isShaped() const { return m_shaped; }
    // The family of one of the faces a shaped line draws from (PlacedGlyph::face).
    std::string faceFamily(uint16_t face) const;
    // The characters of `text` that a line cannot draw, each once, in the order they come:
    // for a shaped font those that neither this face nor any installed face has, else
    // those this face lacks.
    std::u32string missingCharacters(std::u16string_view text) const;

    // Width of the widest line and height of all lines of `text`; CR LF, CR and LF each
    // break a line and a final break adds none.
    SizeF measureBlock(std::u16string_view text) const;
    // The advance of one line, laid out as layoutLine lays it.
    float lineAdvance(std::u16string_view line) const;

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);
    std::vector<PlacedGlyph> shapedLine(std::u16string_view line, PointF origin, Paragraph paragraph) const;

    std::unique_ptr<Impl> m_impl;
    bool m_shaped = false;
    float m_emSizePx = 0;
    float m_ascentPx = 0;
    float m_lineSpacingPx = 0;
    // Flattened outlines, one map for each face (a shaped line's fallbacks after the first).
    mutable std::vector<std::unordered_map<uint64_t, Polyline>> m_flattened;
    mutable std::map<std::pair<uint16_t, uint32_t>, std::optional<ColourGlyph>> m_colourGlyphs;
};

// The bundled face's file contents, compiled into the program.
std::string_view bundledFaceData();

} // namespace gfx
