#pragma once
// Runs a program of the build and captures its standard output and exit status.
#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace dunaro::testing {

struct ProgramRun {
    int status = -1;
    std::string out;
};

inline ProgramRun runProgram(const std::string& commandLine) {
    ProgramRun run;
    FILE* pipe = ::popen((commandLine + " 2>/dev/null").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) run.out.append(buf.data(), n);
    const int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

}  // namespace dunaro::testing
