#include "engine/library/TextFile.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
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

namespace fs = std::filesystem;

// The start of the names of the new files that replace path.
std::string temporaryPrefix(const std::string& path) { return path + ".new-"; }

// The file that path names once symbolic links are followed, so that a library kept elsewhere
// through a link is replaced where it lives; a path that is no link, or names no file, is itself.
// A chain of links is followed as the system does (at most 40); a longer one is a loop.
std::error_code followLinks(const std::string& path, std::string& target) {
    target = path;
    for (int hops = 0; hops <= 40; ++hops) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return {};
        std::error_code error;
        const fs::path next = fs::read_symlink(target, error);
        if (error) return error;
        target = next.is_absolute() ? next.string() : (fs::path(target).parent_path() / next).string();
    }
    return std::error_code(ELOOP, std::generic_category());
}

// Opens a new file beside path that no other file has the name of.
int createSibling(const std::string& path, std::string& siblingPath) {
    const std::string stem = temporaryPrefix(path) + std::to_string(::getpid()) + "-";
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
    std::string target;
    if (const std::error_code error = followLinks(path, target)) return error;
    std::string siblingPath;
    const int fd = createSibling(target, siblingPath);
    if (fd < 0) return lastError();

    std::error_code error = writeAll(fd, content);
    if (!error) {
        // The owner can always read and write the new file: one that the program could not read
        // again would lose the library at the next start.
        struct stat old {};
        if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
            ::fchmod(fd, (old.st_mode & 07777) | S_IRUSR | S_IWUSR);
        if (::fsync(fd) != 0) error = lastError();
    }
    if (::close(fd) != 0 && !error) error = lastError();
    if (!error && ::rename(siblingPath.c_str(), target.c_str()) != 0) error = lastError();
    if (error) ::unlink(siblingPath.c_str());
    return error;
}

void removeStaleTemporaries(const std::string& path) {
    std::string target;
    if (followLinks(path, target)) return;
    const fs::path file(target);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string prefix = temporaryPrefix(file.filename().string());
    constexpr std::time_t kStaleAfterSeconds = 60 * 60;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        // The rest of the name is PID-N, two whole numbers.
        const char* const last = name.data() + name.size();
        pid_t pid = 0;
        int attempt = 0;
        const auto [pidEnd, pidError] = std::from_chars(name.data() + prefix.size(), last, pid);
        if (pidError != std::errc() || pid <= 0 || pidEnd == last || *pidEnd != '-') continue;
        const auto [attemptEnd, attemptError] = std::from_chars(pidEnd + 1, last, attempt);
        if (attemptError != std::errc() || attemptEnd != last || attempt < 0) continue;

        struct stat info {};
        if (::lstat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        const bool running = pid != ::getpid() && (::kill(pid, 0) == 0 || errno == EPERM);
        const bool old = std::time(nullptr) - info.st_mtime > kStaleAfterSeconds;
        if (running && !old) continue;
        std::error_code ignored;
        fs::remove(it->path(), ignored);
    }
}

}  // namespace dunaro
