// An element's font record and its conversion to a pixel-sized Qt font.
#pragma once

#include <QFont>

#include <cstdint>
#include <string>

namespace kit {

enum FontStyleBit : uint8_t { kFontBold = 1, kFontItalic = 2, kFontUnderline = 4, kFontStrikeOut = 8 };

struct TFontRec {
    std::string face;
    int sizePt = 8;
    uint8_t style = 0;
    uint32_t color = 0;  // 0x00BBGGRR
    uint8_t charset = 1;
};

// The screen's vertical dots per inch, read once; 96 when there is no screen.
int screenDpiY();
// Makes screenDpiY() answer `dpi` whatever the screen (for drawing that must not depend
// on the screen of the program it runs in).
void fixScreenDpiY(int dpi);

// −((points × dpi + 36) div 72), the division truncating: a character height in pixels.
int fontHeightPx(int sizePt, int dpi);
// The same for a resolution that need not be whole (a screen's dpi times a scale).
int fontHeightPx(int sizePt, double dpi);

// Where the face is not installed, the system's default sans-serif stands in.
QFont makeQFont(const TFontRec& rec);

// Whether the font database knows `face` (without regard to letter case).
bool isFaceInstalled(const std::string& face);

} // namespace kit
