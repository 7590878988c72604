/*
 * Replaces a file's contents by writing them to a uniquely named temporary file beside it and
 * renaming that over the target, so the target holds either its old contents or the complete new
 * ones. The caller's fill callback writes into the stream. A failure at opening, writing, flushing
 * or closing removes the temporary file and reports a code taken from errno, or a generic I/O
 * error when errno is zero. The overload without an error argument passes a discarded one to the
 * full version.
 */
#include "core/file_replace.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <random>
#include <string>

namespace cyc {
namespace {

// A name beside the file that no other writer picks at the same moment.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& file) {
    std::uint64_t salt = 0;
    try {
        std::random_device device;
        // Two 32-bit draws make a 64-bit salt; if random_device throws, the steady clock's tick
        // count is used instead.
        salt = (std::uint64_t{device()} << 32) | device();
    } catch (...) {
        salt = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    std::array<char, 17> hex{};
    // Sixteen hex digits cover 64 bits and to_chars writes no terminator, so the name is built
    // from the returned end pointer.
    const auto end = std::to_chars(hex.data(), hex.data() + hex.size(), salt, 16).ptr;
    std::filesystem::path temp = file;
    temp += "." + std::string(hex.data(), end) + ".tmp";
    return temp;
}

// What the system said about the stream operation that just failed; streams keep no error
// of their own, errno holds the one of the call underneath.
std::error_code LastStreamError() {
    const int code = errno;
    return code != 0 ? std::error_code(code, std::generic_category())
                     : std::make_error_code(std::errc::io_error);
}

}  // namespace

bool ReplaceFile(const std::filesystem::path& file, const std::function<bool(std::ostream&)>& fill) {
    std::error_code ignored;
    return ReplaceFile(file, fill, ignored);
}

bool ReplaceFile(const std::filesystem::path& file, const std::function<bool(std::ostream&)>& fill,
                 std::error_code& error) {
    error.clear();
    const std::filesystem::path temp = TemporaryPathFor(file);
    std::error_code ignored;
    {
        // errno is cleared before each step so that LastStreamError does not report a stale code
        // left by an earlier call.
        errno = 0;
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out.is_open()) {
            error = LastStreamError();
            return false;
        }
        errno = 0;
        bool written = fill(out);
        out.flush();
        // A callback that returned true still fails if the flush left the stream bad; close is
        // then checked on its own.
        written = written && out.good();
        out.close();
        if (!written || out.fail()) {
            error = LastStreamError();
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    // The stream is already closed here; if the rename fails the temporary file is removed and the
    // target is left untouched.
    std::filesystem::rename(temp, file, error);
    if (error) {
        std::filesystem::remove(temp, ignored);
        return false;
    }
    return true;
}

bool ReplaceFileWith(const std::filesystem::path& file, std::string_view bytes) {
    return ReplaceFile(file, [bytes](std::ostream& out) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return out.good();
    });
}

}  // namespace cyc
