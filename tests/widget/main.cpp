// Runs the widget tests on Qt's offscreen platform with the program's resources installed.
#include "kit/Resources.h"
#include "resources/ProgramResources.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    QApplication application(argc, argv);
    kit::installResources(programResources());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
