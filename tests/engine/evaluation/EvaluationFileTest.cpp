// The evaluation file and the traffic CSV: what they hold reads back as it was written, and a
// file that is not valid is refused with a message that names the field or the line at fault.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "BuiltinAircraft.h"
#include "engine/core/NumberFormat.h"
#include "engine/evaluation/EvaluationFile.h"
#include "engine/evaluation/TrafficCsv.h"
#include "support/FileSizeLimit.h"

namespace dunaro {
namespace {

const AircraftLibrary& library() { return builtinLibrary(); }

TrafficRow row(const std::string& name, double weight, WeightUnit unit, double departures, double growth = 0) {
    TrafficRow r;
    r.record = library()[findRecordByName(library(), name)];
    r.grossWeight = weight;
    r.weightUnit = unit;
    r.annualDepartures = departures;
    r.annualGrowthPct = growth;
    return r;
}

void expectSameStructure(const PcrStructure& a, const PcrStructure& b) {
    ASSERT_EQ(a.layers.size(), b.layers.size());
    for (size_t i = 0; i < a.layers.size(); ++i) {
        EXPECT_EQ(a.layers[i].thickness_mm, b.layers[i].thickness_mm);
        EXPECT_EQ(a.layers[i].modulus_mpa, b.layers[i].modulus_mpa);
        EXPECT_EQ(a.layers[i].poisson, b.layers[i].poisson);
    }
    EXPECT_EQ(a.subgradeModulus_mpa, b.subgradeModulus_mpa);
    EXPECT_EQ(a.subgradePoisson, b.subgradePoisson);
}

void expectSameInput(const EvaluationInput& a, const EvaluationInput& b) {
    ASSERT_EQ(a.pavement.index(), b.pavement.index());
    if (const auto* f = std::get_if<FlexiblePcnPavement>(&a.pavement)) {
        EXPECT_EQ(f->thicknessIn, std::get<FlexiblePcnPavement>(b.pavement).thicknessIn);
        EXPECT_EQ(f->cbr, std::get<FlexiblePcnPavement>(b.pavement).cbr);
    } else if (const auto* r = std::get_if<RigidPcnPavement>(&a.pavement)) {
        const auto& s = std::get<RigidPcnPavement>(b.pavement);
        EXPECT_EQ(r->thicknessIn, s.thicknessIn);
        EXPECT_EQ(r->kPci, s.kPci);
        EXPECT_EQ(r->flexuralStrengthPsi, s.flexuralStrengthPsi);
    } else if (const auto* fp = std::get_if<FlexiblePcrPavement>(&a.pavement)) {
        expectSameStructure(fp->structure, std::get<FlexiblePcrPavement>(b.pavement).structure);
    } else {
        const auto& rp = std::get<RigidPcrPavement>(a.pavement);
        expectSameStructure(rp.structure, std::get<RigidPcrPavement>(b.pavement).structure);
        EXPECT_EQ(rp.flexuralStrength_mpa, std::get<RigidPcrPavement>(b.pavement).flexuralStrength_mpa);
    }
    EXPECT_EQ(a.lifeYears, b.lifeYears);
    EXPECT_EQ(a.alpha, b.alpha);
    EXPECT_EQ(a.tireCategory, b.tireCategory);
    ASSERT_EQ(a.traffic.size(), b.traffic.size());
    for (size_t i = 0; i < a.traffic.size(); ++i) {
        EXPECT_EQ(a.traffic[i].record.ACName, b.traffic[i].record.ACName);
        EXPECT_EQ(a.traffic[i].grossWeight, b.traffic[i].grossWeight);
        EXPECT_EQ(a.traffic[i].weightUnit, b.traffic[i].weightUnit);
        EXPECT_EQ(a.traffic[i].annualDepartures, b.traffic[i].annualDepartures);
        EXPECT_EQ(a.traffic[i].annualGrowthPct, b.traffic[i].annualGrowthPct);
    }
}

EvaluationInput sample(const EvaluatedPavement& pavement) {
    EvaluationInput in;
    in.pavement = pavement;
    in.lifeYears = 25;
    in.traffic = {row("B737-800", 170000.5, WeightUnit::Lb, 3000.25, 2.5), row("B777-300 ER", 340000.1, WeightUnit::Kg, 400)};
    return in;
}

TEST(EvaluationFile, WhatIsWrittenReadsBack) {
    EvaluationInput flexible = sample(FlexiblePcnPavement{32.125, 7.3});
    flexible.alpha = AlphaFamily::Revised06;
    flexible.tireCategory = 'W';
    EvaluationInput rigid = sample(RigidPcnPavement{15.5, 147.36, 687.5});
    const EvaluationInput flexiblePcr =
        sample(FlexiblePcrPavement{{{{76, 1379, 0.35}, {250.25, 450.5, 0.35}, {300, 180, 0.4}}, 83.3, 0.35}});
    EvaluationInput rigidPcr = sample(RigidPcrPavement{{{{410.5, 27579, 0.15}, {150, 2000, 0.2}}, 120, 0.4}, 5.25});
    rigidPcr.tireCategory = 'X';
    for (const EvaluationInput& in : {flexible, rigid, flexiblePcr, rigidPcr}) {
        const EvaluationInput back = parseEvaluation(evaluationText(in), library());
        expectSameInput(back, in);
        EXPECT_EQ(ratingOf(back.pavement), ratingOf(in.pavement));
    }

    // Defaults and the letter case of a name.
    const EvaluationInput least = parseEvaluation(
        R"({"rating": "PCN", "pavement": {"type": "flexible", "thickness_in": 30, "cbr": 6},
            "traffic": [{"aircraft": "b737-800", "gross_weight_lb": 174900, "annual_departures": 10}]})",
        library());
    EXPECT_EQ(least.lifeYears, 20);
    EXPECT_EQ(least.alpha, AlphaFamily::Original);
    EXPECT_FALSE(least.tireCategory);
    EXPECT_EQ(least.traffic[0].record.ACName, "B737-800");
    EXPECT_EQ(least.traffic[0].annualGrowthPct, 0);
}

// One line per way a file can be wrong: the message starts with the field it names.
void expectRefused(const std::string& text, const std::string& message) {
    try {
        parseEvaluation(text, library());
        ADD_FAILURE() << "accepted: " << text;
    } catch (const EvaluationFileError& e) {
        EXPECT_EQ(std::string(e.what()).substr(0, message.size()), message) << text;
    }
}

TEST(EvaluationFile, ABadFileIsRefusedNamingTheField) {
    const std::string pavement = R"("pavement": {"type": "flexible", "thickness_in": 30, "cbr": 6})";
    const std::string row = R"({"aircraft": "B737-800", "gross_weight_lb": 174900, "annual_departures": 3000})";
    const auto file = [&](const std::string& body) { return "{" + body + "}"; };
    const auto withPavement = [&](const std::string& p) { return file(R"("rating": "PCN", )" + p + R"(, "traffic": [)" + row + "]"); };
    const auto withRow = [&](const std::string& r) { return file(R"("rating": "PCN", )" + pavement + R"(, "traffic": [)" + row + ", " + r + "]"); };
    const auto withField = [&](const std::string& f) { return file(R"("rating": "PCN", )" + pavement + ", " + f + R"(, "traffic": [)" + row + "]"); };
    const struct {
        std::string text, message;
    } cases[] = {
        {"{\"rating\": \"PCN\",", "the file is not valid JSON: parse error at line 1, column 18"},
        {"[1, 2]", "the file: expected an object, found array"},
        {file(pavement + R"(, "traffic": [)" + row + "]"), "rating: missing"},
        {file(R"("rating": "ACN", )" + pavement), R"(rating: "ACN" is not one of "PCN", "PCR")"},

        {file(R"("rating": "PCN", "traffic": [)" + row + "]"), "pavement: missing"},
        {withPavement(R"("pavement": {"type": "gravel"})"), R"(pavement.type: "gravel" is not one of "flexible", "rigid")"},
        {withPavement(R"("pavement": {"type": "flexible", "cbr": 6})"), "pavement.thickness_in: missing"},
        {withPavement(R"("pavement": {"type": "flexible", "thickness_in": "30", "cbr": 6})"),
         "pavement.thickness_in: expected a number, found string"},
        {withPavement(R"("pavement": {"type": "flexible", "thickness_in": 0, "cbr": 6})"),
         "pavement.thickness_in: must be a number above 0, not 0"},
        {withPavement(R"("pavement": {"type": "flexible", "thickness_in": 30, "cbr": 1.5})"),
         "pavement.cbr: must lie between 2 and 80, not 1.5"},
        {withPavement(R"("pavement": {"type": "flexible", "thickness_in": 30, "cbr": true})"),
         "pavement.cbr: expected a number, found boolean"},
        {withPavement(R"("pavement": {"type": "rigid", "thickness_in": 14, "k_pci": 40, "flexural_strength_psi": 650})"),
         "pavement.k_pci: must lie between 50 and 1,000 pci, not 40"},
        {withPavement(R"("pavement": {"type": "rigid", "thickness_in": 14, "k_pci": 200, "flexural_strength_psi": 1600})"),
         "pavement.flexural_strength_psi: must lie between 300 and 1,500 psi, not 1,600"},
        {withPavement(R"("pavement": {"type": "rigid", "thickness_in": 14, "k_pci": 200})"), "pavement.flexural_strength_psi: missing"},
        {withPavement(R"("pavement": {"type": "flexible", "thickness_in": 30, "cbr": 6, "layers": []})"),
         "pavement.layers: not a field of a flexible PCN pavement"},
        {withField(R"("life_years": 0)"), "life_years: must be a whole number of years from 1 to 100, not 0"},
        {withField(R"("life_years": 20.5)"), "life_years: must be a whole number of years, not 20.5"},
        {withField(R"("life_year": 30)"), "life_year: not a field of an evaluation file"},
        {withField(R"("alpha": "new")"), R"(alpha: "new" is not one of "original", "revised06")"},
        {withPavement(R"("alpha": "original", "pavement": {"type": "rigid", "thickness_in": 14, "k_pci": 200, "flexural_strength_psi": 650})"),
         "alpha: the alpha factors are the flexible method's"},
        {withField(R"("tire_category": "V")"), R"(tire_category: "V" is not one of "W", "X", "Y", "Z")"},
        {file(R"("rating": "PCN", )" + pavement), "traffic: missing"},
        {file(R"("rating": "PCN", )" + pavement + R"(, "traffic": [])"), "traffic: has no aircraft"},
        {file(R"("rating": "PCN", )" + pavement + R"(, "traffic": {})"), "traffic: expected a list of rows, found object"},
        {withRow("3"), "traffic[1]: expected an object, found number"},
        {withRow(R"({"aircraft": "Nonesuch", "gross_weight_lb": 1000, "annual_departures": 1})"),
         R"(traffic[1].aircraft: no aircraft named "Nonesuch" in the library)"},
        {withRow(R"({"gross_weight_lb": 174900, "annual_departures": 1})"), "traffic[1].aircraft: missing"},
        {withRow(R"({"aircraft": "B737-800", "annual_departures": 1})"), "traffic[1].gross_weight_lb: missing (or gross_weight_kg)"},
        {withRow(R"({"aircraft": "B737-800", "gross_weight_lb": 174900, "gross_weight_kg": 79000, "annual_departures": 1})"),
         "traffic[1].gross_weight_kg: give the gross weight in lb or in kg, not both"},
        {withRow(R"({"aircraft": "B737-800", "gross_weight_kg": "heavy", "annual_departures": 1})"),
         "traffic[1].gross_weight_kg: expected a number, found string"},
        {withRow(R"({"aircraft": "B737-800", "gross_weight_kg": 800000, "annual_departures": 1})"),
         "traffic[1].gross_weight_kg: must lie between 7,933 and 793,333 kg, a tenth to ten times the gross weight of B737-800"},
        {withRow(R"({"aircraft": "B737-800", "gross_weight_lb": 174900})"), "traffic[1].annual_departures: missing"},
        {withRow(R"({"aircraft": "B737-800", "gross_weight_lb": 174900, "annual_departures": -1})"),
         "traffic[1].annual_departures: must be 0 or more, not -1"},
        {withRow(R"({"aircraft": "B737-800", "gross_weight_lb": 174900, "annual_departures": 1, "annual_growth_pct": -100})"),
         "traffic[1].annual_growth_pct: must be a number above -100, not -100"},
        {withRow(R"({"aircraft": "B737-800", "gross_weight_lb": 174900, "annual_departures": 1, "weight": 2})"),
         "traffic[1].weight: not a field of a traffic row"},
    };
    for (const auto& c : cases) expectRefused(c.text, c.message);
}

// A PCR pavement's structure: each layer named as the user counts them (from the top, the slab
// first), for each way a layer or the subgrade can be wrong.
TEST(EvaluationFile, ABadStructureIsRefusedNamingTheLayer) {
    const std::string row = R"({"aircraft": "B737-800", "gross_weight_lb": 174900, "annual_departures": 3000})";
    const std::string asphalt = R"({"thickness_mm": 76, "modulus_mpa": 1379, "poisson": 0.35})";
    const std::string slab = R"({"thickness_mm": 350, "modulus_mpa": 27579, "poisson": 0.15})";
    const auto flexible = [&](const std::string& layers, const std::string& subgrade = R"("subgrade_modulus_mpa": 80, "subgrade_poisson": 0.35)") {
        return R"({"rating": "PCR", "pavement": {"type": "flexible", "layers": )" + layers + ", " + subgrade +
               R"(}, "traffic": [)" + row + "]}";
    };
    const auto rigid = [&](const std::string& layers, const std::string& strength = R"(, "flexural_strength_mpa": 5)") {
        return R"({"rating": "PCR", "pavement": {"type": "rigid", "layers": )" + layers +
               R"(, "subgrade_modulus_mpa": 80, "subgrade_poisson": 0.4)" + strength + R"(}, "traffic": [)" + row + "]}";
    };
    const auto layer = [](const std::string& t, const std::string& e, const std::string& v) {
        return R"({"thickness_mm": )" + t + R"(, "modulus_mpa": )" + e + R"(, "poisson": )" + v + "}";
    };
    std::string many = "[";
    for (int i = 0; i < 41; ++i) many += (i ? ", " : "") + asphalt;
    many += "]";
    const struct {
        std::string text, message;
    } cases[] = {
        {R"({"rating": "PCR", "pavement": {"type": "flexible", "thickness_in": 30, "cbr": 6}, "traffic": [)" + row + "]}",
         "pavement.layers: missing"},
        {flexible("{}"), "pavement.layers: expected a list of layers, found object"},
        {flexible("[3]"), "pavement.layers[0]: expected an object, found number"},
        {flexible("[]"), "pavement.layers: has no layer: the structure needs at least one layer on the subgrade"},
        {rigid("[]"), "pavement.layers: has no layer: a rigid pavement needs its concrete slab as the first layer"},
        {flexible(many), "pavement.layers: has 41 layers, more than the 40 the layered elastic analysis takes"},
        {flexible(R"([{"thickness_mm": 76, "poisson": 0.35}])"), "pavement.layers[0].modulus_mpa: missing"},
        {flexible(R"([{"thickness_mm": 76, "modulus_mpa": 1379, "poisson": 0.35, "name": "asphalt"}])"),
         "pavement.layers[0].name: not a field of a layer (thickness_mm, modulus_mpa, poisson)"},
        {flexible("[" + asphalt + ", " + layer(R"("300")", "300", "0.35") + "]"),
         "pavement.layers[1].thickness_mm: expected a number, found string"},
        {flexible("[" + asphalt + ", " + layer("0", "300", "0.35") + "]"),
         "pavement.layers[1].thickness_mm: must be a number above 0, not 0 (layer 2 from the top)"},
        {flexible("[" + asphalt + ", " + layer("-5", "300", "0.35") + "]"),
         "pavement.layers[1].thickness_mm: must be a number above 0, not -5 (layer 2 from the top)"},
        {flexible("[" + layer("76", "0", "0.35") + "]"),
         "pavement.layers[0].modulus_mpa: must be a number above 0, not 0 (layer 1 from the top)"},
        {flexible("[" + asphalt + ", " + asphalt + ", " + layer("100", "-300", "0.35") + "]"),
         "pavement.layers[2].modulus_mpa: must be a number above 0, not -300 (layer 3 from the top)"},
        {flexible("[" + layer("76", "1379", "0.5") + "]"),
         "pavement.layers[0].poisson: must be a Poisson's ratio from 0 up to, not including, 0.5, not 0.5 (layer 1 from the top)"},
        {flexible("[" + asphalt + ", " + layer("76", "1379", "-0.1") + "]"),
         "pavement.layers[1].poisson: must be a Poisson's ratio from 0 up to, not including, 0.5, not -0.1 (layer 2 from the top)"},
        {rigid("[" + layer("350", "27579", "0.6") + "]"),
         "pavement.layers[0].poisson: must be a Poisson's ratio from 0 up to, not including, 0.5, not 0.6 (the slab, layer 1 from the top)"},
        {rigid("[" + slab + ", " + layer("0", "500", "0.3") + "]"),
         "pavement.layers[1].thickness_mm: must be a number above 0, not 0 (layer 2 from the top)"},
        {flexible("[" + asphalt + "]", R"("subgrade_poisson": 0.35)"), "pavement.subgrade_modulus_mpa: missing"},
        {flexible("[" + asphalt + "]", R"("subgrade_modulus_mpa": 0, "subgrade_poisson": 0.35)"),
         "pavement.subgrade_modulus_mpa: must be a number above 0, not 0"},
        {flexible("[" + asphalt + "]", R"("subgrade_modulus_mpa": 80, "subgrade_poisson": 0.5)"),
         "pavement.subgrade_poisson: must be a Poisson's ratio from 0 up to, not including, 0.5, not 0.5"},
        {flexible("[" + asphalt + "]", R"("subgrade_modulus_mpa": 80, "subgrade_poisson": 0.35, "flexural_strength_mpa": 5)"),
         "pavement.flexural_strength_mpa: not a field of a flexible PCR pavement"},
        {rigid("[" + slab + "]", ""), "pavement.flexural_strength_mpa: missing"},
        {rigid("[" + slab + "]", R"(, "flexural_strength_mpa": 12)"),
         "pavement.flexural_strength_mpa: must lie between 2 and 10 MPa, not 12"},
        {rigid("[" + slab + "]", R"(, "flexural_strength_mpa": 5, "k_pci": 200)"), "pavement.k_pci: not a field of a rigid PCR pavement"},
        {R"({"rating": "PCR", "alpha": "original", "pavement": {"type": "flexible", "layers": [)" + asphalt +
             R"(], "subgrade_modulus_mpa": 80, "subgrade_poisson": 0.35}, "traffic": [)" + row + "]}",
         "alpha: the alpha factors are the CBR method's; a PCR evaluation takes none"},
    };
    for (const auto& c : cases) expectRefused(c.text, c.message);
}

TEST(EvaluationFile, TheTrafficMayComeFromElsewhere) {
    const std::string noTraffic = R"({"rating": "PCN", "pavement": {"type": "flexible", "thickness_in": 30, "cbr": 6}})";
    EXPECT_TRUE(parseEvaluation(noTraffic, library(), TrafficSource::Elsewhere).traffic.empty());
    EXPECT_THROW(parseEvaluation(noTraffic, library()), EvaluationFileError);
    // Traffic the file holds is still checked.
    const std::string badTraffic = R"({"rating": "PCN", "pavement": {"type": "flexible", "thickness_in": 30, "cbr": 6},
        "traffic": [{"aircraft": "Nonesuch", "gross_weight_lb": 1, "annual_departures": 1}]})";
    EXPECT_THROW(parseEvaluation(badTraffic, library(), TrafficSource::Elsewhere), EvaluationFileError);
}

std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A write that fails (a full disk) leaves the old file whole and nothing beside it.
TEST(EvaluationFile, AFailedWriteLeavesTheOldFileWhole) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("dunaro-evaluation-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / "apron.json").string();
    const EvaluationInput first = sample(FlexiblePcnPavement{30, 6});
    ASSERT_FALSE(writeEvaluationFile(path, first));
    expectSameInput(readEvaluationFile(path, library()), first);
    const std::string before = contentOf(path);

    EvaluationInput second = first;
    for (int i = 0; i < 200; ++i) second.traffic.push_back(first.traffic[0]);
    {
        testing::FileSizeLimit full(before.size() + 100);
        ASSERT_TRUE(full.active());
        EXPECT_TRUE(writeEvaluationFile(path, second));
    }
    EXPECT_EQ(contentOf(path), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    fs::remove_all(folder);
}

TEST(TrafficCsv, WhatIsWrittenReadsBack) {
    const std::vector<TrafficRow> rows = {row("B737-800", 170000, WeightUnit::Lb, 3000, 2.5),
                                          row("A300-B2 SB", 140000, WeightUnit::Kg, 120.5)};
    const std::string lb = trafficCsvText(rows, WeightUnit::Lb);
    EXPECT_EQ(lb.substr(0, lb.find("\r\n")), "aircraft,gross_weight_lb,annual_departures,annual_growth_pct");
    const std::vector<TrafficRow> back = parseTrafficCsv(trafficCsvText(rows, WeightUnit::Kg), library());
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].record.ACName, "A300-B2 SB");
    EXPECT_EQ(back[1].grossWeight, 140000);
    EXPECT_EQ(back[1].weightUnit, WeightUnit::Kg);
    EXPECT_NEAR(back[0].grossWeightLb(), 170000, 1e-6);
    EXPECT_EQ(back[0].annualGrowthPct, 2.5);
    EXPECT_EQ(back[1].annualDepartures, 120.5);

    // Columns in any order, quoted names, blank lines, LF line ends, no growth column.
    const std::vector<TrafficRow> loose =
        parseTrafficCsv("annual_departures , \"aircraft\",gross_weight_lb\n\n 10 ,\"B737-800\" , 174900\n", library());
    ASSERT_EQ(loose.size(), 1u);
    EXPECT_EQ(loose[0].record.ACName, "B737-800");
    EXPECT_EQ(loose[0].annualDepartures, 10);
    EXPECT_EQ(loose[0].annualGrowthPct, 0);
}

TEST(TrafficCsv, ABadLineIsRefusedNamingTheLineAndColumn) {
    const std::string header = "aircraft,gross_weight_lb,annual_departures\r\n";
    const std::string good = "B737-800,174900,3000\r\n";
    const struct {
        std::string text, message;
    } cases[] = {
        {"", "the file is empty"},
        {header, "the table has no rows"},
        {"aircraft,weight,annual_departures\r\n" + good, "line 1: \"weight\" is not a column of a traffic table"},
        {"aircraft,gross_weight_lb,gross_weight_kg,annual_departures\r\n", "line 1: give the gross weight in lb or in kg, not both"},
        {"aircraft,gross_weight_lb\r\n", "line 1: the column \"annual_departures\" is missing"},
        {"aircraft,annual_departures\r\n", "line 1: the column \"gross_weight_lb\" (or \"gross_weight_kg\") is missing"},
        {"aircraft,aircraft,gross_weight_lb,annual_departures\r\n", "line 1: the column \"aircraft\" is named twice"},
        {header + good + "B737-800,heavy,3000\r\n", "line 3, gross_weight_lb: expected a number, found \"heavy\""},
        {header + good + "B737-800,174900\r\n", "line 3, annual_departures: missing: the line has 2 fields"},
        {header + "Nonesuch,174900,3000\r\n", "line 2, aircraft: no aircraft named \"Nonesuch\" in the library"},
        {header + "\"B737-800,174900,3000\r\n", "line 2: a quoted field is not closed"},
        {header + "\"B737\"-800,174900,3000\r\n", "line 2: text after a quoted field"},
        {header + "B737-800,174900,-3\r\n", "line 2, annual_departures: must be 0 or more, not -3"},
        {header + "B737-800,17,3\r\n", "line 2, gross_weight_lb: must lie between 17,490 and 1,749,000 lb"},
        {header + "B737-800,,3\r\n", "line 2, gross_weight_lb: empty; expected a number"},
    };
    for (const auto& c : cases) {
        try {
            parseTrafficCsv(c.text, library());
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const EvaluationFileError& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message) << c.text;
        }
    }
}

// A user's library may hold a record of 0 lb or less: it gives no range of weights, and the
// message says so rather than naming the range "-10,000 to -1,000,000 lb".
TEST(TrafficCsv, ARecordWeightOfZeroOrLessIsNamedAsSuch) {
    for (const float record : {-100000.0f, 0.0f}) {
        AircraftLibrary lib = library();
        lib[findRecordByName(lib, "B737-800")].GrossWeight = record;
        try {
            parseTrafficCsv("aircraft,gross_weight_lb,annual_departures\r\nB737-800,50000,3000\r\n", lib);
            ADD_FAILURE() << record;
        } catch (const EvaluationFileError& e) {
            EXPECT_EQ(std::string(e.what()), "line 2, gross_weight_lb: B737-800: the record's gross weight of " +
                                                 formatNumber(record, "#,###,##0") + " lbs is not a weight greater than 0")
                << record;
        }
    }
}

}  // namespace
}  // namespace dunaro
