// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "model/book/birth_list.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <system_error>

#include "model/core/data_files.h"
#include "model/core/file_replace.h"
#include "model/core/translate.h"

namespace cyc {
namespace {

namespace fs = std::filesystem;

// Peek returns bytes as 0 to 255, so -1 can never be mistaken for a byte.
constexpr int kEnd = -1;
constexpr std::size_t kChunk = 1 << 16;

// Byte-wise look at an input read in chunks. A read error is only reported once the bytes
// that did arrive are used up, so the lines they complete still count.
class ByteReader {
  public:
    explicit ByteReader(std::istream& input) : input_(input) {}

    // Refills only when the buffer is used up. kEnd means the input ended or failed, and Failed()
    // tells which.
    int Peek() {
        if (at_ == size_ && !Fill()) return kEnd;
        return static_cast<unsigned char>(buffer_[at_]);
    }
    // No bounds check: callers advance only after Peek has returned a byte. Position counts the
    // bytes taken since the start of the input.
    void Advance() {
        ++at_;
        ++position_;
    }
    std::uint64_t Position() const { return position_; }
    bool Failed() const { return failed_; }

  private:
    // A read that sets bad() but still brought bytes only marks the failure as pending. Those
    // bytes are served first, and the next Fill reports the failure. For example, 100 bytes and
    // then an error give 100 bytes, then kEnd with Failed().
    bool Fill() {
        if (ended_) return false;
        if (failPending_) {
            failed_ = ended_ = true;
            return false;
        }
        input_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        size_ = static_cast<std::size_t>(input_.gcount());
        at_ = 0;
        failPending_ = input_.bad();
        if (size_ > 0) return true;
        // Zero bytes with no error is a plain end of input, not a failure.
        failed_ = failPending_;
        ended_ = true;
        return false;
    }

    std::istream& input_;
    std::array<char, kChunk> buffer_{};
    std::size_t size_ = 0;
    std::size_t at_ = 0;
    std::uint64_t position_ = 0;
    bool ended_ = false;
    bool failPending_ = false;
    bool failed_ = false;
};

// Copies the old file from `tail` on.
bool CopyTail(const fs::path& file, const UnreadTail& tail, std::ostream& out) {
    // The old file is opened again and read from the tail's offset, so it must still hold those
    // bytes when the rewrite runs.
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) return false;
    in.seekg(static_cast<std::streamoff>(tail.offset));
    if (!in) return false;
    std::array<char, kChunk> buffer{};
    // The last read stops short at end of file and sets failbit, which ends the loop. gcount still
    // lets its partial chunk be written first.
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        out.write(buffer.data(), in.gcount());
    }
    return !in.bad() && out.good();
}

}  // namespace

fs::path BirthListPath(const fs::path& directory) {
    return directory / kBirthListFileName;
}

std::string BirthListMissingMessage(const fs::path& file) {
    return FillIn(Translate("Message",
                            "File %1 does not exist. Select menu item Dates, DataBase, Add and add "
                            "a new entry, and program will create Birth Date Database for you."),
                  file.string());
}

std::string BirthListUnreadableMessage(const fs::path& file, const std::string& problem) {
    return FillIn(Translate("Message",
                            "File %1 cannot be read: %2. Its entries cannot be shown, and "
                            "the program does not write over it."),
                  file.string(), problem);
}

std::string BirthListReadMessage(const fs::path& file, const BirthListRead& read) {
    switch (read.status) {
        case BirthListStatus::Missing:
            return BirthListMissingMessage(file);
        case BirthListStatus::Unreadable:
            return BirthListUnreadableMessage(file, read.problem);
        case BirthListStatus::Read:
            break;
    }
    return {};
}

// The entry limit is checked first, so a read stopped at 998 entries reports the entry count even
// when the read limit also lay near.
std::string BirthListReadUpTo(const BirthListRead& read) {
    if (!read.unread) return {};
    if (read.records.size() >= kBirthListCapacity)
        return "entry " + std::to_string(read.records.size());
    return "byte " + std::to_string(read.unread->offset);
}

std::string BirthListPartNote(const BirthListRead& read) {
    if (!read.unread) return {};
    return FillIn(Translate("Message",
                            "The birth date book was read only up to %1. The entries "
                            "after that are not listed; they stay in the file as they "
                            "are."),
                  BirthListReadUpTo(read));
}

bool BirthListFull(std::size_t entries) {
    return entries >= kBirthListCapacity;
}

BirthListRead ParseBirthList(std::istream& input, std::size_t readLimit) {
    BirthListRead result;
    ByteReader in(input);
    std::string line;
    line.reserve(kBirthLineLength);
    // An empty line is an entry too, a record of blanks, and counts toward the 998.
    while (result.records.size() < kBirthListCapacity && in.Peek() != kEnd) {
        // A line that would start at or past the limit is not begun, and the tail starts right
        // there.
        if (in.Position() >= readLimit) {
            result.unread = UnreadTail{in.Position()};
            break;
        }
        // Kept so that a line cut by the limit is left unread from its first byte.
        const std::uint64_t lineStart = in.Position();
        line.clear();
        bool cutShort = false;
        int c = in.Peek();
        for (; c != kEnd && c != '\r' && c != '\n'; c = in.Peek()) {
            if (in.Position() >= readLimit) {
                cutShort = true;
                break;
            }
            line.push_back(static_cast<char>(c));
            in.Advance();
        }
        // A failure part way through drops the partial line instead of listing a broken entry.
        if (in.Failed()) break;  // the line in progress never arrived whole
        if (cutShort) {
            // A line longer than what is read is no entry: it stays in the file whole.
            result.unread = UnreadTail{lineStart};
            break;
        }
        // The record is parsed from the line without its break. The break's bytes are added to
        // `original` afterwards, so a rewrite can give back the exact bytes. CR LF counts as one
        // break: "a\r\nb" gives the entries "a\r\n" and "b".
        BirthRecord record = RecordFromLine(line);
        if (c != kEnd) {
            line.push_back(static_cast<char>(c));
            in.Advance();
            if (c == '\r' && in.Peek() == '\n') {
                line.push_back('\n');
                in.Advance();
            }
        }
        record.original = line;
        result.records.push_back(std::move(record));
    }
    // Reached when the 998th entry stopped the loop with bytes still left. The tail then begins
    // right after that entry's break.
    if (!result.unread && !in.Failed() && in.Peek() != kEnd) {
        result.unread = UnreadTail{in.Position()};
    }
    // A failed read leaves no tail, and the Unreadable status makes every rewrite refuse to
    // replace the file.
    if (in.Failed()) {
        result.status = BirthListStatus::Unreadable;
        result.unread.reset();
    }
    return result;
}

BirthListRead ReadBirthList(const fs::path& file) {
    BirthListRead result;
    std::error_code error;
    // not_found is checked before `error`, so a missing file counts as Missing, not Unreadable.
    const fs::file_type type = fs::status(file, error).type();
    if (type == fs::file_type::not_found) {
        result.status = BirthListStatus::Missing;
        return result;
    }
    // From here on, every early return reports an unreadable file with a reason in `problem`.
    result.status = BirthListStatus::Unreadable;
    if (error) {
        result.problem = error.message();
        return result;
    }
    if (type == fs::file_type::directory) {
        result.problem = "it is a folder, not a file";
        return result;
    }
    if (type != fs::file_type::regular) {
        result.problem = "it is not a plain file";
        return result;
    }
    // Cleared first so that a value left by an earlier call is not reported. When the failed open
    // leaves none, a generic text is used.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        result.problem = errno != 0 ? std::generic_category().message(errno)
                                    : std::string("it could not be opened");
        return result;
    }
    result = ParseBirthList(in);
    // ParseBirthList gives no reason of its own, so one is filled in here.
    if (result.status == BirthListStatus::Unreadable) result.problem = "reading it failed";
    return result;
}

std::string BirthListText(const std::vector<BirthRecord>& records) {
    std::string text;
    text.reserve(records.size() * (kBirthLineLength + 2));
    for (const BirthRecord& record : records) {
        const std::string_view original = record.original;
        const std::size_t breakAt = original.find_first_of("\r\n");
        // An entry's original line is reused only when parsing that line again gives the same
        // record. An edited entry therefore falls back to its fresh 50 characters, and so does one
        // with no original.
        if (!original.empty() && RecordFromLine(original.substr(0, breakAt)) == record) {
            text += original;
            // A last line read without a break gets CR LF, so an entry written after it starts on
            // a line of its own.
            if (breakAt == std::string_view::npos) text += "\r\n";
        } else {
            text += RecordLine(record) + "\r\n";
        }
    }
    return text;
}

// Writes only `records`. Any unread tail of the old file is dropped, whereas RewriteBirthList
// keeps it.
bool WriteBirthList(const fs::path& file, const std::vector<BirthRecord>& records) {
    // The first entry in a new data folder makes the folder.
    if (!MakeFolderFor(file)) return false;
    const std::string text = BirthListText(records);
    return ReplaceFile(file, [&text](std::ostream& out) {
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        return out.good();
    });
}

bool RewriteBirthList(const fs::path& file, const std::vector<BirthRecord>& records,
                      const BirthListRead& before) {
    std::error_code ignored;
    return RewriteBirthList(file, records, before, ignored);
}

bool RewriteBirthList(const fs::path& file, const std::vector<BirthRecord>& records,
                      const BirthListRead& before, std::error_code& error) {
    // The same refusal as BirthBook's, made again here for other callers. io_error gives them a
    // reason to show.
    if (before.status == BirthListStatus::Unreadable) {
        error = std::make_error_code(std::errc::io_error);
        return false;
    }
    // The first entry in a new data folder makes the folder.
    if (!MakeFolderFor(file, error)) return false;
    const std::string text = BirthListText(records);
    return ReplaceFile(
        file,
        [&](std::ostream& out) {
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
            // The tail is copied while the new content is being written, from the old file that is
            // still in place, so the old entries past the read part follow the new ones.
            return out.good() && (!before.unread || CopyTail(file, *before.unread, out));
        },
        error);
}

}  // namespace cyc
