#pragma once
// The report of a pavement evaluation that an engineer files, for print and PDF and above the CSV
// export: a title block (program and version, when it was computed, the code, the pavement, the
// life, the traffic, the units and the file), the code, the summary with its notes, the traffic
// as it was evaluated, the results by aircraft with the critical one marked, and the two charts.
#include <chrono>
#include <string>
#include <vector>

#include "engine/evaluation/Evaluation.h"
#include "engine/units/UnitSystem.h"
#include "logic/report/ReportDocument.h"

namespace dunaro {

struct EvaluationReportSource {
    const EvaluationInput& input;
    const PavementEvaluation& result;
    const std::vector<WeightDamage>& curve;  // the critical aircraft's CDF against weight
    std::string file;                        // the evaluation file; empty when not saved
    std::chrono::system_clock::time_point computed;
    bool metric = false;
};

ReportDocument evaluationDocument(const EvaluationReportSource& source);

// The summary with its notes as label-value lines, as the window shows it and the report prints it.
std::vector<ReportField> evaluationSummaryLines(const EvaluationInput& input, const PavementEvaluation& result, const UnitSystem& u);

}  // namespace dunaro
