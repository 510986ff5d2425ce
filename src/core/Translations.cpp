#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "AppIdentity.h"

namespace bw {

namespace {

QString& loadedLanguage() {
    static QString language;
    return language;
}

QList<QTranslator*>& installed() {
    static QList<QTranslator*> translators;
    return translators;
}

// Owned by the application object, so they last as long as it does.
bool installFrom(const QLocale& locale, const QString& name, const QStringList& folders) {
    for (const QString& folder : folders) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(locale, name, "_", folder)) {
            QCoreApplication::installTranslator(translator);
            installed().append(translator);
            return true;
        }
        delete translator;
    }
    return false;
}

}  // namespace

QStringList TranslationFolders() {
    return {QCoreApplication::applicationDirPath() + "/../share/brasswick/translations",
            QString(kInstalledDataDir) + "/translations"};
}

QString InstallTranslations(const QLocale& locale) {
    // The texts are written in English: an English desktop loads nothing,
    // even where a translation would match a later language in its list.
    for (const QString& language : locale.uiLanguages()) {
        QString code = QLocale(language).name().section('_', 0, 0);
        if (code == "en" || code == "C")
            return {};
        if (!installFrom(QLocale(language), "brasswick", TranslationFolders()))
            continue;
        installFrom(QLocale(language), "qtbase",
                    {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
        loadedLanguage() = code;
        return code;
    }
    return {};
}

QString TranslatedLanguage() {
    return loadedLanguage();
}

void RemoveTranslations() {
    for (QTranslator* translator : installed()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installed().clear();
    loadedLanguage().clear();
}

}  // namespace bw
