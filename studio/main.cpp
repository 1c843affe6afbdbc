// Trelvin Studio: make a crawl on the desktop, see it play, and export it.
#include "kit/DisplayCheck.h"
#include "kit/Resources.h"
#include "resources/ProgramResources.h"
#include "studio/MainWindow.h"
#include "studio/Translations.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr char kUsage[] = "Usage: trelvin-studio [FILE...]\n"
                          "Make a perspective text crawl, see it play, and export it.\n\n"
                          "Each FILE is opened as it would be when dropped on the window: a scene\n"
                          "(.trelvin.json), a text, a picture (the background) or a sound.\n\n"
                          "  -h, --help     this text\n"
                          "  -v, --version  the version\n";

// One of the three, set and not empty, is enough. QT_QPA_PLATFORM counts because it can name a
// platform that needs no display server, such as offscreen. This reads the environment only and
// connects to nothing.
bool hasDisplay()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // Help and the version need no window, and so no display.
    for (int i = 1; i < argc; ++i) {
        // The whole command line is searched before anything is opened, so `scene.trelvin.json
        // --help` prints the help and exits with 0.
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (argument == "--version" || argument == "-v") {
            std::printf("Trelvin Studio %s\n", TRELVIN_VERSION);
            return 0;
        }
    }
    // Has to come before QApplication, which ends the process itself when it cannot start a
    // platform; here the user gets one line and exit code 1.
    if (!hasDisplay()) {
        std::fprintf(stderr, "trelvin-studio: no display to open a window on (DISPLAY is not set)\n");
        return 1;
    }
    if (const auto problem = kit::displayProblem(argc, argv)) {
        std::fprintf(stderr, "trelvin-studio: %s\n", problem->c_str());
        return 1;
    }
    // Unlike the two checks above, a message here does not stop the start. It runs while argc and
    // argv are still whole, before QApplication removes the options it knows.
    if (const auto fitted = kit::fitGeometryToScreen(argc, argv))
        std::fprintf(stderr, "trelvin-studio: %s\n", fitted->c_str());
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Trelvin"));
    QApplication::setApplicationName(QStringLiteral("Trelvin Studio"));
    QApplication::setApplicationVersion(QStringLiteral(TRELVIN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("trelvin-studio"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("trelvin-studio"), QIcon::fromTheme(QStringLiteral("trelvin"))));
    kit::installResources(programResources());
    // Needs the application object for its folders, and comes before the window so that texts
    // looked up while it is built are already translated.
    studio::installTranslations(QLocale::system());

    // What is left once Qt has taken its own options (-platform and the like).
    QStringList files;
    for (int i = 1; i < argc; ++i)
        files << QString::fromLocal8Bit(argv[i]);

    // Declared after the application, so it is destroyed before it when main returns.
    studio::MainWindow window;
    if (files.isEmpty())
        window.startWithSample();
    window.show();
    for (const QString& file : files)
        window.openFile(file);
    return application.exec();
}
