#include "engine/library/TextFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dunaro {

namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

class ReadRefusalCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "dunaro.read"; }
    std::string message(int value) const override {
        switch (static_cast<ReadRefusal>(value)) {
        case ReadRefusal::NotARegularFile: return "not a regular file";
        case ReadRefusal::TooLarge: return "file too large";
        }
        return "refused";
    }
};

// True for the null device, which reads as an empty file.
bool isNullDevice(const struct stat& info) {
    struct stat null {};
    return S_ISCHR(info.st_mode) && ::stat("/dev/null", &null) == 0 && S_ISCHR(null.st_mode) &&
           null.st_rdev == info.st_rdev;
}

// Opens a new file beside path that no other file has the name of.
int createSibling(const std::string& path, std::string& siblingPath) {
    const std::string stem = path + ".new-" + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        siblingPath = stem + std::to_string(attempt);
        const int fd = ::open(siblingPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

std::error_code writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        content.remove_prefix(static_cast<size_t>(n));
    }
    return {};
}

}  // namespace

std::error_code make_error_code(ReadRefusal refusal) {
    static const ReadRefusalCategory category;
    return {static_cast<int>(refusal), category};
}

std::error_code readWholeFile(const std::string& path, std::string& content, size_t maxBytes) {
    content.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return lastError();
    std::error_code error;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = lastError();
    } else if (S_ISDIR(info.st_mode)) {
        error = std::error_code(EISDIR, std::generic_category());
    } else if (!S_ISREG(info.st_mode)) {
        if (!isNullDevice(info)) error = ReadRefusal::NotARegularFile;
    } else if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        error = ReadRefusal::TooLarge;
    } else {
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR) continue;
                error = lastError();
                break;
            }
            if (n == 0) break;
            content.append(buffer, static_cast<size_t>(n));
            // A file that grows while it is read is held to the same limit.
            if (content.size() > maxBytes) {
                error = ReadRefusal::TooLarge;
                break;
            }
        }
    }
    ::close(fd);
    if (error) content.clear();
    return error;
}

std::error_code replaceFile(const std::string& path, std::string_view content) {
    std::string siblingPath;
    const int fd = createSibling(path, siblingPath);
    if (fd < 0) return lastError();

    std::error_code error = writeAll(fd, content);
    if (!error) {
        struct stat old {};
        if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
        if (::fsync(fd) != 0) error = lastError();
    }
    if (::close(fd) != 0 && !error) error = lastError();
    if (!error && ::rename(siblingPath.c_str(), path.c_str()) != 0) error = lastError();
    if (error) ::unlink(siblingPath.c_str());
    return error;
}

}  // namespace dunaro
