// Build-time exporter of the program's icon images as PNG files for the desktop's icon theme:
// the embedded icon's own images (48, 32 and 16 px) as they are, and any larger sizes asked
// for drawn from the same emblem at that size.
#include "kit/Dib.h"
#include "tools/IconEmblem.h"

#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

bool save(const QImage& image, const std::string& dir)
{
    const std::string out = dir + "/trelvin-" + std::to_string(image.width()) + ".png";
    if (image.isNull() || !image.save(QString::fromStdString(out), "PNG")) {
        std::fprintf(stderr, "exporticons: cannot make %s\n", out.c_str());
        return false;
    }
    return true;
}

QImage drawn(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const iconemblem::Pixel p = iconemblem::iconPixel(x, y, size);
            image.setPixel(x, y, qRgba(p.r, p.g, p.b, p.a));
        }
    }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: exporticons DIR [SIZE...] (reads orbiN.ico.dib, writes trelvin-SIZE.png;\n"
                             "       each SIZE given is drawn at that size as well)\n");
        return 2;
    }
    const std::string dir = argv[1];
    for (int id = 1; id <= 3; ++id) {
        std::ifstream file(dir + "/orbi" + std::to_string(id) + ".ico.dib", std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        if (!save(kit::decodeDib(bytes, kit::DibLayout::Icon), dir))
            return 1;
    }
    for (int i = 2; i < argc; ++i) {
        char* end = nullptr;
        const long size = std::strtol(argv[i], &end, 10);
        if (*end != '\0' || size < 1 || size > 1024) {
            std::fprintf(stderr, "exporticons: %s is no size (1 to 1024)\n", argv[i]);
            return 2;
        }
        if (!save(drawn(int(size)), dir))
            return 1;
    }
    return 0;
}
