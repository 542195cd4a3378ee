// The Pavement Evaluation window through its port: a new user's evaluation of five aircraft picked
// from the library, saved and opened again; nothing stale on screen after an edit; unsaved changes
// asked about; bad cells, pastes and files refused with the old state kept.
#include "logic/evaluation/EvaluationWindow.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "engine/core/NumberFormat.h"
#include "engine/evaluation/EvaluationFile.h"
#include "engine/evaluation/PcrStructure.h"
#include "support/FakeEvaluationView.h"
#include "support/TestApp.h"

namespace dunaro {
namespace {

namespace fs = std::filesystem;

struct EvaluationWindowTest : ::testing::Test {
    testing::TestApp app;
    testing::FakeEvaluationView view;
    std::optional<EvaluationWindow> window;
    fs::path folder;

    void SetUp() override {
        app.useBuiltinLibrary();
        app.select("B737-800");
        window.emplace(app.state, view);
        window->open();
        folder = fs::temp_directory_path() / ("dunaro-evaluation-window-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string shown(EvaluationText t) { return view.text(t); }
    void type(EvaluationField f, const std::string& text) {
        view.fields[f] = text;
        window->fieldEdited(f);
    }
    void add(const std::string& name, const std::string& departures) {
        view.pick = name;
        window->addClick();
        window->trafficEdited(static_cast<int>(view.traffic.cells.size()) - 1, TrafficColumn::Departures, departures);
    }
    // The five aircraft of a new user's evaluation on a flexible pavement.
    void fiveAircraft() {
        type(EvaluationField::txtThickness, "40");
        type(EvaluationField::txtCbr, "7");
        add("B737-800", "5,000");
        add("A320-200 Twin std", "4000");
        add("B777-300 ER", "300");
        add("B747-400", "150");
        add("A300-B2 SB", "0");
    }
    std::string path(const std::string& name) { return (folder / name).string(); }
};

TEST_F(EvaluationWindowTest, OpensOnANewFlexibleEvaluation) {
    EXPECT_TRUE(view.shown);
    EXPECT_EQ(view.title, "Pavement Evaluation - untitled");
    EXPECT_EQ(view.fields[EvaluationField::txtLife], "20");
    EXPECT_EQ(shown(EvaluationText::lblThickness), "Evaluation thickness, in");
    EXPECT_TRUE(view.fieldEnabled[EvaluationField::txtCbr]);
    EXPECT_FALSE(view.fieldEnabled[EvaluationField::txtK]);
    EXPECT_TRUE(view.choiceEnabled[EvaluationChoice::cboAlpha]);
    EXPECT_EQ(view.choiceItems[EvaluationChoice::cboTire].front(), "Automatic");
    EXPECT_EQ(shown(EvaluationText::lblResult), "No result yet: click Evaluate.");
    EXPECT_TRUE(view.isEnabled(EvaluationButton::cmdEvaluate));
    EXPECT_FALSE(view.isEnabled(EvaluationButton::cmdStop));
    EXPECT_FALSE(view.isEnabled(EvaluationButton::cmdRemove));

    // Rigid pavement: the slab's fields, no alpha factors, tire category W.
    view.choices[EvaluationChoice::cboPavement] = 1;
    window->choiceChanged(EvaluationChoice::cboPavement);
    EXPECT_EQ(shown(EvaluationText::lblThickness), "Slab thickness, in");
    EXPECT_FALSE(view.fieldEnabled[EvaluationField::txtCbr]);
    EXPECT_TRUE(view.fieldEnabled[EvaluationField::txtK]);
    EXPECT_TRUE(view.fieldEnabled[EvaluationField::txtStrength]);
    EXPECT_FALSE(view.choiceEnabled[EvaluationChoice::cboAlpha]);
    EXPECT_EQ(view.choiceItems[EvaluationChoice::cboTire].front(), "Automatic: W");
}

TEST_F(EvaluationWindowTest, FiveAircraftGiveTheCodeOfTheEngine) {
    fiveAircraft();
    EXPECT_EQ(view.offered.size(), 135u);  // the whole library, the external group included
    ASSERT_EQ(view.traffic.cells.size(), 5u);
    EXPECT_EQ(view.traffic.cells[0], (std::vector<std::string>{"B737-800", "174,900", "5,000", "0"}));
    EXPECT_EQ(view.choiceItems[EvaluationChoice::cboTire].front(), "Automatic: X");
    window->evaluateClick();
    EXPECT_EQ(shown(EvaluationText::lblMessage), "");
    ASSERT_TRUE(window->result());

    // What the window shows is the engine's evaluation of the same inputs.
    const EvaluationInput in = parseEvaluation(
        R"({"rating": "PCN", "pavement": {"type": "flexible", "thickness_in": 40, "cbr": 7}, "traffic": [
            {"aircraft": "B737-800", "gross_weight_lb": 174900, "annual_departures": 5000},
            {"aircraft": "A320-200 Twin std", "gross_weight_lb": 162922, "annual_departures": 4000},
            {"aircraft": "B777-300 ER", "gross_weight_lb": 777000, "annual_departures": 300},
            {"aircraft": "B747-400", "gross_weight_lb": 877000, "annual_departures": 150},
            {"aircraft": "A300-B2 SB", "gross_weight_lb": 315041, "annual_departures": 0}]})",
        app.state.library);
    NoRunControl quiet;
    const PavementEvaluation e = evaluatePavement(in, quiet);
    EXPECT_EQ(window->result()->value, e.value);
    EXPECT_EQ(shown(EvaluationText::lblCode), strengthCodeText(e.code));
    EXPECT_EQ(shown(EvaluationText::lblResult).rfind("PCN " + formatNumber(e.value, "0.00") + " computed; CDF ", 0), 0u);
    EXPECT_EQ(view.summaryLine("Critical aircraft").rfind(e.rows[e.criticalRow].aircraft + " (row ", 0), 0u);
    ASSERT_EQ(view.results.cells.size(), 5u);
    EXPECT_EQ(view.results.markedRow, static_cast<int>(e.criticalRow));
    // The chart of the shares: one bar per row, the critical one set apart.
    ASSERT_EQ(view.shares.bars.size(), 5u);
    EXPECT_EQ(view.shares.bars[e.criticalRow].tone, Tone::Warning);
    EXPECT_EQ(view.shares.bars[0].tone, Tone::Neutral);
    EXPECT_NEAR(*view.shares.bars[e.criticalRow].value, 100 * e.rows[e.criticalRow].damageShare, 1e-9);
    // The critical aircraft's CDF against its weight, on a logarithmic axis, with W* and CDF 1.
    ASSERT_EQ(view.curve.series.size(), 1u);
    size_t points = 0;
    for (const auto& piece : view.curve.series[0].pieces) points += piece.size();
    EXPECT_EQ(points, 15u);
    ASSERT_EQ(view.curve.references.size(), 2u);
    EXPECT_EQ(view.curve.references[0].value, 0);  // log10 of a CDF of 1
    EXPECT_TRUE(view.curve.references[1].vertical);
    EXPECT_EQ(view.curve.references[1].value, e.maxAllowableWeightLb);
    ASSERT_EQ(view.curve.markers.size(), 1u);
    EXPECT_NEAR(view.curve.markers[0].at.y, std::log10(e.cdf), 1e-12);
    EXPECT_NE(std::find_if(view.curve.y.ticks.begin(), view.curve.y.ticks.end(), [](const ChartTick& t) { return t.label == "1"; }),
              view.curve.y.ticks.end());
    EXPECT_EQ(view.title, "Pavement Evaluation - untitled *");
}

// Any edit clears the result it no longer gives, and says so.
TEST_F(EvaluationWindowTest, NothingStaleAfterAnEdit) {
    fiveAircraft();
    const std::vector<std::function<void()>> edits = {
        [&] { type(EvaluationField::txtThickness, "41"); },
        [&] { type(EvaluationField::txtLife, "25"); },
        [&] { window->trafficEdited(1, TrafficColumn::Growth, "2"); },
        [&] {
            view.choices[EvaluationChoice::cboAlpha] = 1;
            window->choiceChanged(EvaluationChoice::cboAlpha);
        },
        [&] {
            view.selected = {4};
            window->removeClick();
        },
        [&] { add("B737-800", "10"); },
    };
    for (size_t i = 0; i < edits.size(); ++i) {
        window->evaluateClick();
        ASSERT_TRUE(window->result()) << i << ": " << shown(EvaluationText::lblMessage);
        EXPECT_FALSE(view.results.cells.empty());
        edits[i]();
        EXPECT_FALSE(window->result()) << i;
        EXPECT_EQ(shown(EvaluationText::lblCode), "") << i;
        EXPECT_EQ(shown(EvaluationText::lblResult), "The inputs changed since the last evaluation: click Evaluate.") << i;
        EXPECT_TRUE(view.results.cells.empty()) << i;
        EXPECT_FALSE(view.shares.hasData()) << i;
        EXPECT_FALSE(view.curve.hasData()) << i;
    }
}

TEST_F(EvaluationWindowTest, SavedAndOpenedAgain) {
    fiveAircraft();
    view.choices[EvaluationChoice::cboTire] = 1;  // W
    window->choiceChanged(EvaluationChoice::cboTire);
    window->evaluateClick();
    const std::string code = shown(EvaluationText::lblCode);
    ASSERT_EQ(code.substr(code.size() - 4), "/W/T");

    view.savePath = path("apron.json");
    window->saveClick();
    EXPECT_EQ(view.fileQuestions.back(), "Save Evaluation As: evaluation.json");
    EXPECT_FALSE(window->modified());
    EXPECT_EQ(view.title, "Pavement Evaluation - apron.json");
    EXPECT_TRUE(window->result());  // saving changes no input
    const auto fileField = [&] {
        for (const ReportField& f : window->report().titleBlock.fields)
            if (f.label == "File") return f.value;
        return std::string();
    };
    EXPECT_EQ(fileField(), path("apron.json"));

    // A result of inputs the file does not hold (changed since it was saved) names the file as such.
    window->trafficEdited(0, TrafficColumn::Departures, "5100");
    window->evaluateClick();
    ASSERT_TRUE(window->result());
    EXPECT_EQ(fileField(), path("apron.json") + " (with changes not saved)");
    EXPECT_EQ(window->report().titleBlock.subject,
              shown(EvaluationText::lblCode) + " by technical evaluation of " + path("apron.json") + " (with changes not saved)");
    window->trafficEdited(0, TrafficColumn::Departures, "5000");
    window->evaluateClick();
    window->saveClick();
    EXPECT_EQ(fileField(), path("apron.json"));

    // A new window opens the file as it was written.
    testing::FakeEvaluationView other;
    EvaluationWindow second(app.state, other);
    other.openPath = path("apron.json");
    second.openClick();
    EXPECT_EQ(other.title, "Pavement Evaluation - apron.json");
    EXPECT_EQ(other.fields[EvaluationField::txtThickness], "40.00");
    EXPECT_EQ(other.fields[EvaluationField::txtCbr], "7.0");
    EXPECT_EQ(other.choices[EvaluationChoice::cboTire], 1);
    EXPECT_EQ(other.traffic.cells, view.traffic.cells);
    second.evaluateClick();
    EXPECT_EQ(other.texts[EvaluationText::lblCode], code);
    EXPECT_FALSE(second.modified());

    // Save again writes the same file without asking.
    type(EvaluationField::txtThickness, "42");
    const size_t questions = view.fileQuestions.size();
    window->saveClick();
    EXPECT_EQ(view.fileQuestions.size(), questions);
    EXPECT_EQ(std::get<FlexiblePcnPavement>(readEvaluationFile(path("apron.json"), app.state.library).pavement).thicknessIn, 42);
}

TEST_F(EvaluationWindowTest, UnsavedChangesAreAskedAboutOnClose) {
    EXPECT_TRUE(window->closeRequested());  // nothing to save
    fiveAircraft();
    view.dialogs.answers = {Answer::Cancel};
    EXPECT_FALSE(window->closeRequested());
    view.dialogs.answers = {Answer::No};
    EXPECT_TRUE(window->closeRequested());
    EXPECT_TRUE(window->modified());
    view.dialogs.answers = {Answer::Yes};
    view.savePath = "";  // the user cancels the file question: the window stays
    EXPECT_FALSE(window->closeRequested());
    view.dialogs.answers = {Answer::Yes};
    view.savePath = path("closing.json");
    EXPECT_TRUE(window->closeRequested());
    EXPECT_TRUE(fs::exists(path("closing.json")));
    EXPECT_FALSE(window->modified());
}

// A failed save keeps the old file whole and the changes marked unsaved.
TEST_F(EvaluationWindowTest, AFailedSaveKeepsTheChangesUnsaved) {
    fiveAircraft();
    view.savePath = path("missing-folder/apron.json");
    window->saveClick();
    ASSERT_FALSE(view.dialogs.boxes.empty());
    EXPECT_EQ(view.dialogs.boxes.back().text.rfind("The evaluation could not be written to " + view.savePath, 0), 0u);
    EXPECT_TRUE(window->modified());
    EXPECT_FALSE(fs::exists(view.savePath));
}

TEST_F(EvaluationWindowTest, BadInputIsRefusedAndTheOldStateKept) {
    fiveAircraft();
    // A cell that is no number, or out of its limits, keeps its value.
    window->trafficEdited(0, TrafficColumn::Departures, "many");
    EXPECT_EQ(shown(EvaluationText::lblMessage), "Row 1 (B737-800): \"many\" is not a number. The cell shows its value as before.");
    window->trafficEdited(0, TrafficColumn::Weight, "2,000,000");
    EXPECT_EQ(shown(EvaluationText::lblMessage),
              "Row 1 (B737-800): the gross weight must lie between 17,490 lbs and 1,749,000 lbs, a tenth to ten times the "
              "record's. The cell shows its value as before.");
    EXPECT_EQ(view.traffic.cells[0][1], "174,900");

    // A field out of its limits: no evaluation, the message says which and in what range.
    type(EvaluationField::txtCbr, "1.5");
    window->evaluateClick();
    EXPECT_FALSE(window->result());
    EXPECT_EQ(shown(EvaluationText::lblMessage), "The subgrade CBR must lie between 2 and 80.");

    // A paste with a bad line adds nothing.
    view.clipboard = "Aircraft\tWeight\tDepartures\nB737-800\t170,000\t100\nNonesuch\t1\t1\n";
    window->pasteClick();
    EXPECT_EQ(shown(EvaluationText::lblMessage), "Nothing pasted. Line 3: no aircraft named \"Nonesuch\" in the library.");
    EXPECT_EQ(view.traffic.cells.size(), 5u);
    view.clipboard = "B737-800\t170,000\t100\t2.5\r\nB747-400\t800,000\t50\r\n";
    window->pasteClick();
    ASSERT_EQ(view.traffic.cells.size(), 7u);
    EXPECT_EQ(view.traffic.cells[5], (std::vector<std::string>{"B737-800", "170,000", "100", "2.5"}));

    // A file that is not valid: a message naming the field, the window as it was.
    std::ofstream(path("bad.json")) << R"({"rating": "PCN", "pavement": {"type": "flexible", "thickness_in": 30, "cbr": 90},
        "traffic": [{"aircraft": "B737-800", "gross_weight_lb": 174900, "annual_departures": 1}]})";
    view.openPath = path("bad.json");
    view.dialogs.answers = {Answer::No};  // do not save the changes first
    window->openClick();
    ASSERT_FALSE(view.dialogs.boxes.empty());
    EXPECT_NE(view.dialogs.boxes.back().text.find("pavement.cbr: must lie between 2 and 80, not 90"), std::string::npos);
    EXPECT_EQ(view.traffic.cells.size(), 7u);
    EXPECT_EQ(view.fields[EvaluationField::txtCbr], "1.5");

    // A CSV with a bad line: the traffic as it was.
    std::ofstream(path("bad.csv")) << "aircraft,gross_weight_lb,annual_departures\nB737-800,174900,-1\n";
    view.openPath = path("bad.csv");
    window->importClick();
    EXPECT_NE(view.dialogs.boxes.back().text.find("line 2, annual_departures: must be 0 or more, not -1"), std::string::npos);
    EXPECT_EQ(view.traffic.cells.size(), 7u);
}

// In metric units the values are shown and typed in mm, tonnes, MN/m^3 and kPa; a value not
// retyped keeps its exact number, a weight typed in tonnes is kept in kilograms.
TEST_F(EvaluationWindowTest, MetricUnitsKeepTheValuesExactly) {
    fiveAircraft();
    window->evaluateClick();
    const double value = window->result()->value;
    app.state.Metric = true;
    app.state.units = UnitSystem::metric();
    window->activate();
    EXPECT_EQ(view.fields[EvaluationField::txtThickness], "1,016.0");
    EXPECT_EQ(shown(EvaluationText::lblThickness), "Evaluation thickness, mm");
    EXPECT_EQ(view.traffic.titles[1], "Gross weight, tonnes");
    EXPECT_EQ(view.traffic.cells[0][1], "79.333");
    EXPECT_TRUE(window->result());  // units change no result
    window->evaluateClick();
    EXPECT_EQ(window->result()->value, value);

    window->trafficEdited(2, TrafficColumn::Weight, "320");
    view.savePath = path("metric.json");
    window->saveClick();
    const EvaluationInput saved = readEvaluationFile(path("metric.json"), app.state.library);
    EXPECT_EQ(saved.traffic[2].weightUnit, WeightUnit::Kg);
    EXPECT_EQ(saved.traffic[2].grossWeight, 320000);
    EXPECT_EQ(saved.traffic[0].weightUnit, WeightUnit::Lb);
    EXPECT_EQ(saved.traffic[0].grossWeight, 174900);
    EXPECT_EQ(std::get<FlexiblePcnPavement>(saved.pavement).thicknessIn, 40);
}

TEST_F(EvaluationWindowTest, AStoppedRunShowsNoResult) {
    fiveAircraft();
    view.choices[EvaluationChoice::cboPavement] = 1;  // rigid: slab designs, a run long enough to stop
    window->choiceChanged(EvaluationChoice::cboPavement);
    type(EvaluationField::txtThickness, "16");
    type(EvaluationField::txtK, "200");
    type(EvaluationField::txtStrength, "650");
    view.clipboard = "B737-800\t174,900\t100\n";
    for (int i = 0; i < 15; ++i) window->pasteClick();  // twenty rows
    view.onEvents = [&] {
        EXPECT_TRUE(window->running());
        EXPECT_TRUE(view.isEnabled(EvaluationButton::cmdStop));
        EXPECT_FALSE(view.isEnabled(EvaluationButton::cmdEvaluate));
        window->stopClick();
    };
    window->evaluateClick();
    view.onEvents = nullptr;
    EXPECT_FALSE(window->result());
    EXPECT_EQ(shown(EvaluationText::lblMessage), "Stopped; the window shows no result.");
    EXPECT_FALSE(window->running());
    EXPECT_TRUE(view.isEnabled(EvaluationButton::cmdEvaluate));
    EXPECT_EQ(shown(EvaluationText::lblProgress), "");

    // Esc stops a run as Stop does, and asks the window to close when none runs.
    view.onEvents = [&] { window->escape(); };
    window->evaluateClick();
    view.onEvents = nullptr;
    EXPECT_FALSE(window->result());
    EXPECT_EQ(shown(EvaluationText::lblMessage), "Stopped; the window shows no result.");
    EXPECT_FALSE(view.closed);
    window->escape();
    EXPECT_TRUE(view.closed);
}

TEST_F(EvaluationWindowTest, ExportsNameWhatTheyWereComputedFrom) {
    fiveAircraft();
    view.savePath = path("results.csv");
    window->exportCsvClick();
    EXPECT_EQ(shown(EvaluationText::lblMessage), "Nothing to export yet: click Evaluate.");
    window->evaluateClick();
    window->exportCsvClick();
    std::ifstream in(path("results.csv"), std::ios::binary);
    std::stringstream csv;
    csv << in.rdbuf();
    const std::string text = csv.str();
    EXPECT_EQ(text.rfind("# Pavement Evaluation\r\n# " + shown(EvaluationText::lblCode) + " by technical evaluation\r\n# DUNARO ", 0),
              0u)
        << text;
    EXPECT_NE(text.find("# Pavement: flexible pavement, evaluation thickness 40.00 in, subgrade CBR 7.00\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("# File:     not saved\r\nrow,aircraft,"), std::string::npos) << text;

    // The report printed and written as a PDF: what was computed from what, the code, the
    // tables and the charts.
    window->printClick();
    view.savePath = path("report.pdf");
    window->savePdfClick();
    ASSERT_EQ(view.printed.size(), 2u);
    EXPECT_EQ(view.printed[0].second, "");
    EXPECT_EQ(view.printed[1].second, path("report.pdf"));
    const ReportDocument& doc = view.printed[1].first;
    EXPECT_EQ(doc.titleBlock.title, "Pavement Evaluation");
    EXPECT_FALSE(doc.titleBlock.date.empty());
    EXPECT_EQ(std::get<ReportVerdict>(doc.blocks[0]).text, shown(EvaluationText::lblCode));
    int tables = 0, charts = 0;
    for (const ReportBlock& b : doc.blocks) {
        tables += std::holds_alternative<ReportTable>(b);
        charts += std::holds_alternative<ReportChart>(b);
    }
    EXPECT_EQ(tables, 3);  // the traffic, the damage and the weights
    EXPECT_EQ(charts, 2);

    view.savePath = path("traffic.csv");
    window->exportTrafficClick();
    view.openPath = path("traffic.csv");
    window->importClick();
    EXPECT_EQ(view.traffic.cells.size(), 5u);
}

// The library changes under the rows (the user's aircraft edited and saved, or removed, in the
// main window): a result computed from the record before is cleared when the window comes back.
TEST_F(EvaluationWindowTest, ARowFollowsItsAircraftInTheLibrary) {
    fiveAircraft();
    window->evaluateClick();
    ASSERT_TRUE(window->result());
    window->activate();  // nothing changed: the result stays
    EXPECT_TRUE(window->result());

    AircraftRecord& b737 = app.state.library[findRecordByName(app.state.library, "B737-800")];
    b737.TirePressure = 230;
    window->activate();
    EXPECT_FALSE(window->result());
    EXPECT_EQ(shown(EvaluationText::lblCode), "");
    EXPECT_EQ(shown(EvaluationText::lblMessage),
              "The library holds B737-800 as changed since the rows were added: the rows take it as it now is.");
    window->evaluateClick();
    ASSERT_TRUE(window->result());
    EXPECT_EQ(window->result()->highestTirePressurePsi, 230);  // the B737-800 as the library now has it

    AircraftRecord& a300 = app.state.library[findRecordByName(app.state.library, "A300-B2 SB")];
    a300.ACName = "A300-B2 SB (removed)";
    window->activate();
    EXPECT_FALSE(window->result());
    EXPECT_EQ(shown(EvaluationText::lblMessage).rfind("A300-B2 SB is no longer in the library: the rows keep the record as it was", 0), 0u);
    EXPECT_EQ(view.traffic.cells[4][0], "A300-B2 SB");
}

// A user's library may hold a record of 0 lb or less: it gives no range of weights, and the window
// says so as the check does, not as a range of negative weights; such a record is not added.
TEST_F(EvaluationWindowTest, ARecordWeightOfZeroOrLessIsNamedAsSuch) {
    fiveAircraft();
    AircraftRecord& b737 = app.state.library[findRecordByName(app.state.library, "B737-800")];
    for (const float record : {-100000.0f, 0.0f}) {
        b737.GrossWeight = record;
        const std::string fault = "the record's gross weight of " + formatNumber(record, "#,###,##0") + " lbs is not a weight greater than 0.";
        window->activate();  // the row takes the record as the library now has it
        window->trafficEdited(0, TrafficColumn::Weight, "150,000");
        EXPECT_EQ(shown(EvaluationText::lblMessage), "Row 1 (B737-800): " + fault + " The cell shows its value as before.");
        window->evaluateClick();
        EXPECT_FALSE(window->result());
        EXPECT_EQ(shown(EvaluationText::lblMessage), "Traffic[0].gross_weight_lb: B737-800: " + fault);
        view.clipboard = "B737-800\t150,000\t100\n";
        window->pasteClick();
        EXPECT_EQ(shown(EvaluationText::lblMessage), "Nothing pasted. B737-800: " + fault);
        view.pick = "B737-800";
        window->addClick();
        EXPECT_EQ(shown(EvaluationText::lblMessage), "B737-800 is not added: " + fault);
        EXPECT_EQ(view.traffic.cells.size(), 5u);
    }
}

// ---- The PCR

struct PcrWindowTest : EvaluationWindowTest {
    void choose(EvaluationChoice c, int index) {
        view.choices[c] = index;
        window->choiceChanged(c);
    }
    // The ACR's reference pavement of the main window's current aircraft on a category (0: A).
    void reference(const std::string& aircraft, int category) {
        app.select(aircraft);
        choose(EvaluationChoice::cboAcrCategory, category);
        window->acrReferenceClick();
    }
    void addLayer(LayerMaterial m) {
        view.choices[EvaluationChoice::cboMaterial] = static_cast<int>(m);
        view.selectedLayers.clear();
        window->addLayerClick();
    }
    void fiveAircraft() {
        add("B737-800", "5,000");
        add("A320-200 Twin std", "4000");
        add("B777-300 ER", "1825");
        add("B747-400", "150");
        add("A330-300 std", "600");
    }
    // The engine's evaluation of what the window saves (into a file of its own).
    PavementEvaluation engineOf() {
        const std::string file = path("engine.json");
        EXPECT_TRUE(window->saveFile(file));
        NoRunControl quiet;
        return evaluatePavement(readEvaluationFile(file, app.state.library), quiet);
    }
};

// A new user's PCR: the B777-300 ER's reference pavement on C filled in, five aircraft added,
// the PCR and its charts shown, saved, opened again and exported.
TEST_F(PcrWindowTest, TheAcrReferencePavementOfANewUsersPcr) {
    choose(EvaluationChoice::cboRating, 1);
    EXPECT_TRUE(view.pcrShown);
    EXPECT_FALSE(view.choiceEnabled[EvaluationChoice::cboAlpha]);
    EXPECT_FALSE(view.fieldEnabled[EvaluationField::txtStrengthMpa]);  // flexible
    reference("B777-300 ER", 2);
    EXPECT_EQ(shown(EvaluationText::lblMessage).rfind("The structure is the ACR's flexible reference pavement of B777-300 ER on "
                                                      "category C, where its ACR is ",
                                                      0),
              0u)
        << shown(EvaluationText::lblMessage);
    ASSERT_EQ(view.layers.cells.size(), 2u);
    EXPECT_EQ(view.layers.cells[0], (std::vector<std::string>{"Asphalt", "76.0", "1,379", "0.35"}));
    EXPECT_EQ(view.layers.cells[1][0], "Crushed aggregate base");
    EXPECT_EQ(view.fields[EvaluationField::txtSubgradeModulus], "80");
    EXPECT_EQ(view.fields[EvaluationField::txtSubgradePoisson], "0.35");
    EXPECT_NE(shown(EvaluationText::lblSubgrade).find("Subgrade category C"), std::string::npos);

    fiveAircraft();
    window->evaluateClick();
    ASSERT_TRUE(window->result()) << shown(EvaluationText::lblMessage);
    const PavementEvaluation e = engineOf();
    EXPECT_EQ(window->result()->value, e.value);
    EXPECT_EQ(shown(EvaluationText::lblCode), strengthCodeText(e.code));
    EXPECT_EQ(shown(EvaluationText::lblCode).substr(0, 4), "PCR ");
    EXPECT_EQ(e.code.subgrade, 'C');
    EXPECT_NE(view.summaryLine("Critical strip"), "");
    EXPECT_NE(view.summaryLine("Layer 2"), "");

    // The damage across the wander: a line per aircraft that does damage, their sum bold, the
    // critical strip marked where the sum is the traffic's CDF.
    EXPECT_EQ(view.pcrPage, "Damage across the Wander");
    ASSERT_EQ(view.pcr.series.size(), 6u);
    const ChartSeries& sum = view.pcr.series.back();
    EXPECT_GT(sum.style.widthPt, view.pcr.series.front().style.widthPt);
    ASSERT_EQ(view.pcr.references.size(), 1u);
    const double critical = view.pcr.references[0].value;
    EXPECT_TRUE(view.pcr.references[0].vertical);
    EXPECT_EQ(critical, e.positions_mm[*e.criticalPosition] / 1000);
    const auto at = std::find_if(sum.pieces[0].begin(), sum.pieces[0].end(), [&](const ChartPoint& p) { return p.x == critical; });
    ASSERT_NE(at, sum.pieces[0].end());
    EXPECT_NEAR(at->y, e.cdf, 1e-12);
    for (const ChartPoint& p : sum.pieces[0]) EXPECT_LE(p.y, e.cdf * (1 + 1e-12));

    // Saved and opened again: the same layers of the same materials, the same PCR.
    view.savePath = path("runway.json");
    window->saveAsClick();
    testing::FakeEvaluationView other;
    EvaluationWindow second(app.state, other);
    other.openPath = path("runway.json");
    second.openClick();
    EXPECT_EQ(other.choices[EvaluationChoice::cboRating], 1);
    EXPECT_TRUE(other.pcrShown);
    EXPECT_EQ(other.layers.cells, view.layers.cells);
    EXPECT_EQ(other.traffic.cells, view.traffic.cells);
    second.evaluateClick();
    EXPECT_EQ(other.texts[EvaluationText::lblCode], shown(EvaluationText::lblCode));

    // Exported: the CSV with the PCR's columns under the title block, the report with its chart.
    view.savePath = path("runway.csv");
    window->exportCsvClick();
    std::ifstream in(path("runway.csv"), std::ios::binary);
    std::stringstream csv;
    csv << in.rdbuf();
    EXPECT_NE(csv.str().find("# Pavement: flexible pavement, 2 layers of "), std::string::npos) << csv.str();
    EXPECT_NE(csv.str().find(",subgrade_strain,largest_cdf,largest_cdf_at_mm,critical,error\r\n"), std::string::npos);
    window->printClick();
    ASSERT_EQ(view.printed.size(), 1u);
    int charts = 0;
    for (const ReportBlock& b : view.printed[0].first.blocks) charts += std::holds_alternative<ReportChart>(b);
    EXPECT_EQ(charts, 3);
}

// The reference pavement is the gear's on screen: one edited in the main window is named as such.
TEST_F(PcrWindowTest, TheReferencePavementOfAGearAsEditedIsNamedAsSuch) {
    choose(EvaluationChoice::cboRating, 1);
    reference("B737-800", 1);
    const std::vector<std::vector<std::string>> library = view.layers.cells;
    EXPECT_EQ(shown(EvaluationText::lblMessage).rfind("The structure is the ACR's flexible reference pavement of B737-800 on ", 0), 0u);
    app.state.ac.WheelY[2] += 6;  // the wheels 6 in further apart, as a drag in the gear plot leaves them
    app.state.GearEdited = true;
    window->acrReferenceClick();
    EXPECT_EQ(shown(EvaluationText::lblMessage)
                  .rfind("The structure is the ACR's flexible reference pavement of B737-800 as edited in the main window (not "
                         "saved in the library) on category B, where its ACR is ",
                         0),
              0u)
        << shown(EvaluationText::lblMessage);
    EXPECT_NE(view.layers.cells, library);
}

TEST_F(PcrWindowTest, ARigidPcrShowsTheStressRatios) {
    choose(EvaluationChoice::cboRating, 1);
    choose(EvaluationChoice::cboPavement, 1);
    EXPECT_TRUE(view.fieldEnabled[EvaluationField::txtStrengthMpa]);
    reference("B777-300 ER", 1);
    ASSERT_EQ(view.layers.cells.size(), 1u);
    EXPECT_EQ(view.layers.cells[0][0], "Concrete");
    EXPECT_EQ(view.fields[EvaluationField::txtSubgradePoisson], "0.40");
    fiveAircraft();
    window->evaluateClick();
    EXPECT_EQ(shown(EvaluationText::lblMessage), "The flexural strength is empty.");
    type(EvaluationField::txtStrengthMpa, "4.5");
    window->evaluateClick();
    ASSERT_TRUE(window->result()) << shown(EvaluationText::lblMessage);
    const PavementEvaluation e = engineOf();
    EXPECT_EQ(shown(EvaluationText::lblCode), strengthCodeText(e.code));
    EXPECT_EQ(e.code.pavement, 'R');
    EXPECT_EQ(view.pcrPage, "Stress Ratios");
    ASSERT_EQ(view.pcr.bars.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(*view.pcr.bars[i].value, *e.rows[i].layered->stressRatio);
    EXPECT_EQ(view.pcr.bars[e.criticalRow].tone, Tone::Warning);
    ASSERT_EQ(view.pcr.references.size(), 1u);
    EXPECT_EQ(view.pcr.references[0].value, 0.45);

    // Back to a PCN: no PCR chart.
    choose(EvaluationChoice::cboRating, 0);
    type(EvaluationField::txtThickness, "16");
    type(EvaluationField::txtK, "200");
    type(EvaluationField::txtStrength, "650");
    window->evaluateClick();
    ASSERT_TRUE(window->result());
    EXPECT_FALSE(view.pcr.hasData());
    EXPECT_FALSE(view.pcrShown);
}

// The usual materials with their ACR values, a base whose modulus follows the ACR's rule from
// its thickness and the subgrade, a subgrade from its CBR; any value may be typed.
TEST_F(PcrWindowTest, LayersOfTheUsualMaterialsOrOfValuesTyped) {
    choose(EvaluationChoice::cboRating, 1);
    addLayer(LayerMaterial::Asphalt);
    addLayer(LayerMaterial::CrushedAggregate);
    EXPECT_EQ(shown(EvaluationText::lblMessage), "Added layer 2 from the top, Crushed aggregate base: type its thickness.");
    window->layerEdited(1, LayerColumn::Thickness, "400");
    EXPECT_EQ(view.layers.cells[1], (std::vector<std::string>{"Crushed aggregate base", "400.0", "", "0.35"}));  // no subgrade yet
    type(EvaluationField::txtSubgradeCbr, "8");
    EXPECT_EQ(view.fields[EvaluationField::txtSubgradeModulus], "82.74");
    EXPECT_NE(shown(EvaluationText::lblSubgrade).find("CBR 8.0 gives 82.74 MPa"), std::string::npos) << shown(EvaluationText::lblSubgrade);
    const std::vector<PcrLayer> base = crushedAggregateBase(400, subgradeModulusOfCbr_mpa(8));
    EXPECT_EQ(view.layers.cells[1][2], formatNumber(base[0].modulus_mpa, "#,##0.#"));
    // A modulus typed: the CBR is no longer the subgrade's, the base's modulus follows.
    type(EvaluationField::txtSubgradeModulus, "60");
    EXPECT_EQ(view.fields[EvaluationField::txtSubgradeCbr], "");
    EXPECT_EQ(view.layers.cells[1][2], formatNumber(crushedAggregateBase(400, 60)[0].modulus_mpa, "#,##0.#"));
    // Another modulus for the asphalt: its values typed.
    window->layerEdited(0, LayerColumn::Modulus, "3000");
    EXPECT_EQ(view.layers.cells[0], (std::vector<std::string>{"Other", "76.0", "3,000", "0.35"}));
    addLayer(LayerMaterial::Other);
    EXPECT_EQ(view.layers.cells[2], (std::vector<std::string>{"Other", "", "", ""}));
    view.selectedLayers = {2};
    window->removeLayerClick();
    EXPECT_EQ(view.layers.cells.size(), 2u);
    add("B737-800", "3000");
    window->evaluateClick();
    ASSERT_TRUE(window->result()) << shown(EvaluationText::lblMessage);
    EXPECT_EQ(window->result()->code.subgrade, 'C');
    // Any edit of a layer clears the result.
    window->layerEdited(1, LayerColumn::Thickness, "450");
    EXPECT_FALSE(window->result());
    EXPECT_EQ(shown(EvaluationText::lblCode), "");
    EXPECT_FALSE(view.pcr.hasData());
}

// A bad layer is refused with a message naming it; nothing is evaluated.
TEST_F(PcrWindowTest, BadLayersAreRefusedNamingTheLayer) {
    choose(EvaluationChoice::cboRating, 1);
    add("B737-800", "3000");
    type(EvaluationField::txtSubgradeModulus, "80");
    const struct {
        std::function<void()> edit;
        std::string message;
    } cases[] = {
        {[] {}, "The structure has no layer: add its layers from the top, or use the ACR reference pavement."},
        {[&] { addLayer(LayerMaterial::Asphalt); addLayer(LayerMaterial::Other); }, "Layer 2 from the top: type its thickness."},
        {[&] { window->layerEdited(1, LayerColumn::Thickness, "-5"); }, "Layer 2 from the top: type its modulus."},
        {[&] { window->layerEdited(1, LayerColumn::Modulus, "300"); window->layerEdited(1, LayerColumn::Poisson, "0.35"); },
         "Layer 2 from the top: its thickness must be a number above 0, not -5."},
        {[&] { window->layerEdited(1, LayerColumn::Thickness, "300"); window->layerEdited(0, LayerColumn::Poisson, "0.5"); },
         "Layer 1 from the top: its Poisson's ratio must be a Poisson's ratio from 0 up to, not including, 0.5, not 0.5."},
        {[&] { window->layerEdited(0, LayerColumn::Poisson, "0.35"); window->layerEdited(1, LayerColumn::Modulus, "0"); },
         "Layer 2 from the top: its modulus must be a number above 0, not 0."},
        {[&] { window->layerEdited(1, LayerColumn::Modulus, "300"); type(EvaluationField::txtSubgradePoisson, "0.6"); },
         "The subgrade's Poisson's ratio must be a Poisson's ratio from 0 up to, not including, 0.5, not 0.6."},
        {[&] { type(EvaluationField::txtSubgradePoisson, "0.35"); type(EvaluationField::txtSubgradeModulus, ""); },
         "The subgrade modulus is empty."},
    };
    for (const auto& c : cases) {
        c.edit();
        window->evaluateClick();
        EXPECT_FALSE(window->result()) << c.message;
        EXPECT_EQ(shown(EvaluationText::lblMessage), c.message);
    }
    // A cell that is no number keeps its value.
    window->layerEdited(1, LayerColumn::Thickness, "thick");
    EXPECT_EQ(shown(EvaluationText::lblMessage), "Layer 2 from the top: \"thick\" is not a number. The cell shows its value as before.");
    EXPECT_EQ(view.layers.cells[1][1], "300.0");
    type(EvaluationField::txtSubgradeModulus, "80");
    window->evaluateClick();
    EXPECT_TRUE(window->result()) << shown(EvaluationText::lblMessage);
}

}  // namespace
}  // namespace dunaro
