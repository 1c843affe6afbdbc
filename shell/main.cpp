// Program entry: start graphics, check the first argument, run the demo form.
#include "kit/Cp1251.h"
#include "kit/DisplayCheck.h"
#include "kit/Resources.h"
#include "resources/ProgramResources.h"
#include "shell/CommandLine.h"
#include "shell/obMainForm_6E2E0E0.h"

#include <QApplication>
#include <QAbstractButton>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr char kInfoSwitch[] = "/ih";
constexpr char kInfoCaption[] = "Orbek Info";
// "Сделано в Orbek." in code page 1251, as the box has always carried it.
constexpr char kInfoTextCp1251[] = "\xD1\xE4\xE5\xEB\xE0\xED\xEE \xE2 Orbek.";

constexpr int kCaptionButtonsPx = 80;

bool hasDisplay(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") != nullptr || std::getenv("DISPLAY") != nullptr ||
        std::getenv("WAYLAND_DISPLAY") != nullptr)
        return true;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "-platform")
            return true;
    }
    return false;
}

// The program reports nothing of its own; Qt's warnings stay off the terminal too.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "trelvin: %s\n", qPrintable(message));
}

void showInfoBox()
{
    const std::u16string text = kit::decodeCp1251(kInfoTextCp1251);
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kInfoCaption),
                    QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size())),
                    QMessageBox::Ok);
    box.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        ok->setIcon(QIcon());
    // Wide enough that the window manager shows the whole caption beside its buttons.
    const int captionWidthPx = box.fontMetrics().horizontalAdvance(box.windowTitle());
    box.setStyleSheet(QStringLiteral("QLabel { min-width: %1px; }").arg(captionWidthPx + kCaptionButtonsPx));
    box.exec();
}

} // namespace

int main(int argc, char** argv)
{
    // The arguments as given, before Qt takes out the options it knows.
    const std::vector<std::string> arguments(argv, argv + argc);
    if (!hasDisplay(argc, argv)) {
        std::fprintf(stderr, "trelvin: no display to open a window on (DISPLAY is not set)\n");
        return 1;
    }
    if (const auto problem = kit::displayProblem(argc, argv)) {
        std::fprintf(stderr, "trelvin: %s\n", problem->c_str());
        return 1;
    }
    if (const auto fitted = kit::fitGeometryToScreen(argc, argv))
        std::fprintf(stderr, "trelvin: %s\n", fitted->c_str());
    qInstallMessageHandler(quietMessages);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("trelvin"));
    QApplication::setDesktopFileName(QStringLiteral("trelvin"));
    kit::installResources(programResources());
    QApplication::setWindowIcon(kit::loadIconResource("ORBI"));

    if (shell::firstArgument(shell::joinArguments(arguments)) == kInfoSwitch) {
        showInfoBox();
        return 0;
    }
    // The taskbar entry carries the form's caption; set only now, since Qt appends a
    // display name to every other window's title, the information box's included.
    QApplication::setApplicationDisplayName(QString::fromLatin1(shell::kFormCaption));
    auto form = std::unique_ptr<shell::TClassMainForm_6E2E0E0>(new shell::TClassMainForm_6E2E0E0);
    form->MainForm->Start();
    QApplication::exec();
    // The loop has ended: the windows go first, then every element, in reverse order.
    form->MainForm->releaseWindow();
    form.reset();
    return 0;
}
