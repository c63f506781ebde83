// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The interface's language. Russian is the language the texts are written
// in; English comes from the program's translation. The numbers' decimal
// separator follows the locale whatever the language.
enum class Language { Russian, English };

// The first of the desktop's UI languages (QLocale::uiLanguages(), which
// honours LANGUAGE and LC_MESSAGES) that is Russian or English; any other
// language gets English.
Language desktopLanguage(const QStringList& uiLanguages);

// The language chosen from the menu and remembered, else the desktop's.
Language preferredLanguage();
// Remembers a choice made from the menu.
void rememberLanguage(Language language);

// Installs the program's and Qt's own translations for that language and
// the core's translator. Every widget gets a LanguageChange event and
// retranslates itself.
void applyLanguage(Language language);
Language currentLanguage();

// A text in each language whatever the interface's, for notes written into
// a data file in both: the source is the Russian, the English comes from the
// program's translation (the source again where it has none).
QString russianText(const char* context, const char* source);
QString englishText(const char* context, const char* source);

// "ru" or "en": the help pages and the report pick their texts by it.
QString languageCode(Language language);
