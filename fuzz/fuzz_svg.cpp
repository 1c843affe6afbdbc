// Fuzz target: the check that a drawing reads nothing outside itself, on any bytes. A
// drawing it lets through is then drawn, as the title and the picture draw it; neither step
// may crash or hang.
#include "io/InputFile.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!scene::isSvg(bytes, "drawing.svg") || scene::svgOutsideReference(bytes))
        return 0;
    QSvgRenderer drawing(bytes);
    if (drawing.isValid()) {
        QImage target(32, 32, QImage::Format_ARGB32_Premultiplied);
        target.fill(0);
        QPainter painter(&target);
        drawing.render(&painter);
    }
    return 0;
}
