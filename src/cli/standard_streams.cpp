// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "cli/standard_streams.h"

#include <cerrno>
#include <iostream>
#include <streambuf>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace cyc::cli {
namespace {

// Where the text for a closed standard output goes: nowhere, and every write says so.
class ClosedStreamBuffer final : public std::streambuf {
  protected:
    int_type overflow(int_type) override {
        errno = EBADF;
        return traits_type::eof();
    }
    std::streamsize xsputn(const char*, std::streamsize) override {
        errno = EBADF;
        return 0;
    }
};

}  // namespace

void GuardClosedStandardStreams() {
#ifndef _WIN32
    // Never destroyed: std::cout flushes through it after every static object of this
    // program is gone, at the very end of the process.
    static ClosedStreamBuffer* const closed = new ClosedStreamBuffer;
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1) continue;
        const int placeholder = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (placeholder >= 0 && placeholder != fd) {
            ::dup2(placeholder, fd);
            ::close(placeholder);
        }
        if (fd == STDOUT_FILENO) std::cout.rdbuf(closed);
    }
#endif
}

}  // namespace cyc::cli
