// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The one way the program writes a file. The bytes go into a new file beside
// the target, every write() is checked, the data are made durable with
// fsync(), and only then is the new file renamed over the old one. On any
// failure the old file stays byte for byte and nothing is left beside it.
//
// QSaveFile was not enough: Qt 6.4 keeps a small write in its buffer, the
// real write fails with ENOSPC at commit(), and commit() still returns true
// and renames the empty file over the old one (see docs/file-writing.md).
//
// A path that is a symbolic link writes its target; an existing file that is
// not a regular one (a terminal, a pipe, /dev/null) is written in place.
//
// Returns an empty string, or one message in the interface's language that
// says what happened and that the previous file is unchanged; it names the
// file as shownAs, or as path when that is empty.
std::string writeFileWhole(
    const std::string& path, std::string_view bytes, const std::string& shownAs = {});

// The reason alone for an errno value, as writeFileWhole puts it in its
// message ("the disk is full").
std::string writeFailureReason(int error);
