// Runs the studio's tests on the offscreen platform, with settings of their own.
#include "kit/Resources.h"
#include "resources/ProgramResources.h"
#include "studio/Exporter.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Trelvin tests"));
    QApplication::setApplicationName(QStringLiteral("trelvin-studio-tests"));
    QStandardPaths::setTestModeEnabled(true);
    kit::installResources(programResources());
    studio::Exporter::setRendererPath(QStringLiteral(TRELVIN_RENDER_PATH));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
