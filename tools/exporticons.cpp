// Build-time exporter of the program's icon images as PNG files for the desktop's icon theme.
#include "kit/Dib.h"

#include <QImage>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: exporticons DIR (reads orbiN.ico.dib, writes trelvin-SIZE.png)\n");
        return 2;
    }
    const std::string dir = argv[1];
    for (int id = 1; id <= 3; ++id) {
        std::ifstream file(dir + "/orbi" + std::to_string(id) + ".ico.dib", std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        const QImage image = kit::decodeDib(bytes, kit::DibLayout::Icon);
        const std::string out = dir + "/trelvin-" + std::to_string(image.width()) + ".png";
        if (image.isNull() || !image.save(QString::fromStdString(out), "PNG")) {
            std::fprintf(stderr, "exporticons: cannot make %s\n", out.c_str());
            return 1;
        }
    }
    return 0;
}
