#include "engine/strength/FleetCheck.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

#include "engine/strength/StrengthTestAircraft.h"

namespace dunaro {
namespace {

using testing::builtinLibrary;
using testing::builtinRecord;

StrengthCode codeOf(const char* text) { return *parseStrengthCode(text).code; }

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(FleetCheck, EveryRowIsTheCheckOfItsAircraftInTheOrderGiven) {
    const std::vector<int> records = {builtinRecord("B777-300 ER"), builtinRecord("S-50"), builtinRecord("B737-800")};
    for (const char* text : {"PCN 60/R/C/W/T", "PCR 580/R/C/W/T"}) {
        const StrengthCode code = codeOf(text);
        std::atomic<size_t> finished{0};
        BatchRun run;
        run.finished = &finished;
        const std::vector<FleetRow> rows = checkFleet(builtinLibrary(), records, code, false, run);
        ASSERT_EQ(rows.size(), records.size());
        EXPECT_EQ(finished, records.size());
        NoRunControl control;
        for (size_t i = 0; i < rows.size(); ++i) {
            const AnalysisAircraft aircraft = aircraftFromRecord(builtinLibrary(), records[i], true);
            const AircraftCheck one =
                checkAircraft(aircraft, acnSettings(aircraft.record, false), code, aircraft.record.GrossWeight, control);
            EXPECT_EQ(rows[i].record, records[i]);
            EXPECT_EQ(rows[i].name, aircraft.gear.ACName);
            ASSERT_TRUE(rows[i].check) << rows[i].error;
            EXPECT_EQ(rows[i].check->rating, one.rating) << text << " " << rows[i].name;
            EXPECT_EQ(rows[i].check->check.verdict, one.check.verdict) << text << " " << rows[i].name;
            EXPECT_EQ(rows[i].check->allowable->atPcn.weightLb, one.allowable->atPcn.weightLb) << text << " " << rows[i].name;
            EXPECT_EQ(rows[i].check->allowable->atOverloadLimit.weightLb, one.allowable->atOverloadLimit.weightLb)
                << text << " " << rows[i].name;
        }
    }
}

TEST(FleetCheck, CsvHasOneLinePerRowWithEveryField) {
    FleetRow failed{7, "Odd \"name\"", 120000, std::nullopt, "error 11 in ComputeRigidACN: Division by zero"};
    FleetRow tire{8, "T", 200000, AircraftCheck{}, {}};
    tire.check->weightLb = 200000;
    tire.check->tirePressure = {250, PressureUnit::psi};
    tire.check->check = {0.5, false, Verdict::NotPermitted};
    const std::vector<FleetRow> rows = checkFleet(builtinLibrary(), {builtinRecord("B747-400")}, codeOf("80/F/B/W/T"), false);
    std::vector<FleetRow> all = rows;
    all.push_back(failed);
    all.push_back(tire);
    const std::vector<std::string> csv = lines(fleetCsv(all, Rating::ACN, "\r\n"));
    ASSERT_EQ(csv.size(), 4u);
    EXPECT_EQ(csv[0], "name,weight_lb,acn,ratio,tire_pressure_psi,tire_ok,verdict,max_weight_lb,max_weight_status,"
                      "max_overload_weight_lb,max_overload_weight_status,error\r");
    EXPECT_EQ(csv[1].rfind("\"B747-400\",877000,", 0), 0u) << csv[1];
    EXPECT_NE(csv[1].find(",200,yes,permitted,"), std::string::npos) << csv[1];
    EXPECT_NE(csv[1].find(",found,"), csv[1].rfind(",found,")) << csv[1];
    EXPECT_EQ(csv[2], "\"Odd \"\"name\"\"\",120000,,,,,,,,,,\"error 11 in ComputeRigidACN: Division by zero\"\r");
    EXPECT_EQ(csv[3], "\"T\",200000,0.000,0.5000,250,no,not permitted,,tire pressure,,tire pressure,\r");
    for (const std::string& line : csv) EXPECT_EQ(std::count(line.begin(), line.end(), ','), 11) << line;

    // Against a PCR the rating's column is the ACR's.
    EXPECT_EQ(lines(fleetCsv({failed}, Rating::ACR, "\n"))[0],
              "name,weight_lb,acr,ratio,tire_pressure_psi,tire_ok,verdict,max_weight_lb,max_weight_status,"
              "max_overload_weight_lb,max_overload_weight_status,error");
}

TEST(FleetCheck, AStopEndsTheTable) {
    const std::atomic<bool> stop{true};
    BatchRun run;
    run.stop = &stop;
    for (const char* text : {"80/F/B/W/T", "PCR 760/F/B/W/T"})
        EXPECT_THROW(checkFleet(builtinLibrary(), libraryRecords(builtinLibrary()), codeOf(text), false, run), AnalysisStopped) << text;
}

}  // namespace
}  // namespace dunaro
