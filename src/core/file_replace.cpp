#include "core/file_replace.h"

#include <array>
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

std::uint64_t RandomSalt() {
    try {
        std::random_device device;
        return (std::uint64_t{device()} << 32) | device();
    } catch (...) {
        return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
}

// A name beside the file that no other writer picks at the same moment: "name.<hex>.tmp".
std::filesystem::path TemporaryPathFor(const std::filesystem::path& file) {
    std::array<char, 17> hex{};
    const auto end = std::to_chars(hex.data(), hex.data() + hex.size(), RandomSalt(), 16).ptr;
    std::filesystem::path temp = file;
    temp += "." + std::string(hex.data(), end) + std::string(kTemporarySuffix);
    return temp;
}

bool Fail(std::string* why, const std::string& reason) {
    if (why) *why = reason;
    return false;
}

bool FailWithErrno(std::string* why, const std::string& what, int error) {
    return Fail(why, what + ": " + std::generic_category().message(error));
}

// Follows symbolic links to the file they finally name, so that writing replaces the
// target and the link stays a link.
bool ResolveLinks(std::filesystem::path& file, std::string* why) {
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, error))) return true;
        const std::filesystem::path target = std::filesystem::read_symlink(file, error);
        if (error) return FailWithErrno(why, file.string(), error.value());
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return FailWithErrno(why, file.string(), ELOOP);
}

void RemoveStaleTemporaries(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::filesystem::directory_iterator entries(folder, error);
    if (error) return;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (const auto& entry : entries) {
        if (!IsReplacementTemporaryOf(file, entry.path().filename().string())) continue;
        const auto written = entry.last_write_time(error);
        if (!error && now - written > kStaleAfter && entry.is_regular_file(error)) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

#ifndef _WIN32

bool WriteAll(int fd, std::string_view bytes, const std::filesystem::path& file, std::string* why) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return FailWithErrno(why, "cannot write " + file.string(), errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A device or a pipe is written to as it is: replacing it would put a regular file where
// the device node was.
bool WriteDirectly(const std::filesystem::path& file, std::string_view bytes, std::string* why) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return FailWithErrno(why, "cannot open " + file.string(), errno);
    bool ok = WriteAll(fd, bytes, file, why);
    if (::close(fd) != 0 && ok) ok = FailWithErrno(why, "cannot write " + file.string(), errno);
    return ok;
}

mode_t ModeForNewFiles() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // some file systems cannot sync a folder; the rename has happened anyway
    ::close(fd);
}

bool ReplaceWith(const std::filesystem::path& requested, std::string_view bytes, std::string* why) {
    std::filesystem::path file = requested;
    if (!ResolveLinks(file, why)) return false;

    struct stat old {};
    const bool exists = ::stat(file.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return FailWithErrno(why, "cannot write " + file.string(), errno);
    if (exists && S_ISDIR(old.st_mode)) return FailWithErrno(why, "cannot write " + file.string(), EISDIR);
    if (exists && !S_ISREG(old.st_mode)) return WriteDirectly(file, bytes, why);

    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temp = TemporaryPathFor(file);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && errno != EEXIST) return FailWithErrno(why, "cannot write " + file.string(), errno);
    }
    if (fd < 0) return FailWithErrno(why, "cannot write " + file.string(), EEXIST);

    bool ok = WriteAll(fd, bytes, file, why);
    if (ok) {
        if (exists) {
            if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
                // Only a privileged writer can give the owner back; anyone else owned the
                // old file already, so nothing is lost.
            }
            if (::fchmod(fd, old.st_mode & 07777) != 0) ok = FailWithErrno(why, "cannot write " + file.string(), errno);
        } else if (::fchmod(fd, ModeForNewFiles()) != 0) {
            ok = FailWithErrno(why, "cannot write " + file.string(), errno);
        }
    }
    if (ok && ::fsync(fd) != 0) ok = FailWithErrno(why, "cannot write " + file.string(), errno);
    if (::close(fd) != 0 && ok) ok = FailWithErrno(why, "cannot write " + file.string(), errno);
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) ok = FailWithErrno(why, "cannot replace " + file.string(), errno);
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(file.parent_path());
    RemoveStaleTemporaries(file);
    return true;
}

#else

bool ReplaceWith(const std::filesystem::path& requested, std::string_view bytes, std::string* why) {
    std::filesystem::path file = requested;
    if (!ResolveLinks(file, why)) return false;
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) return Fail(why, "cannot write " + file.string() + ": it is a folder");
    const std::filesystem::path temp = TemporaryPathFor(file);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out.is_open()) return Fail(why, "cannot write " + file.string());
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        out.close();
        if (out.fail()) {
            std::filesystem::remove(temp, error);
            return Fail(why, "cannot write " + file.string());
        }
    }
    std::filesystem::rename(temp, file, error);
    if (error) {
        std::filesystem::remove(temp, error);
        return Fail(why, "cannot replace " + file.string());
    }
    RemoveStaleTemporaries(file);
    return true;
}

#endif

}  // namespace

bool IsReplacementTemporaryOf(const std::filesystem::path& file, const std::string& name) {
    const std::string prefix = file.filename().string() + ".";
    if (name.size() <= prefix.size() + kTemporarySuffix.size() || name.rfind(prefix, 0) != 0) return false;
    if (name.compare(name.size() - kTemporarySuffix.size(), kTemporarySuffix.size(), kTemporarySuffix) != 0) {
        return false;
    }
    const std::string_view salt =
        std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - kTemporarySuffix.size());
    if (salt.size() > 16) return false;
    for (const char c : salt) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

bool ReplaceFile(const std::filesystem::path& file, const std::function<bool(std::ostream&)>& fill,
                 std::string* why) {
    std::ostringstream contents(std::ios::binary);
    if (!fill(contents) || !contents.good()) return Fail(why, "the contents of " + file.string() + " could not be made");
    return ReplaceWith(file, contents.view(), why);
}

bool ReplaceFileWith(const std::filesystem::path& file, std::string_view bytes, std::string* why) {
    return ReplaceWith(file, bytes, why);
}

}  // namespace cyc
