#pragma once
// The commands of dunaro-cli. Each prints its results on standard output and returns the exit
// status: 0 success, 1 a computation error, 2 bad usage or bad input.
#include <string>

namespace dunaro::cli {

struct CommonOptions {
    std::string libraryFile;  // empty: the external library file next to the executable
    bool metric = false;
    bool json = false;
};

int runList(const CommonOptions& opt);
int runShow(const CommonOptions& opt, const std::string& name);

}  // namespace dunaro::cli
