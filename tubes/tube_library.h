// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tube.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The tube library: the data files compiled in as resources (:/tubes/*.json),
// read at the first call of tubeLibrary(), never at start-up.

struct TubeDataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads one tube file's text; throws TubeDataError naming what is wrong.
Tube parseTube(std::string_view json, const std::string& id);

class TubeLibrary {
public:
    const std::vector<Tube>& tubes() const { return tubes_; }
    const Tube* find(std::string_view id) const;
    // The tubes whose names contain the text, any case, Cyrillic or Latin.
    std::vector<const Tube*> matching(std::string_view text) const;

    explicit TubeLibrary(std::vector<Tube> tubes);

private:
    std::vector<Tube> tubes_;
};

// Loads every compiled-in file on the first call, sorted by first name.
// Throws TubeDataError on a broken file (a build that ships one is broken).
const TubeLibrary& tubeLibrary();
