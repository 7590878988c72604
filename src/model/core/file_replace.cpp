// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/core/file_replace.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <system_error>

#include "model/core/translate.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace cyc {
namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";
// A temporary file this old belongs to a write that was killed, not to one under way.
constexpr auto kStaleAfter = std::chrono::hours(1);

// Two draws of random_device are joined into 64 bits. If the device throws, the steady clock's
// tick count is used instead.
std::uint64_t RandomSalt() {
    try {
        std::random_device device;
        return (std::uint64_t{device()} << 32) | device();
    } catch (...) {
        return static_cast<std::uint64_t>(
            std::chrono::steady_clock::now().time_since_epoch().count());
    }
}

// A name beside the file that no other writer picks at the same moment: "name.<hex>.tmp".
std::filesystem::path TemporaryPathFor(const std::filesystem::path& file) {
    // A 64-bit value needs at most 16 hex digits. to_chars writes them in lower case without
    // leading zeros, which is exactly what IsReplacementTemporaryOf accepts.
    std::array<char, 17> hex{};
    const auto end = std::to_chars(hex.data(), hex.data() + hex.size(), RandomSalt(), 16).ptr;
    std::filesystem::path temp = file;
    temp += "." + std::string(hex.data(), end) + std::string(kTemporarySuffix);
    return temp;
}

// Sets the error and returns false, so callers can write return Fail(...).
bool Fail(std::error_code& error, int code) {
    error = std::error_code(code, std::generic_category());
    return false;
}

// Follows symbolic links to the file they finally name, so that writing replaces the
// target and the link stays a link.
bool ResolveLinks(std::filesystem::path& file, std::error_code& error) {
    // Each relative target is resolved against the link's own folder. After 40 hops the chain is
    // treated as a loop and reported as ELOOP.
    for (int hops = 0; hops < 40; ++hops) {
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, error))) return true;
        const std::filesystem::path target = std::filesystem::read_symlink(file, error);
        if (error) return false;
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return Fail(error, ELOOP);
}

void RemoveStaleTemporaries(const std::filesystem::path& file) {
    std::error_code error;
    // A bare file name lives in the current folder.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::filesystem::directory_iterator entries(folder, error);
    if (error) return;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (const auto& entry : entries) {
        // Only this file's own temporaries match, so temporaries of other files in the folder are
        // left alone.
        if (!IsReplacementTemporaryOf(file, entry.path().filename().string())) continue;
        const auto written = entry.last_write_time(error);
        // An entry is removed only when its age could be read, it is older than kStaleAfter and it
        // is a regular file. Any error skips the entry.
        if (!error && now - written > kStaleAfter && entry.is_regular_file(error)) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

#ifndef _WIN32

// write may take only part of the bytes, so the loop continues with the rest. An interrupted call
// is retried.
bool WriteAll(int fd, std::string_view bytes, std::error_code& error) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return Fail(error, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A device or a pipe is written to as it is: replacing it would put a regular file where
// the device node was.
bool WriteDirectly(const std::filesystem::path& file, std::string_view bytes,
                   std::error_code& error) {
    // There is no O_CREAT or O_TRUNC here: this path is only taken for an existing target that is
    // not a regular file.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return Fail(error, errno);
    bool ok = WriteAll(fd, bytes, error);
    // A close error is reported only when the writes succeeded, so the first error is the one
    // kept.
    if (::close(fd) != 0 && ok) ok = Fail(error, errno);
    return ok;
}

// Whether the file's permission bits let this process write it. The bits are looked at
// even where the system would let the write pass (a privileged user), so that a file the
// user made read-only is never replaced, just as cp and the shell's redirection refuse.
bool MayWrite(const std::filesystem::path& file, const struct stat& info) {
    // For the owner only the owner's write bit counts. Otherwise the system must allow the write
    // and some write bit must be set, so a privileged user still gets false for mode 0444.
    if (::geteuid() == info.st_uid) return (info.st_mode & S_IWUSR) != 0;
    if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) return false;
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

mode_t ModeForNewFiles() {
    // The umask can only be read by setting it, so it is put back at once. A umask of 022 gives
    // 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // some file systems cannot sync a folder; the rename has happened anyway
    ::close(fd);
}

bool ReplaceWith(const std::filesystem::path& requested, std::string_view bytes,
                 std::error_code& error) {
    std::filesystem::path file = requested;
    if (!ResolveLinks(file, error)) return false;

    struct stat old {};
    const bool exists = ::stat(file.c_str(), &old) == 0;
    // ENOENT means the file is new. Any other stat failure ends the write.
    if (!exists && errno != ENOENT) return Fail(error, errno);
    if (exists && S_ISDIR(old.st_mode)) return Fail(error, EISDIR);
    if (exists && !MayWrite(file, old)) return Fail(error, EACCES);
    if (exists && !S_ISREG(old.st_mode)) return WriteDirectly(file, bytes, error);

    std::filesystem::path temp;
    int fd = -1;
    // O_EXCL with O_NOFOLLOW never reuses an existing file or a link placed under the chosen name.
    // A name clash retries with a new salt, up to 8 times, and mode 0600 keeps the contents
    // private until the final mode is set.
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temp = TemporaryPathFor(file);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && errno != EEXIST) return Fail(error, errno);
    }
    if (fd < 0) return Fail(error, EEXIST);

    bool ok = WriteAll(fd, bytes, error);
    if (ok) {
        if (exists) {
            // A failed fchown is ignored on purpose: the write continues under the writer's
            // ownership.
            if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
                // Only a privileged writer can give the owner back; anyone else owned the
                // old file already, so nothing is lost.
            }
            // The mask 07777 copies the permission, setuid, setgid and sticky bits and drops the
            // file type bits.
            if (::fchmod(fd, old.st_mode & 07777) != 0) ok = Fail(error, errno);
        } else if (::fchmod(fd, ModeForNewFiles()) != 0) {
            ok = Fail(error, errno);
        }
    }
    // The data must be on disk before the rename, or a crash could leave the new name pointing at
    // an empty file.
    if (ok && ::fsync(fd) != 0) ok = Fail(error, errno);
    if (::close(fd) != 0 && ok) ok = Fail(error, errno);
    // The temporary sits beside the target in the same folder, so the rename replaces the old file
    // in one step.
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) ok = Fail(error, errno);
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Syncing the folder makes the rename itself survive a crash.
    SyncFolder(file.parent_path());
    // Cleanup runs only after a successful write, so a failing save does not also touch old
    // temporaries.
    RemoveStaleTemporaries(file);
    error.clear();
    return true;
}

#else

bool ReplaceWith(const std::filesystem::path& requested, std::string_view bytes,
                 std::error_code& error) {
    std::filesystem::path file = requested;
    if (!ResolveLinks(file, error)) return false;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (std::filesystem::is_directory(status)) return Fail(error, EISDIR);
    // Only the owner write bit is checked, which is the only read-only flag this branch looks at.
    if (std::filesystem::exists(status) &&
        (status.permissions() & std::filesystem::perms::owner_write) ==
            std::filesystem::perms::none) {
        return Fail(error, EACCES);  // a read-only file stays as the user made it
    }
    error.clear();
    const std::filesystem::path temp = TemporaryPathFor(file);
    std::error_code ignored;
    {
        // errno is cleared so that a value left by an earlier call is not reported. EIO stands in
        // when the stream sets none.
        errno = 0;
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out.is_open()) return Fail(error, errno ? errno : EIO);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        out.close();
        if (out.fail()) {
            const int code = errno ? errno : EIO;
            std::filesystem::remove(temp, ignored);
            return Fail(error, code);
        }
    }
    std::filesystem::rename(temp, file, error);
    if (error) {
        std::filesystem::remove(temp, ignored);
        return false;
    }
    RemoveStaleTemporaries(file);
    return true;
}

#endif

}  // namespace

std::string FailureReason(const std::error_code& error) {
    // An empty error or an empty message falls back to the translated text. The first letter is
    // capitalised and a full stop is added, so "permission denied" becomes "Permission denied.".
    std::string reason =
        error ? error.message() : Translate("Message", "The file could not be written");
    if (reason.empty()) reason = Translate("Message", "The file could not be written");
    reason.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(reason.front())));
    if (reason.back() != '.') reason += '.';
    return reason;
}

bool IsReplacementTemporaryOf(const std::filesystem::path& file, const std::string& name) {
    const std::string prefix = file.filename().string() + ".";
    // The <= check requires at least one salt character, so "wavedays.ini..tmp" is rejected.
    if (name.size() <= prefix.size() + kTemporarySuffix.size() || name.rfind(prefix, 0) != 0)
        return false;
    if (name.compare(name.size() - kTemporarySuffix.size(), kTemporarySuffix.size(),
                     kTemporarySuffix) != 0) {
        return false;
    }
    const std::string_view salt = std::string_view(name).substr(
        prefix.size(), name.size() - prefix.size() - kTemporarySuffix.size());
    if (salt.size() > 16) return false;
    for (const char c : salt) {
        // Only lower-case hex digits are accepted, matching what TemporaryPathFor writes.
        // "wavedays.ini.1a2b.tmp" matches, "wavedays.ini.1A2B.tmp" does not.
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

bool ReplaceFile(const std::filesystem::path& file, const std::function<bool(std::ostream&)>& fill,
                 std::error_code& error) {
    // The contents are built in memory first, so a fill that gives up or fails touches no file on
    // disk.
    std::ostringstream contents(std::ios::binary);
    errno = 0;
    // errno is cleared before fill, so only an error raised during fill is reported. Otherwise the
    // error is EIO.
    if (!fill(contents) || !contents.good()) return Fail(error, errno ? errno : EIO);
    return ReplaceWith(file, contents.view(), error);
}

bool ReplaceFile(const std::filesystem::path& file,
                 const std::function<bool(std::ostream&)>& fill) {
    std::error_code ignored;
    return ReplaceFile(file, fill, ignored);
}

bool ReplaceFileWith(const std::filesystem::path& file, std::string_view bytes,
                     std::error_code& error) {
    return ReplaceWith(file, bytes, error);
}

bool ReplaceFileWith(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ignored;
    return ReplaceWith(file, bytes, ignored);
}

}  // namespace cyc
