// Text as Qt outlines, for the parts drawn around the crawl with QPainter: the same faces
// the crawl resolves (a font file, an installed family, else the bundled face).
#pragma once

#include <QImage>
#include <QPainterPath>

#include <string>
#include <string_view>
#include <vector>

namespace gfx {

struct TextOutline {
    QPainterPath path;  // the pen starts at x 0; the line's top is y 0
    // The glyphs that are pictures (colour emoji), each drawn finer than its size, and
    // the box it covers, in the path's coordinates; shaped lines only.
    struct Picture {
        QImage image;  // premultiplied ARGB
        QRectF box;
    };
    std::vector<Picture> pictures;
    float advance = 0;     // the line's width
    float lineHeight = 0;  // the face's ascent, descent and leading
};

// Whether `c` is one of the characters Unicode shows as a picture (the emoji blocks, and
// the older symbols it draws as pictures by default), which an outline cannot hold.
bool isEmojiPicture(char32_t c);

// One line's outline in `family` at `emSizePx`; `shaped`: laid out by Qt's text layout,
// as a shaped FontSpec lays its lines out, its Chinese, Japanese and Korean read in
// `language` (see FontSpec).
TextOutline textOutline(const std::string& family, bool bold, std::u16string_view line, float emSizePx,
                        bool shaped = false, const std::string& language = {});

} // namespace gfx
