#pragma once

#include <QLocale>
#include <QString>

namespace bw {

// Makes the program speak the user's language: its own texts and Qt's (the
// standard dialogs), for the first of the locale's interface languages
// (LANGUAGE, LC_MESSAGES, LANG) that a translation exists for. English, the
// language the texts are written in, needs none. Returns the language
// loaded ("de"), or nothing when the program stays in English.
QString InstallTranslations(const QLocale& locale = QLocale::system());

// The language InstallTranslations loaded; empty while the texts are English.
QString TranslatedLanguage();
// Back to the English texts.
void RemoveTranslations();

// The folders searched for the program's .qm files: beside the program in a
// build or installed tree, then where the package installs them.
QStringList TranslationFolders();

}  // namespace bw
