/*
 * Lays out a computed evaluation as a sequence of report blocks, appended in reading order, with
 * the charts after a page break. The result tables by aircraft are cut from the one wide table
 * that evaluationTable builds, so they repeat its texts instead of formatting the numbers again.
 * The strength method, the pavement letter of the code and the presence of a critical position
 * decide which columns, notes and charts go in. The window shares evaluationSummaryLines, so its
 * summary and the printed one read the same.
 */
#include "logic/evaluation/EvaluationDocument.h"

#include <algorithm>

#include "engine/core/NumberFormat.h"
#include "engine/evaluation/EvaluationReport.h"
#include "logic/evaluation/EvaluationCharts.h"

namespace dunaro {

namespace {

// What the columns of the damage table are, for the method's own.
std::string damageNote(const PavementEvaluation& r) {
    if (r.method == StrengthMethod::PCN)
        return "Coverages: total departures over the pass-to-coverage ratio P/C; \"unlimited\": no number of coverages needs "
               "the pavement.";
    // The PCN has returned above, so a critical position here tells a flexible PCR from a rigid
    // one, which has none and falls through to the stress text.
    if (r.criticalPosition)
        return "Strain: the largest vertical compressive strain at the top of the subgrade under a tire centre. P/C, coverages "
               "and allowable coverages: of the strip where the aircraft does its own largest damage.";
    return "Stress: the largest horizontal tension at the bottom of the slab under a tire centre; SR: over the flexural strength; "
           "allowable coverages by the fatigue relation of concrete (\"unlimited\" at SR 0.45 and below); coverages: total "
           "departures over the rigid pass-to-coverage ratio P/C.";
}

}  // namespace

std::vector<ReportField> evaluationSummaryLines(const EvaluationInput& input, const PavementEvaluation& result, const UnitSystem& u) {
    std::vector<ReportField> lines;
    for (const ReportLine& line : evaluationSummary(input, result, u)) lines.push_back({line.label, line.value});
    return lines;
}

ReportDocument evaluationDocument(const EvaluationReportSource& s) {
    const UnitSystem u = s.metric ? UnitSystem::metric() : UnitSystem::english();
    const PavementEvaluation& r = s.result;
    const std::string code = strengthCodeText(r.code);
    ReportDocument doc;
    doc.titleBlock = {"Pavement Evaluation",
                      code + " by technical evaluation" + (s.file.empty() ? std::string() : " of " + s.file),
                      programTitle(),
                      timestampText(s.computed),
                      {{"Pavement", pavementText(s.input.pavement, u)},
                       {"Life", std::to_string(s.input.lifeYears) + " years"},
                       {"Traffic", std::to_string(s.input.traffic.size()) + (s.input.traffic.size() == 1 ? " row" : " rows")},
                       {"Units", std::string(s.metric ? "metric (mm, tonnes, MN/m^3, kPa)" : "English (in, lbs, lbs/in^3, psi)") +
                                     (r.method == StrengthMethod::PCR ? "; the structure in mm and MPa, as the ACR states it" : "")},
                       {"File", s.file.empty() ? std::string("not saved") : s.file}}};
    doc.add(ReportVerdict{code, Tone::Neutral});
    doc.add(ReportLines{evaluationSummaryLines(s.input, r, u)});

    ReportTable traffic{"Traffic", {"Row", "Aircraft", "Gross weight, " + u.WeightUnit, "Annual departures", "Annual growth, %",
                                    "Total departures"}, {}, -1, {}, ""};
    for (size_t i = 0; i < r.rows.size(); ++i) {
        // The rows come from the result, not from the input, so the table shows the traffic as it
        // was evaluated. Weights are held in pounds and converted here.
        const EvaluatedRow& row = r.rows[i];
        traffic.rows.push_back({std::to_string(i + 1), row.aircraft, formatNumber(row.grossWeightLb * u.WeightFactor, u.WeightFormat),
                                formatNumber(row.annualDepartures, "#,###,##0.###"), formatNumber(row.annualGrowthPct, "0.###"),
                                formatNumber(row.totalDepartures, "#,###,##0")});
    }
    doc.add(std::move(traffic));

    // The results by aircraft in tables of a few columns each, without the traffic's, which the
    // table above holds, so that every column reads on an A4 page: the damage (a PCR's load
    // repetitions apart) and the weights.
    const TextTable table = evaluationTable(r, u);
    const std::vector<std::string>& titles = table.front();
    const size_t n = titles.size();
    // A title that is not found gives titles.size(), which the at() in part rejects by throwing.
    // The titles asked for below must therefore match those of evaluationTable letter for letter.
    const auto column = [&](const std::string& title) {
        return static_cast<size_t>(std::find(titles.begin(), titles.end(), title) - titles.begin());
    };
    // Adds one table made of the given columns of the wide table. Columns 0 and 1 are put in front
    // of each choice so that every part names its rows: {2, n - 3} becomes {0, 1, 2, n - 3}.
    const auto part = [&](const char* title, std::vector<size_t> columns, std::string note) {
        columns.insert(columns.begin(), {0, 1});
        ReportTable t{title, {}, {}, 0, std::vector<Tone>(r.rows.size(), Tone::Neutral), std::move(note)};
        // Tones are counted by result row, without the title row: the critical row 0 has tone 0
        // but is table[1].
        t.tones[r.criticalRow] = Tone::Warning;
        for (size_t i = 0; i < table.size(); ++i) {
            std::vector<std::string> row;
            for (const size_t c : columns) row.push_back(table[i].at(c));
            // Row 0 of the wide table holds the titles and becomes the column heads; the others
            // are data.
            if (i == 0) t.columns = std::move(row);
            else t.rows.push_back(std::move(row));
        }
        doc.add(std::move(t));
    };
    const std::vector<size_t> repetitions = {column("P/C"), column("Coverages"), column("Allowable coverages")};
    const std::vector<size_t> damage = {column("CDF"), column("Share, %")};
    if (r.method == StrengthMethod::PCN) {
        std::vector<size_t> both = repetitions;
        both.insert(both.end(), damage.begin(), damage.end());
        part("Damage by aircraft", both, "* the critical aircraft. " + damageNote(r));
    } else {
        // The response, its stress ratio on rigid pavement, and the repetitions.
        std::vector<size_t> load = {6};
        // Columns 6 and 7 are taken by position, not by title, so a change in the column order of
        // evaluationTable must be followed here.
        if (r.code.pavement == 'R') load.push_back(7);
        load.insert(load.end(), repetitions.begin(), repetitions.end());
        part("Load repetitions by aircraft", load, "* the critical aircraft. " + damageNote(r));
        std::vector<size_t> cdf = damage;
        // These two columns are looked up only when there is a critical position.
        if (r.criticalPosition) cdf.insert(cdf.end(), {column("Largest CDF"), column("at, mm")});
        part("Damage by aircraft", cdf,
             r.criticalPosition ? "CDF: on the traffic's critical strip; Largest CDF: the aircraft's own largest, on the strip centred "
                                  "at mm from the pavement's centre line."
                                : "");
    }
    // The last three columns are counted from the end, so it does not matter how many stand before
    // them. A column appended to evaluationTable would shift this choice.
    part("Weights by aircraft", {2, n - 3, n - 2, n - 1},
         "Max. weight: the weight at which the whole traffic, as departures of the aircraft, uses up the life; \"-\": none (no "
         "damage, or not computed).");

    doc.add(ReportPageBreak{});
    doc.add(ReportChart{damageShareChart(r)});
    // A PCN has no such chart: pcrChart then gives an empty one, and no block is added for it.
    if (const Chart pcr = pcrChart(r).first; pcr.hasData()) doc.add(ReportChart{pcr});
    doc.add(ReportChart{damageCurveChart(r, s.curve, u)});
    return doc;
}

}  // namespace dunaro
