#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"dunaro-cli: ACN and pavement thickness computations without a window"};
    app.require_subcommand(1);
    CLI11_PARSE(app, argc, argv);
    return 0;
}
