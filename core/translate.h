// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The interface's language for the Qt-free core. The source texts are the
// Russian ones; the program installs a translator at start-up and whenever
// the language changes, and tests without one read Russian.
//
// A text is written where it is used, as
//     lang::format(lang::translate("Context", "Текст с %1"), {value})
// which Qt's lupdate collects like QCoreApplication::translate; it skips a
// call with anything but string literals in it. A table of
// texts marks each with QT_TRANSLATE_NOOP("Context", "Текст") and
// translates it where it is shown.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace lang {

using Translator = std::string (*)(const char* context, const char* source);

// nullptr leaves every text as written. english says which language the
// translator gives, for texts kept in data files in both languages.
void setTranslator(Translator translator, bool english);

// Whether the interface is English: a data file's note in both languages
// shows its English one.
bool english();

// The text in the interface's language; the source when there is no
// translation.
std::string translate(const char* context, const char* source);

// pattern with %1 ... %9 replaced by args in order, as QString::arg does
// with strings; a % not followed by a used digit stays as it is.
std::string format(std::string_view pattern, std::initializer_list<std::string_view> args);

} // namespace lang
