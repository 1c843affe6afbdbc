// Trelvin Studio: make a crawl on the desktop, see it play, and export it.
#include "kit/Resources.h"
#include "resources/ProgramResources.h"
#include "studio/MainWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Trelvin"));
    QApplication::setApplicationName(QStringLiteral("Trelvin Studio"));
    QApplication::setApplicationVersion(QStringLiteral(TRELVIN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("trelvin-studio"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("trelvin-studio"), QIcon::fromTheme(QStringLiteral("trelvin"))));
    kit::installResources(programResources());

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Make a perspective text crawl, see it play, and export it."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A scene, text, picture or sound to open."));
    parser.process(application);

    studio::MainWindow window;
    window.show();
    for (const QString& file : parser.positionalArguments())
        window.openFile(file);
    return application.exec();
}
