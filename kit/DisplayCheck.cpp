// Looking for the platform and opening the X display once before Qt does.
#include "kit/DisplayCheck.h"

#include <QDir>
#include <QLibraryInfo>
#include <QStringList>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace kit {

namespace {

// The folders Qt looks for platform plugins in.
QStringList platformFolders()
{
    QStringList folders;
    // These entries are searched as they stand, while those of QT_PLUGIN_PATH and Qt's own plugin
    // folder are plugin roots and get "/platforms" appended.
    if (const char* value = std::getenv("QT_QPA_PLATFORM_PLUGIN_PATH"))
        folders << QString::fromLocal8Bit(value).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (const char* value = std::getenv("QT_PLUGIN_PATH")) {
        for (const QString& folder : QString::fromLocal8Bit(value).split(QLatin1Char(':'), Qt::SkipEmptyParts))
            folders << folder + QStringLiteral("/platforms");
    }
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    return folders;
}

// The platforms there are, by the names -platform takes.
QStringList platformsThere()
{
    QStringList names;
    for (const QString& folder : platformFolders()) {
        for (QString file : QDir(folder).entryList({QStringLiteral("libq*.so")}, QDir::Files)) {
            // Drops "libq" in front and ".so" behind, 7 characters together: "libqxcb.so" has 10,
            // so the 3 from index 4 remain, "xcb".
            file = file.mid(4, file.size() - 7);
            // The same plugin may lie in several folders; the name is listed once, since the list
            // is also shown in the error text.
            if (!names.contains(file))
                names << file;
        }
    }
    return names;
}

} // namespace

std::optional<std::string> displayProblem(int argc, char** argv)
{
    bool displayGiven = false;
    QString asked;
    // A later -platform replaces an earlier one, and one that ends the command line has no value
    // and is passed over.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        displayGiven = displayGiven || argument == "-display";
        if (argument == "-platform" && i + 1 < argc)
            asked = QString::fromLocal8Bit(argv[i + 1]);
    }
    // The environment counts only when the command line named no platform; an unset variable gives
    // an empty string here.
    if (asked.isEmpty())
        asked = QString::fromLocal8Bit(std::getenv("QT_QPA_PLATFORM"));
    // With no platform asked for, the X display is still tried below, provided DISPLAY is set.
    bool x11 = asked.isEmpty();
    if (!asked.isEmpty()) {
        // "name:options", and a list separated by semicolons tried in turn.
        const QStringList there = platformsThere();
        bool found = false;
        // The first entry that has a plugin decides: for "offscreen;xcb" with both present the
        // loop stops at offscreen, x11 stays false and no display is opened.
        for (const QString& entry : asked.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString name = entry.section(QLatin1Char(':'), 0, 0);
            if (there.contains(name)) {
                found = true;
                x11 = name == QLatin1String("xcb");
                break;
            }
        }
        // When no plugins were found at all there is nothing to compare the name with, so no
        // problem is reported on that ground.
        if (!found && !there.isEmpty())
            return "cannot show a window on the platform \"" + asked.toStdString() +
                   "\": Qt has no such platform here (it has " + there.join(QStringLiteral(", ")).toStdString() + ")";
    }
    if (!x11 || displayGiven)
        return std::nullopt;
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
        return std::nullopt;  // (Wayland, or nothing: said by the caller)
    // xcb_connect returns a connection object even on failure, so the error is asked for
    // separately and the object is released either way.
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed)
        return "cannot open the display " + std::string(display) + ": no X server answers there";
    return std::nullopt;
}

std::optional<std::string> fitGeometryToScreen(int argc, char** argv)
{
    int at = 0;
    // The bound leaves room for a value after the option, so argv[at] exists; 0 can mean "not
    // given" because a value's index is at least 2.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) == "-geometry")
            at = i + 1;
    }
    if (at == 0)
        return std::nullopt;
    const std::string asked = argv[at];
    unsigned long width = 0, height = 0;
    int used = 0;
    // %n is not counted in the result, so 2 means both sizes were read. For "800x600+10+20" used
    // becomes 7 and the position kept below is "+10+20".
    if (std::sscanf(asked.c_str(), "%lux%lu%n", &width, &height, &used) != 2)
        return std::nullopt;  // a position alone, or no size Qt would take either
    const std::string position = asked.substr(size_t(used));
    const char* display = std::getenv("DISPLAY");
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(display, &screenNumber);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return std::nullopt;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // The display name chooses the screen: ":0.1" sets screenNumber to 1, so the iterator moves on
    // once.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    // The screen data belongs to the connection, so the sizes are copied out before it is closed;
    // 0 stands for no such screen and leaves argv untouched.
    const unsigned long screenWidth = screens.rem > 0 ? screens.data->width_in_pixels : 0;
    const unsigned long screenHeight = screens.rem > 0 ? screens.data->height_in_pixels : 0;
    xcb_disconnect(connection);
    if (screenWidth == 0 || (width <= screenWidth && height <= screenHeight))
        return std::nullopt;
    static std::string fitted;  // argv keeps pointing at it for as long as the program runs
    // Each side is cut on its own: 32767x500+10+20 on a 1920x1080 screen becomes 1920x500+10+20.
    fitted = std::to_string(std::min(width, screenWidth)) + "x" + std::to_string(std::min(height, screenHeight)) + position;
    argv[at] = fitted.data();
    return "-geometry " + asked + " is larger than the screen (" + std::to_string(screenWidth) + "x" +
           std::to_string(screenHeight) + "); the window takes " + fitted;
}

} // namespace kit
