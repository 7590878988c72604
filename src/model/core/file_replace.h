// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

namespace cyc {

// Writes a file's new contents so that a failed or interrupted write leaves the old file
// whole and no half file behind:
// - the contents go into a temporary file beside the file, created exclusively and
//   readable by the owner only, and every write, the flush and the close are checked;
// - the new file gets the old one's mode (and owner, where that is allowed), so private
//   data stays private; a new file gets the usual mode for new files;
// - it is synced to the disk, renamed over the old file, and the folder is synced;
// - a symbolic link is written through to its target and stays a link;
// - a target that is not a regular file (a device, a pipe) is written to directly, never
//   replaced by a regular file; a folder is refused;
// - a file whose permission bits do not let this process write it (the user made it
//   read-only) is refused as "Permission denied", even for a privileged user;
// - temporary files that an earlier, killed write left behind are removed.
// `fill` writes the contents and returns false to give up. Returns false when the file
// could not be written; `error` then says why, as the system reported it (an I/O error
// when `fill` gave up without one), and is cleared on success.
bool ReplaceFile(const std::filesystem::path& file, const std::function<bool(std::ostream&)>& fill,
                 std::error_code& error);
bool ReplaceFile(const std::filesystem::path& file, const std::function<bool(std::ostream&)>& fill);

// The same for contents held in memory.
bool ReplaceFileWith(const std::filesystem::path& file, std::string_view bytes,
                     std::error_code& error);
bool ReplaceFileWith(const std::filesystem::path& file, std::string_view bytes);

// The system's reason for a failed write as a sentence for a message: "Permission denied."
std::string FailureReason(const std::error_code& error);

// Whether `name` is one of the temporary names ReplaceFile uses for `file`.
bool IsReplacementTemporaryOf(const std::filesystem::path& file, const std::string& name);

}  // namespace cyc
