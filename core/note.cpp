// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/note.h"

#include "core/translate.h"

const std::string& Note::text() const
{
    return text(lang::english());
}

const std::string& Note::text(bool english) const
{
    if (english)
        return en.empty() ? ru : en;
    return ru.empty() ? en : ru;
}
