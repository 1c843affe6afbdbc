// Reading the files that a user names, and only those.
#include "io/InputFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QXmlStreamReader>

#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/stat.h>

namespace scene {

namespace {

// What a non-plain file is, for the message.
std::string kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return "no plain file";
}

// A reference that stays inside the drawing: a fragment (#id), or data in the value itself.
bool insideDrawing(QStringView value)
{
    // An empty value points nowhere and counts as inside. Only the start is looked at, so "#a"
    // passes while "shapes.svg#a" does not, and a relative name is as much outside as a full
    // address.
    const QStringView trimmed = value.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith(u'#') || trimmed.startsWith(u"data:", Qt::CaseInsensitive);
}

// The first url(...) in a style or paint value that leaves the drawing.
std::optional<QString> outsideUrl(QStringView value)
{
    qsizetype from = 0;
    // Each turn resumes after the last "url(", so the search moves on until a target fails. In
    // "url(#a) url(b.png)" the first passes and b.png is returned.
    while ((from = value.indexOf(u"url(", from, Qt::CaseInsensitive)) >= 0) {
        from += 4;
        const qsizetype end = value.indexOf(u')', from);
        // Without a closing bracket end is -1, and a length of -1 makes mid take the rest of the
        // value, so an unfinished url( is still judged.
        QStringView target = value.mid(from, end < 0 ? -1 : end - from).trimmed();
        // Quotes go before the test, since a quoted "#a" would start with the quote mark and be
        // taken for an outside reference.
        if (target.startsWith(u'"') || target.startsWith(u'\''))
            target = target.mid(1, target.size() - 2);
        if (!insideDrawing(target))
            return target.toString();
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> plainFileProblem(const std::string& path, const std::string& what)
{
    struct stat status {};
    // stat follows symbolic links, so a link to a plain file passes, and a link to a folder is
    // reported as a folder.
    if (::stat(path.c_str(), &status) != 0)
        return "cannot read the " + what + " " + path + ": " + std::strerror(errno);
    if (!S_ISREG(status.st_mode))
        return "the " + what + " " + path + " is " + kindOf(status.st_mode) + ", not a plain file";
    return std::nullopt;
}

std::variant<QByteArray, std::string> readPlainFile(const std::string& path, const std::string& what, qint64 maxBytes)
{
    // Comes before the open, because opening a FIFO for reading can block until something writes
    // to it.
    if (auto problem = plainFileProblem(path, what))
        return *problem;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return "cannot read the " + what + " " + path + ": " + file.errorString().toStdString();
    // Asks for one byte over the limit, so a file that is too large shows itself without being
    // read whole: with maxBytes 1048576, getting 1048577 bytes is refused and 1048576 passes.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return "cannot read the " + what + " " + path + ": " + file.errorString().toStdString();
    if (bytes.size() > maxBytes)
        return "the " + what + " " + path + " is larger than " + std::to_string(maxBytes >> 20) + " MiB";
    return bytes;
}

std::variant<PictureBytes, std::string> readPicture(const std::string& path, const std::string& what, qint64 maxBytes)
{
    auto read = readPlainFile(path, what, maxBytes);
    if (const auto* problem = std::get_if<std::string>(&read))
        return *problem;
    PictureBytes picture{std::move(std::get<QByteArray>(read)), false};
    if (picture.bytes.isEmpty())
        return "the " + what + " " + path + " is empty";
    // Decided here once and kept in the result. A drawing is searched for outside references
    // before its bytes are handed back, so finding one gives the caller an error in place of the
    // picture.
    picture.svg = isSvg(picture.bytes, path);
    if (picture.svg) {
        if (const auto reference = svgOutsideReference(picture.bytes))
            return "the " + what + " " + path + " is a drawing that reads from outside itself (" + *reference +
                   "); only the file named is read, so put what it shows inside it";
    }
    return picture;
}

namespace {

// Makes no bounds check of its own: pngWhole makes sure the four bytes are there before it calls.
uint32_t bigEndian32(const QByteArray& bytes, qsizetype at)
{
    uint32_t value = 0;
    for (qsizetype i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

uint32_t littleEndian32(const QByteArray& bytes, qsizetype at)
{
    uint32_t value = 0;
    for (qsizetype i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The CRC-32 that PNG chunks carry, taken a byte at a time: a table entry holds the eight bit
// steps for one byte value. The table is built on the first call and kept, and the language has a
// function's static initialised once even if two threads arrive together.
uint32_t crc32Of(const char* data, size_t size)
{
    static const auto table = [] {
        std::array<uint32_t, 256> made{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            made[n] = c;
        }
        return made;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ static_cast<unsigned char>(data[i])) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

enum class Whole { Yes, CutShort, Damaged };

// A PNG's chunks, each whole and as its checksum says, up to its end chunk: looked at
// before the decoder, which would otherwise print its own complaint beside ours.
Whole pngWhole(const QByteArray& bytes)
{
    // Skips the 8-byte signature. A chunk is 4 bytes of length, 4 of type, the data and 4 of
    // checksum, so 12 is the least one can take, which is what an end chunk without data needs.
    qsizetype at = 8;
    while (at + 12 <= bytes.size()) {
        const uint32_t length = bigEndian32(bytes, at);
        if (length > 0x7FFFFFFFu)
            return Whole::Damaged;
        // Must stay ahead of the checksum read, which would run past the end of a file cut inside
        // this chunk.
        if (at + 12 + qsizetype(length) > bytes.size())
            return Whole::CutShort;
        const uint32_t stored = bigEndian32(bytes, at + 8 + qsizetype(length));
        // The checksum covers the type and the data but not the length field, hence the start at +
        // 4 and the size length + 4.
        if (crc32Of(bytes.constData() + at + 4, size_t(length) + 4) != stored)
            return Whole::Damaged;
        if (bytes.mid(at + 4, 4) == "IEND")
            return Whole::Yes;
        at += 12 + qsizetype(length);
    }
    return Whole::CutShort;
}

// A JPEG ends with its end marker after its last scan (a thumbnail's end comes before).
Whole jpegWhole(const QByteArray& bytes)
{
    // lastIndexOf gives -1 for a marker that is absent, so bytes with neither compare -1 with -1
    // and count as cut short. Bytes after the end marker do not matter.
    return bytes.lastIndexOf("\xFF\xD9") > bytes.lastIndexOf("\xFF\xDA") ? Whole::Yes : Whole::CutShort;
}

// A BMP says its own length, and where its pixels start.
Whole bmpWhole(const QByteArray& bytes)
{
    if (bytes.size() < 14)
        return Whole::CutShort;
    // Bytes beyond the stated length are accepted. A pixel start equal to the size already fails,
    // as not one pixel byte would follow.
    return littleEndian32(bytes, 2) > uint32_t(bytes.size()) || littleEndian32(bytes, 10) >= uint32_t(bytes.size())
               ? Whole::CutShort
               : Whole::Yes;
}

// A binary PPM or PGM's width, height and bytes a sample, from its header; and where its
// samples start. Nothing for another kind, or a header that is not whole.
struct NetpbmHeader {
    qint64 width = 0, height = 0, channels = 0, sampleBytes = 0, start = 0;
};
std::optional<NetpbmHeader> netpbmHeader(const QByteArray& bytes)
{
    if (bytes.size() < 2 || bytes[0] != 'P' || (bytes[1] != '5' && bytes[1] != '6'))
        return std::nullopt;
    qint64 numbers[3] = {};
    qsizetype at = 2;
    // Reads the width, the height and the largest sample value, in that order; white space and #
    // comments, which run to the end of their line, may stand before each.
    for (qint64& number : numbers) {
        while (at < bytes.size() && (std::isspace(static_cast<unsigned char>(bytes[at])) || bytes[at] == '#')) {
            if (bytes[at] == '#')
                while (at < bytes.size() && bytes[at] != '\n')
                    ++at;
            else
                ++at;
        }
        if (at >= bytes.size() || !std::isdigit(static_cast<unsigned char>(bytes[at])))
            return std::nullopt;
        while (at < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[at])) && number < (qint64(1) << 40))
            number = number * 10 + (bytes[at++] - '0');
    }
    if (at >= bytes.size())
        return std::nullopt;
    // One byte parts the last number from the samples, hence at + 1. With "P6", "640 480" and
    // "255" each on its own line, at stops at 14 and the samples start at 15. A largest value
    // above 255 takes two bytes a sample.
    return NetpbmHeader{numbers[0], numbers[1], bytes[1] == '6' ? 3 : 1, numbers[2] > 255 ? 2 : 1, at + 1};
}

Whole wholeness(const QByteArray& format, const QByteArray& bytes)
{
    // A least size, so extra bytes at the end pass. A 640x480 P6 header of 15 bytes with one byte
    // a sample asks for 15 + 640 * 480 * 3 = 921615 bytes; one byte fewer is cut short.
    if (const auto header = netpbmHeader(bytes))
        return header->start + header->width * header->height * header->channels * header->sampleBytes > bytes.size()
                   ? Whole::CutShort
                   : Whole::Yes;
    if (format == "png")
        return pngWhole(bytes);
    if (format == "jpeg" || format == "jpg")
        return jpegWhole(bytes);
    if (format == "bmp")
        return bmpWhole(bytes);
    // Formats without a check here, such as GIF, are left to the decoder's own verdict.
    return Whole::Yes;
}

} // namespace

std::variant<QImage, std::string> decodePicture(const QByteArray& bytes, const std::string& path, const std::string& what)
{
    const std::string named = "the " + what + " " + path;
    QByteArray copy = bytes;  // shares the bytes; the buffer only reads them
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The buffer carries no file name, so the format is told from the bytes; path serves only the
    // messages.
    const QByteArray format = reader.format();
    if (format.isEmpty())
        return named + " is in no picture format read here (PNG, JPEG, GIF, BMP, PPM, XPM or SVG): its first bytes "
                       "are none of theirs; is it a picture, and named for what it is?";
    const std::string kind = format.toUpper().toStdString();
    QSize size = reader.size();
    if (const auto header = netpbmHeader(bytes); header && header->width <= INT_MAX && header->height <= INT_MAX)
        size = QSize(int(header->width), int(header->height));
    // The allocation limit is in MiB and a pixel is reckoned at 4 bytes: a limit of 256 gives
    // 67108864 pixels, told to the user as 67 million. The test comes before reader.read(), so a
    // picture known to be too large is never decoded.
    const qint64 mostPixels = qint64(reader.allocationLimit()) * (1 << 20) / 4;
    if (size.isValid() && qint64(size.width()) * size.height() > mostPixels)
        return named + " is a picture (" + kind + ") of " + std::to_string(size.width()) + "x" + std::to_string(size.height()) +
               " pixels; at most " + std::to_string(mostPixels / 1000000) +
               " million are read: scale it down first";
    switch (wholeness(format, bytes)) {
    case Whole::CutShort:
        return named + " is cut short: the file ends before its " + kind +
               " picture does (copy it again, or save it again whole)";
    case Whole::Damaged:
        return named + " is a damaged picture (" + kind + "): a part of it is not as its checksum says; save it again whole";
    case Whole::Yes:
        break;
    }
    QImage picture = reader.read();
    if (picture.isNull())
        return named + " is a picture (" + kind + ") that cannot be decoded (" + reader.errorString().toStdString() +
               "): it is damaged or cut short; open it and save it again in an image editor";
    return picture;
}

bool isSvg(const QByteArray& bytes, const std::string& name)
{
    // Any one of the signs below is enough, tried from the cheapest to the dearest. The name alone
    // settles it, whatever the bytes hold.
    const QString lowerName = QString::fromStdString(name).toLower();
    if (lowerName.endsWith(QStringLiteral(".svg")) || lowerName.endsWith(QStringLiteral(".svgz")))
        return true;
    if (bytes.startsWith("\x1f\x8b"))
        return true;  // gzip: an .svgz (any other gzip is no picture Qt reads either)
    const QByteArray head = bytes.left(4096);
    // The second pattern catches a root element with a namespace prefix, such as svg:svg. If a
    // long preamble pushes the root past 4096 bytes, the answer is left to Qt's detection below.
    if (head.contains("<svg") || head.contains(":svg"))
        return true;
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).format().startsWith("svg");
}

std::optional<std::string> svgOutsideReference(const QByteArray& svg)
{
    // Compressed bytes cannot be walked as XML, so they are refused outright, worded to fit the
    // brackets in readPicture's message.
    if (svg.startsWith("\x1f\x8b"))
        return std::string("a compressed drawing (.svgz), which is not read: save it as plain SVG");
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            if (!reader.entityDeclarations().isEmpty())
                return std::string("an entity declaration");
            break;
        case QXmlStreamReader::StartElement:
            for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                const QStringView name = attribute.name(), value = attribute.value();
                // name() leaves out the namespace prefix, so href and xlink:href both match.
                // Attributes that pass still go through outsideUrl, since url() can sit in fill,
                // filter or style alike.
                if (name == u"href" && !insideDrawing(value))
                    return value.toString().toStdString();
                if (const auto url = outsideUrl(value))
                    return url->toStdString();
            }
            break;
        case QXmlStreamReader::Characters:
            // A <style> sheet may also point elsewhere (@import, url()).
            if (reader.text().contains(u"@import", Qt::CaseInsensitive))
                return std::string("@import");
            if (const auto url = outsideUrl(reader.text()))
                return url->toStdString();
            break;
        case QXmlStreamReader::ProcessingInstruction:
            // Such an instruction links a sheet for the whole drawing; it is refused without
            // looking at where the sheet lies.
            if (reader.processingInstructionTarget() == u"xml-stylesheet")
                return std::string("a style sheet");
            break;
        default:
            break;
        }
    }
    return std::nullopt;
}

} // namespace scene
