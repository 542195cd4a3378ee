#pragma once
// The commands of dunaro-cli. Each prints its results on standard output and returns the exit
// status: 0 success, 1 a computation error, 2 bad usage or bad input.
#include <optional>
#include <string>

namespace dunaro::cli {

struct CommonOptions {
    std::string libraryFile;  // empty: the external library file next to the executable
    bool metric = false;
    bool json = false;
};

// The options of the computing commands, checked against the ranges of the program's dialogs.
struct ComputeOptions {
    bool flexible = false, rigid = false;  // neither: both
    std::optional<double> coverages, alpha, cutoff, strength;
    bool alpha06 = false;
    bool details = false;
    bool all = false;
    bool csv = false;
    bool timing = false;
};

// The options of the ACR command.
struct AcrCommandOptions {
    bool flexible = false, rigid = false;  // neither: both
    bool details = false;
    bool all = false;
    bool csv = false;
    bool timing = false;
};

int runList(const CommonOptions& opt);
int runShow(const CommonOptions& opt, const std::string& name);
int runAcn(const CommonOptions& opt, const ComputeOptions& compute, const std::string& name);
int runAcr(const CommonOptions& opt, const AcrCommandOptions& acr, const std::string& name);
int runThickness(const CommonOptions& opt, const ComputeOptions& compute, const std::string& name,
                 std::optional<double> cbr, std::optional<double> k);

}  // namespace dunaro::cli
