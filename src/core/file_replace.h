#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string_view>
#include <system_error>

namespace cyc {

// Writes a file's new contents into a temporary file beside it and renames that over the
// file only when every byte got there, so a failed or interrupted write leaves the old
// file whole and no half file behind. `fill` writes the contents and returns false to give
// up. Returns false when the file could not be replaced.
bool ReplaceFile(const std::filesystem::path& file, const std::function<bool(std::ostream&)>& fill);

// The same, telling in `error` why the file could not be replaced, as the system reported it
// (an I/O error when `fill` gave up without one); cleared on success.
bool ReplaceFile(const std::filesystem::path& file, const std::function<bool(std::ostream&)>& fill,
                 std::error_code& error);

// The same for contents held in memory.
bool ReplaceFileWith(const std::filesystem::path& file, std::string_view bytes);

}  // namespace cyc
