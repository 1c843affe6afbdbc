/*
 * Finds and swaps the application's translators for a locale. Two function-level statics own the
 * installed pair, Qt's and the studio's, between calls. Each install first takes out the old pair,
 * then loads Qt's, then the studio's from the first folder that has one, and last sets the layout
 * direction. The application object must exist first, since the folders are worked out from its
 * path.
 */
#include "studio/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace studio {

namespace {

// The ones installed now, removed before others take their place.
std::unique_ptr<QTranslator>& own()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator>& qts()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

QStringList translationFolders()
{
    const QString here = QCoreApplication::applicationDirPath();
    return {QDir(here).filePath(QStringLiteral("translations")), QDir(here).filePath(QStringLiteral("../translations")),
            QDir(here).filePath(QStringLiteral("../share/trelvin/translations"))};
}

bool installTranslations(const QLocale& locale, const QStringList& folders)
{
    // The old pair goes even if nothing is found for the new locale, so the previous language does
    // not linger.
    for (auto* installed : {&own(), &qts()}) {
        if (*installed) {
            QCoreApplication::removeTranslator(installed->get());
            installed->reset();
        }
    }
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Qt keeps only the pointer, so the static must take ownership; moving the unique_ptr
        // leaves the translator at the same address.
        QCoreApplication::installTranslator(qt.get());
        qts() = std::move(qt);
    }
    bool found = false;
    for (const QString& folder : folders) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(locale, QStringLiteral("trelvin_studio"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator.get());
            own() = std::move(translator);
            found = true;
            break;
        }
    }
    // The direction follows the language's script (its translation says it, and Qt's own).
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        gui->setLayoutDirection(found ? locale.textDirection() : Qt::LeftToRight);  // English stays left to right
    return found;
}

} // namespace studio
