// dunaro-cli: the program's engines without a window, for scripts, batch work and checks.
#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "state/ComputationError.h"

using namespace dunaro::cli;

int main(int argc, char** argv) {
    CLI::App app{"dunaro-cli: ACN and pavement thickness computations without a window"};
    app.require_subcommand(1);
    CommonOptions opt;
    auto common = [&opt](CLI::App* cmd) {
        cmd->add_option("--library", opt.libraryFile, "External library file to read (never rewritten)");
        cmd->add_flag("--metric", opt.metric, "Text output in metric display units");
        cmd->add_flag("--json", opt.json, "Machine-readable output");
    };

    auto* list = app.add_subcommand("list", "Groups and their aircraft in library order");
    common(list);
    std::string name;
    auto* show = app.add_subcommand("show", "One library record and what the program derives from it");
    common(show);
    show->add_option("NAME", name, "Aircraft name")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version end with 0; every usage error with 2.
        return app.exit(e) == 0 ? 0 : 2;
    }
    try {
        if (*list) return runList(opt);
        if (*show) return runShow(opt, name);
    } catch (const UsageError& e) {
        std::cerr << "dunaro-cli: " << e.what() << '\n';
        return 2;
    } catch (const dunaro::ComputationError& e) {
        std::cerr << withLineFeeds(dunaro::unexpectedErrorText(e)) << '\n';
        return 1;
    }
    return 2;
}
