#include "cli/Outcomes.h"

#include <iostream>

#include "cli/JsonText.h"
#include "engine/core/NumberFormat.h"

namespace dunaro::cli {

int printOutcomes(const Outcomes& outcomes, const OutcomeFormat& format) {
    int status = 0;
    nlohmann::json list = nlohmann::json::array();
    if (format.csv) std::cout << format.csvHeader << '\n';
    for (const AircraftOutcome& o : outcomes.aircraft) {
        if (!o.error.empty()) {
            std::cerr << o.error << '\n';
            status = 1;
        }
        if (format.csv) {
            std::cout << o.csv << '\n';
        } else if (format.json) {
            if (!o.json.is_null()) list.push_back(o.json);
        } else {
            std::cout << o.text << format.textSeparator;
        }
    }
    if (format.json && !format.csv && (format.all || !list.empty()))
        std::cout << jsonText(format.all ? list : list.front()) << '\n';
    return status;
}

void printComputationTime(const Outcomes& outcomes) { printComputationTime(outcomes.seconds, outcomes.aircraft.size()); }

void printComputationTime(double seconds, size_t count, std::string_view what) {
    std::cerr << "computation time: " << formatNumber(seconds, "0.000") << " s for " << count << " " << what << "\n";
}

}  // namespace dunaro::cli
