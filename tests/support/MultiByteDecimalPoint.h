#pragma once
// The C library's numbers under a locale whose decimal point is more than one byte: the Arabic
// decimal separator U+066B (two bytes in UTF-8), as in the Pashto locale. The locale is made with
// localedef into a temporary folder (a fraction of a second) and set for LC_NUMERIC while the
// object lives, as the desktop program runs under the user's locale.
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace dunaro::testing {

class MultiByteDecimalPoint {
public:
    static constexpr const char* kPoint = "\xD9\xAB";

    MultiByteDecimalPoint() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dunaro-locale-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return;
        folder_ = pattern;
        const std::string source = folder_ + "/numeric";
        std::ofstream(source) << "LC_NUMERIC\ndecimal_point \"<U066B>\"\nthousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n";
        // localedef warns that the other categories are not defined; -c writes the locale anyway.
        const std::string command =
            "localedef -c -i '" + source + "' -f UTF-8 '" + folder_ + "/" + kName + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) < 0) return;
        ::setenv("LOCPATH", folder_.c_str(), 1);
        active_ = std::setlocale(LC_NUMERIC, kName) != nullptr &&
                  std::strcmp(std::localeconv()->decimal_point, kPoint) == 0;
    }
    ~MultiByteDecimalPoint() {
        std::setlocale(LC_NUMERIC, "C");
        ::unsetenv("LOCPATH");
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    MultiByteDecimalPoint(const MultiByteDecimalPoint&) = delete;
    MultiByteDecimalPoint& operator=(const MultiByteDecimalPoint&) = delete;

    // False when the locale could not be made here (no localedef or no locale sources).
    bool active() const { return active_; }

private:
    static constexpr const char* kName = "dunaro_point.UTF-8";
    std::string folder_;
    bool active_ = false;
};

}  // namespace dunaro::testing
