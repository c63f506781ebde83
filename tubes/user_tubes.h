// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tube.h"
#include "fit/tube_fit.h"
#include "tubes/tube_file.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What went wrong writing the user's tubes, in Russian, a whole sentence.
struct UserTubeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One of the user's tubes: the tube, with what it was fitted to where the
// file keeps it.
struct UserTube {
    Tube tube; // tube.id is the file's base name
    std::optional<TubeFileFit> fit;
    // Whether it is in the folder; a tube a design carried, or one removed
    // or refitted during the run, is not.
    bool listed = false;

    TubeFile file() const { return {tube, fit}; }
};

// The user's tubes, in QStandardPaths::AppDataLocation + "/tubes", one file
// of the library's format each (plus a "fit" object with the points and the
// report).
//
// A tube once handed out is never freed during the run: the tube session,
// the pictures and the design hold plain `const Tube*`, and a tube removed,
// refitted or carried in by a design is only taken off the list. Those few
// hundred bytes a tube are cheaper than teaching every holder to share.
class UserTubes {
public:
    // Reads the folder at its first call, never at start-up.
    static UserTubes& instance();
    // The tubes of another folder (tests).
    explicit UserTubes(QString folder);

    const QString& folder() const { return folder_; }
    // The tubes in the folder, sorted by first name.
    const std::vector<const UserTube*>& tubes() const { return listed_; }
    // Files of the folder that could not be read, each with what is wrong:
    // skipped, the others listed.
    const QStringList& problems() const { return problems_; }

    // A listed tube by its id.
    const UserTube* find(std::string_view id) const;
    // The user's tube a tube is, listed or not; nullptr for the library's.
    const UserTube* entryOf(const Tube* tube) const;
    // A changing count of the list's changes, for windows that show it.
    int revision() const { return revision_; }

    // Writes a new tube; its id is made from its first name, ASCII, unique
    // in the folder and the library. Throws UserTubeError.
    const UserTube& add(const TubeFile& file);
    // New names, the first the main one; the id and file stay.
    const UserTube& rename(std::string_view id, const std::vector<std::string>& names);
    // Fits the stored points again and writes the new model and report;
    // the old tube stays alive for whoever holds it.
    std::variant<const UserTube*, FitFailure> refit(std::string_view id);
    // The same in two halves, the fit run beside the window: the input to
    // fit (nullopt for a tube without points), then the result written.
    std::optional<FitInput> refitInput(std::string_view id);
    std::variant<const UserTube*, FitFailure> applyRefit(
        std::string_view id, const FitResult& result);
    void remove(std::string_view id);

    // A tube a design carries that the folder lacks: kept for the run, not
    // written. The same tube carried twice is one.
    const UserTube& carry(const TubeFile& file);
    // The listed tube with the same model, limits and names, if any.
    const UserTube* sameAs(const Tube& tube) const;

    // Reads the folder again, at the data location now (tests that change it).
    void reload();

private:
    void load();
    void write(const UserTube& entry) const;
    std::string freshId(const std::string& name) const;
    UserTube& keep(std::unique_ptr<UserTube> entry);
    UserTube* listedEntry(std::string_view id);
    void sortList();

    QString folder_;
    bool atDataLocation_ = false;
    std::vector<std::unique_ptr<UserTube>> all_; // never shrinks
    std::vector<const UserTube*> listed_;
    QStringList problems_;
    int revision_ = 0;

    UserTubes() = default;
};

// An ASCII id from a tube's name: Latin letters and digits, Cyrillic
// transliterated, everything else a single '-'; never empty, never a path.
std::string tubeIdFromName(std::string_view name);
