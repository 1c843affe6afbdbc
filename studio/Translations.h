// The studio in the desktop's language: its own translations (studio/translations/, made
// into .qm files by the build) and Qt's for its standard dialogs.
#pragma once

#include <QLocale>
#include <QStringList>

namespace studio {

// Where the studio's translations are looked for: beside the program (a build), then
// where the package installs them.
QStringList translationFolders();

// Installs the translations for `locale` into the application (removing those installed
// before); a right-to-left language turns the layout that way. True when the studio's
// own were found for it (English needs none).
bool installTranslations(const QLocale& locale, const QStringList& folders = translationFolders());

} // namespace studio
