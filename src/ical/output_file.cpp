#include "ical/output_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/fatal_error.h"

namespace merido::ical {

namespace {

void WriteAll(int fd, std::string_view bytes, const std::string& name) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            base::RaiseFromErrno("write " + name);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::string FolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

void WriteOutputFile(const std::string& path, std::string_view bytes) {
    if (path == kStandardOutput) {
        WriteAll(STDOUT_FILENO, bytes, "stdout");
        return;
    }
    const std::string buffer = path + ".tmp";
    int fd = ::open(buffer.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) base::RaiseFromErrno("open " + buffer);
    try {
        WriteAll(fd, bytes, buffer);
        if (::fsync(fd) != 0) base::RaiseFromErrno("sync " + buffer);
        int result = ::close(fd);
        fd = -1;
        if (result != 0) base::RaiseFromErrno("close " + buffer);
        if (::rename(buffer.c_str(), path.c_str()) != 0) base::RaiseFromErrno("rename " + buffer + " to " + path);
    } catch (...) {
        if (fd >= 0) ::close(fd);
        ::unlink(buffer.c_str());
        throw;
    }
    int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t limit) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st;
    int refused = 0;
    if (::fstat(fd, &st) != 0) refused = errno;
    else if (!S_ISREG(st.st_mode)) refused = EISDIR;
    else if (static_cast<std::size_t>(st.st_size) > limit) refused = EFBIG;
    if (refused != 0) {
        ::close(fd);
        errno = refused;
        return std::nullopt;
    }
    std::string bytes;
    char chunk[65536];
    while (true) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int err = errno;
            ::close(fd);
            errno = err;
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(chunk, static_cast<std::size_t>(n));
        if (bytes.size() > limit) {
            ::close(fd);
            errno = EFBIG;
            return std::nullopt;
        }
    }
    ::close(fd);
    return bytes;
}

}  // namespace merido::ical
