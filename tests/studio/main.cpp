// Runs the studio's tests on the offscreen platform, with settings of their own.
#include "kit/Resources.h"
#include "resources/ProgramResources.h"
#include "studio/Exporter.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // No sound server but the one a test starts for itself: never the desktop's, and
    // none started on demand.
    if (qEnvironmentVariableIsEmpty("TRELVIN_SOUND_SERVER"))
        qputenv("PULSE_SERVER", "unix:/nonexistent/trelvin-tests");
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Trelvin tests"));
    QApplication::setApplicationName(QStringLiteral("trelvin-studio-tests"));
    QStandardPaths::setTestModeEnabled(true);
    // Settings of this run's own: tests that run beside each other never see what the
    // other remembers (the guides shown, an export's last folder).
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    kit::installResources(programResources());
    studio::Exporter::setRendererPath(QStringLiteral(TRELVIN_RENDER_PATH));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
