// Files the programs read: plain files only, read whole, and drawings that name no other file.
#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>
#include <string>
#include <variant>

namespace scene {

// Why `path` cannot serve as the `what` named by the user ("picture", "sound"...): it is
// missing or unreadable, or it is no plain file (a FIFO, a device, a folder: something
// that may never end). Nothing when it can be read.
std::optional<std::string> plainFileProblem(const std::string& path, const std::string& what);

// The bytes of a plain file, at most `maxBytes` of them, or one line on why not.
std::variant<QByteArray, std::string> readPlainFile(const std::string& path, const std::string& what,
                                                    qint64 maxBytes);

// A picture's or a drawing's bytes, read as readPlainFile reads them; refused when empty,
// or when a drawing reads from outside itself.
struct PictureBytes {
    QByteArray bytes;
    bool svg = false;
};
std::variant<PictureBytes, std::string> readPicture(const std::string& path, const std::string& what, qint64 maxBytes);

// The picture (PNG, JPEG, GIF, BMP, PPM, XPM...) that `bytes` of the `what` at `path`
// hold, or one line a user can act on: in no format read here, too large, cut short
// (a file that ends before its picture does is refused, not drawn half grey), or damaged.
std::variant<QImage, std::string> decodePicture(const QByteArray& bytes, const std::string& path, const std::string& what);

// Whether `bytes` are an SVG drawing (plain or gzip-compressed) by their look, their
// name or what Qt's image reader takes them for.
bool isSvg(const QByteArray& bytes, const std::string& name);

// The first reference in an SVG drawing to anything outside it (another file, a web
// address, an external entity), or nothing when it is self-contained. A drawing is read
// only from the one file the user named.
std::optional<std::string> svgOutsideReference(const QByteArray& svg);

} // namespace scene
