// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/language.h"

#include "core/translate.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace {

const char* const kSettingsKey = "language";

Language current = Language::Russian;

// The translators of the language in force: the program's own and Qt's for
// its standard dialogs. Kept for the run; replaced at a change.
QTranslator* ownTranslator = nullptr;
QTranslator* qtTranslator = nullptr;

std::string translateForCore(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source).toStdString();
}

QSettings settings()
{
    return QSettings(QStringLiteral("odnotakt"), QStringLiteral("odnotakt"));
}

void remove(QTranslator*& translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

// The translator if its file loads, else nullptr: a missing Qt file leaves
// the standard dialogs in English, never the program without a language.
QTranslator* load(const QString& file, const QString& directory)
{
    auto* t = new QTranslator;
    if (t->load(file, directory) && QCoreApplication::installTranslator(t))
        return t;
    delete t;
    return nullptr;
}

} // namespace

Language desktopLanguage(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        const QLocale::Language l = QLocale(name).language();
        if (l == QLocale::Russian)
            return Language::Russian;
        if (l == QLocale::English)
            return Language::English;
    }
    return Language::English;
}

Language preferredLanguage()
{
    const QString saved = settings().value(QLatin1String(kSettingsKey)).toString();
    if (saved == QLatin1String("ru"))
        return Language::Russian;
    if (saved == QLatin1String("en"))
        return Language::English;
    return desktopLanguage(QLocale::system().uiLanguages());
}

void rememberLanguage(Language language)
{
    settings().setValue(QLatin1String(kSettingsKey), languageCode(language));
}

void applyLanguage(Language language)
{
    remove(ownTranslator);
    remove(qtTranslator);
    current = language;
    if (language == Language::English) {
        // Qt's own texts are English already.
        ownTranslator = load(QStringLiteral("odnotakt_en"), QStringLiteral(":/i18n"));
    } else {
        qtTranslator
            = load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    lang::setTranslator(
        language == Language::Russian ? nullptr : translateForCore, language == Language::English);
}

Language currentLanguage()
{
    return current;
}

QString russianText(const char*, const char* source)
{
    return QString::fromUtf8(source);
}

QString englishText(const char* context, const char* source)
{
    static QTranslator* const english = [] {
        auto* t = new QTranslator;
        if (!t->load(QStringLiteral("odnotakt_en"), QStringLiteral(":/i18n"))) {
            delete t;
            return static_cast<QTranslator*>(nullptr);
        }
        return t;
    }();
    const QString t = english ? english->translate(context, source) : QString();
    return t.isEmpty() ? QString::fromUtf8(source) : t;
}

QString languageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}
