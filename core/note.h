// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A note from a data file for the user (where a tube's or a part's figures
// come from), kept in both languages. The Russian one is the file's
// "source"; the English one its "source_en", which older files lack.
struct Note {
    std::string ru;
    std::string en; // empty where the file gives none

    Note() = default;
    Note(std::string russian, std::string english = {})
        : ru(std::move(russian))
        , en(std::move(english))
    {
    }
    Note(const char* russian)
        : ru(russian)
    {
    }

    // The note in the interface's language: the English one in an English
    // interface where there is one, else the Russian.
    const std::string& text() const;
    // The same for the language asked for, whatever the interface's.
    const std::string& text(bool english) const;
    bool empty() const { return ru.empty() && en.empty(); }

    // Lets code that takes the note as a string show the interface's one.
    operator const std::string&() const { return text(); }

    bool operator==(const Note&) const = default;
};
