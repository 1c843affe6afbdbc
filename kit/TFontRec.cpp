// Font records: the points-to-pixels rule and the Qt font built from a record.
#include "kit/TFontRec.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace kit {

namespace {
constexpr int kFallbackDpi = 96;
}

namespace {
std::atomic<int> fixedDpiY{0};
}

void fixScreenDpiY(int dpi)
{
    fixedDpiY = dpi;
}

int screenDpiY()
{
    // Zero means nothing is fixed. This is tested on each call, ahead of the cached screen value,
    // so a later fixScreenDpiY still takes effect.
    if (const int fixed = fixedDpiY)
        return fixed;
    // Worked out once, on the first call that gets this far, and kept for the rest of the run;
    // without a GUI application or a screen it is the fallback.
    static const int dpi = [] {
        const QScreen* screen =
            qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen()
                                                                         : nullptr;
        const int read = screen != nullptr ? int(std::lround(screen->logicalDotsPerInchY())) : 0;
        return read > 0 ? read : kFallbackDpi;
    }();
    return dpi;
}

int fontHeightPx(int sizePt, int dpi)
{
    // Adding 36, half of 72, rounds to the nearest pixel: 10 pt at 96 dpi gives 996 / 72 = 13,
    // returned as -13.
    return -((int64_t(sizePt) * dpi + 36) / 72);
}

int fontHeightPx(int sizePt, double dpi)
{
    const double pixels = std::floor((double(sizePt) * dpi + 36) / 72);
    // The clamp keeps the conversion to int in range; a negative size gives 0.
    return std::isfinite(pixels) ? -int(std::clamp(pixels, 0.0, 1e6)) : 0;
}

bool isFaceInstalled(const std::string& face)
{
    return QFontDatabase::families().contains(QString::fromStdString(face), Qt::CaseInsensitive);
}

QFont makeQFont(const TFontRec& rec)
{
    QFont font;
    if (isFaceInstalled(rec.face))
        font.setFamily(QString::fromStdString(rec.face));
    else
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // The height comes back negative, and Qt needs a pixel size above zero.
    font.setPixelSize(std::max(1, std::abs(fontHeightPx(rec.sizePt, screenDpiY()))));
    font.setBold(rec.style & kFontBold);
    font.setItalic(rec.style & kFontItalic);
    font.setUnderline(rec.style & kFontUnderline);
    font.setStrikeOut(rec.style & kFontStrikeOut);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace kit
