// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "parts/parts_library.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// What went wrong with the user's cores, a whole sentence in the
// interface's language.
struct UserCoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct UserCore {
    std::string id; // the file's base name, ASCII, never a path
    StandardCore core; // no source: the user's own figures
};

// The user's cores, in QStandardPaths::AppDataLocation + "/cores", one small
// JSON file each. The list is rebuilt on every change; a core window lists
// it again after each.
class UserCores {
public:
    // Reads the folder at its first call: the core window's opening.
    static UserCores& instance();
    // The cores of another folder (tests).
    explicit UserCores(QString folder);

    const QString& folder() const { return folder_; }
    // Sorted by name.
    const std::vector<const UserCore*>& cores() const { return listed_; }
    // Files of the folder that could not be read, each with what is wrong.
    const QStringList& problems() const { return problems_; }

    const UserCore* find(std::string_view id) const;
    // The user's core a listed row is; nullptr for a standard one.
    const UserCore* entryOf(const StandardCore* core) const;

    // Each throws UserCoreError with nothing changed when the name is
    // empty, taken by another core (standard or the user's), the
    // dimensions are not positive numbers or the file cannot be written.
    const UserCore& add(const std::string& name, CoreKind kind, const CoreDimensions& size);
    const UserCore& rename(std::string_view id, const std::string& name);
    const UserCore& resize(std::string_view id, const CoreDimensions& size);
    void remove(std::string_view id);

    // Reads the folder again, at the data location now (tests that change it).
    void reload();

private:
    UserCores() = default;
    void load();
    void write(const UserCore& entry) const;
    void checkName(const std::string& name, const UserCore* self) const;
    UserCore& listedEntry(std::string_view id);
    void sortList();

    QString folder_;
    bool atDataLocation_ = false;
    std::vector<std::unique_ptr<UserCore>> all_;
    std::vector<const UserCore*> listed_;
    QStringList problems_;
};

// One user's core file: its bytes, and back; the reader throws
// PartsDataError naming what is wrong.
QByteArray userCoreBytes(const StandardCore& core);
StandardCore parseUserCore(std::string_view json);
