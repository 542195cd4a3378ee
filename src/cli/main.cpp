// dunaro-cli: the program's engines without a window, for scripts, batch work and checks.
#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <optional>
#include <unistd.h>

#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/TerminalText.h"
#include "engine/core/ComputationError.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/ParallelFor.h"

using namespace dunaro::cli;

namespace {

// A number option takes what a user means by a number: decimal digits with an optional fraction
// and exponent ("10", "0.9", "1e4"). CLI11 alone would also take hexadecimal ("0x10" as 16),
// blanks, infinity, and an empty value as no value at all.
const CLI::Validator kDecimalNumber(
    [](std::string& text) -> std::string {
        if (text.empty()) return "the value is empty";
        double value = 0;
        const std::errc error = dunaro::parseDecimal(text, value);
        if (error == std::errc::result_out_of_range) return "\"" + text + "\" is out of range";
        return error == std::errc() ? "" : "\"" + text + "\" is not a decimal number";
    },
    "");

// An empty file name would silently mean the library file next to the executable.
const CLI::Validator kFileName([](std::string& text) { return text.empty() ? "the file name is empty" : ""; }, "");

// Results that cannot be written are a failure, not a success (a full disk, a closed standard
// output). A reader that went away ends the program quietly by SIGPIPE, as it always has.
int finishOutput(int status) {
    errno = 0;
    std::cout.flush();
    const bool written = !std::cout.fail() && std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (written) return status;
    const int error = errno;
    std::cerr << "dunaro-cli: the results could not be written to standard output"
              << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << '\n';
    return 1;
}

int runCommand(int argc, char** argv) {
    CLI::App app{"dunaro-cli: ACN, ACR, pavement thickness and pavement evaluation computations without a window"};
    app.require_subcommand(1);
    CommonOptions opt;
    auto common = [&opt](CLI::App* cmd) {
        cmd->add_option("--library", opt.libraryFile, "External library file to read (never rewritten)")->check(kFileName);
        cmd->add_flag("--metric", opt.metric, "Text output in metric display units");
        cmd->add_flag("--json", opt.json, "Machine-readable output");
    };

    auto* list = app.add_subcommand("list", "Groups and their aircraft in library order");
    common(list);
    std::string name;
    auto* show = app.add_subcommand("show", "One library record and what the program derives from it");
    common(show);
    show->add_option("NAME", name, "Aircraft name")->required();

    ComputeOptions compute;
    auto computing = [&](CLI::App* cmd) {
        common(cmd);
        cmd->add_option("--coverages", compute.coverages, "Coverages (20-year total); ACNs need 10,000")->check(kDecimalNumber);
        cmd->add_option("--alpha", compute.alpha, "Input alpha factor, 0 = computed")->check(kDecimalNumber);
        cmd->add_flag("--alpha06", compute.alpha06, "Revised '06 alpha factors");
        cmd->add_option("--cutoff", compute.cutoff, "Rigid cutoff in radii of relative stiffness")->check(kDecimalNumber);
        cmd->add_flag("--details", compute.details, "Append the details texts");
        cmd->add_flag("--timing", compute.timing, "Print the wall time of the computation on standard error");
    };
    auto* acn = app.add_subcommand("acn", "The ACN computation (both pavements when neither is named)");
    computing(acn);
    std::string acnName;
    acn->add_option("NAME", acnName, "Aircraft name");
    acn->add_flag("--flexible", compute.flexible, "Flexible pavement");
    acn->add_flag("--rigid", compute.rigid, "Rigid pavement");
    acn->add_flag("--all", compute.all, "Every aircraft of the library, in parallel, in library order");
    acn->add_flag("--csv", compute.csv, "One row per aircraft");

    AcrCommandOptions acrOptions;
    auto* acr = app.add_subcommand("acr", "The Aircraft Classification Ratings (both pavements when neither is named)");
    common(acr);
    std::string acrName;
    acr->add_option("NAME", acrName, "Aircraft name");
    acr->add_flag("--flexible", acrOptions.flexible, "Flexible pavement");
    acr->add_flag("--rigid", acrOptions.rigid, "Rigid pavement");
    acr->add_flag("--details", acrOptions.details, "Append the details text");
    acr->add_flag("--all", acrOptions.all, "Every aircraft of the library, in parallel, in library order");
    acr->add_flag("--csv", acrOptions.csv, "One row per aircraft");
    acr->add_flag("--timing", acrOptions.timing, "Print the wall time of the computation on standard error");

    auto* thickness = app.add_subcommand("thickness", "The Pavement Thickness mode for a design CBR or k");
    computing(thickness);
    std::string thicknessName;
    std::optional<double> cbr, k;
    thickness->add_option("NAME", thicknessName, "Aircraft name");
    thickness->add_flag("--all", compute.all, "Every aircraft of the library, in parallel, in library order");
    thickness->add_flag("--csv", compute.csv, "One row per aircraft");
    thickness->add_option("--cbr", cbr, "Design CBR (2 to 80)")->check(kDecimalNumber);
    thickness->add_option("--k", k, "Design k, pci (50 to 1000)")->check(kDecimalNumber);
    thickness->add_option("--strength", compute.strength, "Concrete flexural strength, psi (default 650)")->check(kDecimalNumber);

    StrengthOptions strength;
    auto strengthCommand = [&](CLI::App* cmd) {
        common(cmd);
        cmd->add_flag("--alpha06", strength.alpha06, "Revised '06 alpha factors");
        cmd->add_flag("--csv", strength.csv, "Comma-separated values in English units");
        cmd->add_flag("--timing", strength.timing, "Print the wall time of the computation on standard error");
    };
    auto* check = app.add_subcommand("check", "An aircraft against a pavement strength code: ACN or ACR, verdict, allowable weights");
    strengthCommand(check);
    check->add_flag("--acr", strength.acr, "Rate by the ACR (the code must be a PCR, which is checked against the ACR anyway)");
    CheckOptions checkOptions;
    std::vector<std::string> checkNames;
    check->add_option("NAME", checkNames, "Aircraft name (several: a table)");
    check->add_option("--code", checkOptions.code, "Strength code, e.g. \"PCN 80/R/B/W/T\" or \"PCR 760/R/B/W/T\"")->required();
    auto* weight = check->add_option("--weight", checkOptions.weightLb, "Gross weight, lb (default: the record's)")
                       ->check(kDecimalNumber);
    check->add_option("--weight-kg", checkOptions.weightKg, "Gross weight, kg")->check(kDecimalNumber)->excludes(weight);
    check->add_flag("--all", checkOptions.all, "Every aircraft of the library at its record's weight, in parallel");

    auto* curve = app.add_subcommand("curve", "ACN or ACR against gross weight: flexible and rigid, subgrade categories A to D");
    strengthCommand(curve);
    curve->add_flag("--acr", strength.acr, "The ACR against gross weight instead of the ACN");
    CurveOptions curveOptions;
    std::string curveName;
    curve->add_option("NAME", curveName, "Aircraft name")->required();
    auto* from = curve->add_option("--from", curveOptions.fromLb, "Lowest gross weight, lb (default: half the record's)")
                     ->check(kDecimalNumber);
    auto* to = curve->add_option("--to", curveOptions.toLb, "Highest gross weight, lb (default: the record's)")
                   ->check(kDecimalNumber);
    auto* step = curve->add_option("--step", curveOptions.stepLb, "Weight step, lb (default: a tenth of the range)")
                     ->check(kDecimalNumber);
    for (CLI::Option* kg : {curve->add_option("--from-kg", curveOptions.fromKg, "Lowest gross weight, kg"),
                            curve->add_option("--to-kg", curveOptions.toKg, "Highest gross weight, kg"),
                            curve->add_option("--step-kg", curveOptions.stepKg, "Weight step, kg")})
        kg->check(kDecimalNumber)->excludes(from)->excludes(to)->excludes(step);

    EvaluateOptions evaluateOptions;
    auto* evaluate = app.add_subcommand("evaluate", "The pavement's strength (PCN) from its structure and traffic, given by an evaluation file");
    common(evaluate);
    evaluate->add_option("FILE", evaluateOptions.file, "Evaluation file (JSON), only read")->required()->check(kFileName);
    evaluate->add_option("--traffic", evaluateOptions.trafficCsv, "Traffic table (CSV) to take instead of the file's")
        ->check(kFileName);
    evaluate->add_flag("--csv", evaluateOptions.csv, "One row per aircraft");
    evaluate->add_flag("--timing", evaluateOptions.timing, "Print the wall time of the computation on standard error");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version print their text and end with 0; a usage error is one line and 2.
        if (e.get_exit_code() == 0) return app.exit(e);
        std::cerr << "dunaro-cli: " << e.what() << '\n';
        return 2;
    }
    try {
        if (*list) return runList(opt);
        if (*show) return runShow(opt, name);
        // The commands that compute, most of them on every processor: their threads start while
        // the library is read.
        dunaro::startThreadsAhead();
        if (*acn) return runAcn(opt, compute, acnName);
        if (*acr) return runAcr(opt, acrOptions, acrName);
        if (*thickness) return runThickness(opt, compute, thicknessName, cbr, k);
        if (*check) return runCheck(opt, strength, checkOptions, checkNames);
        if (*curve) return runCurve(opt, strength, curveOptions, curveName);
        if (*evaluate) return runEvaluate(opt, evaluateOptions);
    } catch (const UsageError& e) {
        std::cerr << "dunaro-cli: " << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        std::cerr << withLineFeeds(dunaro::unexpectedErrorText(dunaro::asComputationError(e))) << '\n';
        return 1;
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // With standard output closed, a file the program opens could take its place; nothing is
    // computed that cannot be written.
    if (::fcntl(STDOUT_FILENO, F_GETFD) == -1) {
        std::cerr << "dunaro-cli: the results could not be written to standard output: it is closed\n";
        return 1;
    }
    return finishOutput(runCommand(argc, argv));
}
