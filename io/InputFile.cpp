// Reading the files that a user names, and only those.
#include "io/InputFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QXmlStreamReader>

#include <cerrno>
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
    const QStringView trimmed = value.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith(u'#') || trimmed.startsWith(u"data:", Qt::CaseInsensitive);
}

// The first url(...) in a style or paint value that leaves the drawing.
std::optional<QString> outsideUrl(QStringView value)
{
    qsizetype from = 0;
    while ((from = value.indexOf(u"url(", from, Qt::CaseInsensitive)) >= 0) {
        from += 4;
        const qsizetype end = value.indexOf(u')', from);
        QStringView target = value.mid(from, end < 0 ? -1 : end - from).trimmed();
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
    if (::stat(path.c_str(), &status) != 0)
        return "cannot read the " + what + " " + path + ": " + std::strerror(errno);
    if (!S_ISREG(status.st_mode))
        return "the " + what + " " + path + " is " + kindOf(status.st_mode) + ", not a plain file";
    return std::nullopt;
}

std::variant<QByteArray, std::string> readPlainFile(const std::string& path, const std::string& what, qint64 maxBytes)
{
    if (auto problem = plainFileProblem(path, what))
        return *problem;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return "cannot read the " + what + " " + path + ": " + file.errorString().toStdString();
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
    picture.svg = isSvg(picture.bytes, path);
    if (picture.svg) {
        if (const auto reference = svgOutsideReference(picture.bytes))
            return "the " + what + " " + path + " is a drawing that reads from outside itself (" + *reference +
                   "); only the file named is read, so put what it shows inside it";
    }
    return picture;
}

bool isSvg(const QByteArray& bytes, const std::string& name)
{
    const QString lowerName = QString::fromStdString(name).toLower();
    if (lowerName.endsWith(QStringLiteral(".svg")) || lowerName.endsWith(QStringLiteral(".svgz")))
        return true;
    if (bytes.startsWith("\x1f\x8b"))
        return true;  // gzip: an .svgz (any other gzip is no picture Qt reads either)
    const QByteArray head = bytes.left(4096);
    if (head.contains("<svg") || head.contains(":svg"))
        return true;
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).format().startsWith("svg");
}

std::optional<std::string> svgOutsideReference(const QByteArray& svg)
{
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
