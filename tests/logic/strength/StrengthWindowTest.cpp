#include "logic/strength/StrengthWindow.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "engine/analysis/AcrAnalysis.h"
#include "logic/strength/AcnChart.h"
#include "support/FakeStrengthView.h"
#include "support/TestApp.h"

namespace dunaro {
namespace {

using testing::DrawOp;

struct StrengthWindowTest : ::testing::Test {
    testing::TestApp app;
    testing::FakeStrengthView view;
    StrengthWindow window{app.state, view};

    void SetUp() override {
        app.useBuiltinLibrary();
        app.select("B747-400");
        window.open();
    }
    void type(StrengthField f, const std::string& text) { view.fields[f] = text; }
    std::string shown(StrengthText t) { return view.text(t); }
    // The lines of the chart in a colour.
    std::vector<DrawOp> lines(Color c) { return view.canvas.of(DrawOp::Line, c); }
    // "Export CSV..." into a file of the name given: what it wrote.
    std::string exported(const std::string& name) {
        const std::filesystem::path file = std::filesystem::temp_directory_path() / name;
        view.savePath = file.string();
        window.exportClick();
        std::ifstream in(file, std::ios::binary);
        std::stringstream csv;
        csv << in.rdbuf();
        in.close();
        std::filesystem::remove(file);
        return csv.str();
    }
};

TEST_F(StrengthWindowTest, OpensOnTheCurrentAircraftAtItsRecordsWeight) {
    EXPECT_TRUE(view.shown);
    EXPECT_EQ(view.title, "Pavement Strength - B747-400");
    EXPECT_EQ(shown(StrengthText::lblAircraft), "B747-400: the library record, gross weight 877,000 lbs");
    EXPECT_EQ(shown(StrengthText::lblWeightUnit), "lbs");
    EXPECT_EQ(view.fields[StrengthField::txtWeight], "877,000");
    EXPECT_EQ(view.fields[StrengthField::txtFrom], "438,500");
    EXPECT_EQ(view.fields[StrengthField::txtTo], "877,000");
    EXPECT_EQ(view.fields[StrengthField::txtStep], "43,850");
    EXPECT_TRUE(view.isEnabled(StrengthButton::cmdCheck));
    EXPECT_FALSE(view.isEnabled(StrengthButton::cmdStop));
}

TEST_F(StrengthWindowTest, CheckShowsTheVerdictTheTableAndTheChart) {
    type(StrengthField::txtCode, "pcn 60 / r / c / w / t");
    window.checkClick();
    EXPECT_EQ(shown(StrengthText::lblMessage), "");
    const std::string report = shown(StrengthText::txtReport);
    EXPECT_NE(report.find("Pavement strength:"), std::string::npos) << report;
    EXPECT_NE(report.find("PCN 60/R/C/W/T"), std::string::npos) << report;
    const size_t verdict = report.find("\nVerdict: ");
    ASSERT_NE(verdict, std::string::npos) << report;
    EXPECT_EQ(report.find("not permitted\n", verdict), report.find('\n', verdict + 1) - 13) << report;
    ASSERT_TRUE(window.lastCheck());
    EXPECT_EQ(window.lastCheck()->check.verdict, Verdict::NotPermitted);
    EXPECT_EQ(shown(StrengthText::lblVerdict), "Not permitted on PCN 60/R/C/W/T at 877,000 lbs");

    // Eleven weights from half the record's to the record's, eight ACNs each.
    const TableContents& table = view.tables[StrengthTable::grdCurve];
    ASSERT_EQ(table.cells.size(), 11u);
    EXPECT_EQ(table.cells.front().front(), "438,500");
    EXPECT_EQ(table.cells.back().front(), "877,000");
    EXPECT_EQ(table.titles.size(), 9u);
    EXPECT_DOUBLE_EQ(table.keys.back()[7], window.lastCheck()->rating);  // rigid C at the record's weight

    // The PCN across the plot; the allowable weight, within the weights drawn, as a vertical
    // line from the axis up to the PCN.
    const std::vector<DrawOp> pcn = lines(kPcnLineColor);
    ASSERT_EQ(pcn.size(), 2u);
    EXPECT_DOUBLE_EQ(pcn[0].y1, pcn[0].y2);
    EXPECT_DOUBLE_EQ(pcn[1].x1, pcn[1].x2);
    EXPECT_DOUBLE_EQ(pcn[1].y2, pcn[0].y1);
    EXPECT_EQ(lines(kBandLineColor).size(), 1u);
    // Ten pieces for each of the eight lines; the code's line (rigid C) in black.
    size_t coloured = 0;
    for (const Color c : kFlexibleLineColors) coloured += lines(c).size();
    for (const Color c : kRigidLineColors) coloured += lines(c).size();
    EXPECT_EQ(coloured, 70u);
    EXPECT_TRUE(lines(kRigidLineColors[2]).empty());
    EXPECT_EQ(view.canvas.of(DrawOp::Text).size() > 0, true);
}

TEST_F(StrengthWindowTest, APcrIsCheckedAgainstTheAcrWithItsTableAndChart) {
    type(StrengthField::txtCode, "PCR 580/R/C/W/T");
    window.checkClick();
    EXPECT_EQ(shown(StrengthText::lblMessage), "");
    ASSERT_TRUE(window.lastCheck());
    // B747-400's rigid ACR on C is the ACR of that case at the record's weight, 773.5.
    const AnalysisAircraft b747 = aircraftFromRecord(app.state.library, findRecordByName(app.state.library, "B747-400"), true);
    EXPECT_EQ(window.lastCheck()->rating, acrAtWeight(b747, 877000, acr::Pavement::Rigid, acr::Category::C));
    const std::string report = shown(StrengthText::txtReport);
    const size_t acrLine = report.find("ACR on rigid pavement, subgrade C:");
    EXPECT_EQ(report.substr(report.find('\n', acrLine) - 6, 7), " 773.5\n") << report;
    for (const char* line : {"ACR / PCR:", "Maximum allowable weight (ACR = PCR):",
                             "Maximum overload weight (ACR = 1.05 x PCR):"})
        EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
    EXPECT_EQ(shown(StrengthText::lblVerdict), "Not permitted on PCR 580/R/C/W/T at 877,000 lbs");

    // The table and the chart are the ACR's, the check's ACR among them digit for digit.
    EXPECT_EQ(shown(StrengthText::tabCurve), "ACR Table");
    const TableContents& table = view.tables[StrengthTable::grdCurve];
    ASSERT_EQ(table.cells.size(), 11u);
    EXPECT_EQ(table.keys.back()[7], window.lastCheck()->rating);
    EXPECT_EQ(table.cells.back()[7], "773.5");
    EXPECT_EQ(lines(kPcnLineColor).size(), 2u);  // the PCR and the maximum weight up to it
    EXPECT_EQ(lines(kBandLineColor).size(), 1u);
    std::string texts = "|";
    for (const DrawOp& t : view.canvas.of(DrawOp::Text)) texts += t.text + "|";
    for (const char* text : {"|B747-400: ACR against gross weight|", "|ACR|", "|PCR 580|", "|1.05 x PCR|"})
        EXPECT_NE(texts.find(text), std::string::npos) << text << " in " << texts;

    // "Table" with a PCN typed computes the ACN, and the chart marks no PCR on it.
    type(StrengthField::txtCode, "PCN 60/R/C/W/T");
    window.tableClick();
    EXPECT_EQ(shown(StrengthText::tabCurve), "ACN Table");
    EXPECT_TRUE(lines(kPcnLineColor).empty());
    EXPECT_LT(table.keys.back()[7], 100);
    // With a PCR typed again, the ACR; the CSV export names its columns.
    type(StrengthField::txtCode, "pcr 580/r/c/w/t");
    window.tableClick();
    EXPECT_EQ(table.keys.back()[7], window.lastCheck()->rating);
    EXPECT_EQ(lines(kPcnLineColor).size(), 2u);
    const std::string csv = exported("dunaro-acr-table-test.csv");
    EXPECT_EQ(view.fileQuestions.back(), "Export CSV: B747-400 ACR table.csv");
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "weight_lb,flex_acr_A,flex_acr_B,flex_acr_C,flex_acr_D,rigid_acr_A,rigid_acr_B,rigid_acr_C,rigid_acr_D,error\r");
}

TEST_F(StrengthWindowTest, ABadCodeOrWeightSaysWhyAndKeepsWhatWasShown) {
    type(StrengthField::txtCode, "80/F/B/W/T");
    window.checkClick();
    const std::string report = shown(StrengthText::txtReport);
    ASSERT_FALSE(report.empty());
    const struct {
        StrengthField field;
        const char* text;
        const char* message;
    } cases[] = {
        {StrengthField::txtCode, "80/F/E/W/T", "The strength code cannot be read: the subgrade category \"E\" is not one of A, B, C, D."},
        {StrengthField::txtCode, "", "The strength code cannot be read: the strength code is empty; expected e.g. PCN 80/R/B/W/T."},
        {StrengthField::txtWeight, "heavy", "The gross weight \"heavy\" is not a number."},
        {StrengthField::txtWeight, "87,699", "The gross weight must lie between 87,700 lbs and 8,770,000 lbs, a tenth of the "
                                             "record's gross weight and ten times it."},
        {StrengthField::txtStep, "0", "The weight step of the table \"0\" is not a number greater than 0."},
        {StrengthField::txtFrom, "900,000", "The lowest weight of the curve is above its highest weight."},
    };
    for (const auto& c : cases) {
        const std::string before = view.fields[c.field];
        type(c.field, c.text);
        window.checkClick();
        EXPECT_EQ(shown(StrengthText::lblMessage), c.message);
        EXPECT_EQ(shown(StrengthText::txtReport), report) << c.text;
        type(c.field, before);
    }
}

TEST_F(StrengthWindowTest, FollowsTheMainWindowsAircraftAndUnits) {
    type(StrengthField::txtCode, "80/F/B/W/T");
    window.checkClick();
    ASSERT_TRUE(window.lastCheck());

    // Metric in the main window: the weights typed stay the same weights.
    type(StrengthField::txtWeight, "700,000");
    app.state.Metric = true;
    app.state.units = UnitSystem::metric();
    window.activate();
    EXPECT_EQ(view.fields[StrengthField::txtWeight], "317.515");
    EXPECT_EQ(shown(StrengthText::lblWeightUnit), "tonnes");
    EXPECT_NE(shown(StrengthText::txtReport).find("397.801 tonnes"), std::string::npos);

    // Another aircraft: its record's weights, and the old results are gone.
    app.select("B737-800");
    window.checkClick();
    EXPECT_EQ(shown(StrengthText::lblMessage),
              "The main window's current aircraft is now B737-800; the weights show its record's. Click Check again.");
    EXPECT_EQ(view.fields[StrengthField::txtWeight], "79.333");
    EXPECT_FALSE(window.lastCheck());
    EXPECT_EQ(shown(StrengthText::txtReport), "");
    EXPECT_TRUE(view.tables[StrengthTable::grdCurve].cells.empty());

    // Edits not saved in the library are not used, and the window says so.
    app.state.ac.GrossWeight = 150000;
    window.activate();
    EXPECT_NE(shown(StrengthText::lblAircraft).find("not saved in the library are not used"), std::string::npos);
    // The weight shown for the record's, 79.333 tonnes, is the record's 174,900 lb exactly.
    type(StrengthField::txtCode, "80/F/B/W/T");
    window.checkClick();
    ASSERT_TRUE(window.lastCheck());
    EXPECT_EQ(window.lastCheck()->weightLb, 174900);
    type(StrengthField::txtWeight, "79.334");
    window.checkClick();
    EXPECT_DOUBLE_EQ(window.lastCheck()->weightLb, 79.334 * 2204.6225);
}

TEST_F(StrengthWindowTest, TheFleetTableSortedAsShownIsCopiedAndExported) {
    type(StrengthField::txtCode, "60/R/C/W/T");
    window.fleetClick();
    EXPECT_EQ(view.shownPage, StrengthPage::Fleet);
    const TableContents& fleet = view.tables[StrengthTable::grdFleet];
    ASSERT_EQ(fleet.cells.size(), 135u);
    EXPECT_EQ(fleet.cells[0][0], "S-50");
    EXPECT_EQ(fleet.keys[0].size(), fleet.titles.size());
    EXPECT_EQ(shown(StrengthText::lblMessage).rfind("135 aircraft against PCN 60/R/C/W/T: ", 0), 0u) << shown(StrengthText::lblMessage);

    // The user sorted the table: the last aircraft of the library first.
    std::vector<int> reversed(135);
    for (int i = 0; i < 135; ++i) reversed[static_cast<size_t>(i)] = 134 - i;
    view.order[StrengthTable::grdFleet] = reversed;
    window.copyClick();
    EXPECT_EQ(view.clipboard.rfind("Aircraft\tGross weight, lbs\tACN\t", 0), 0u);
    EXPECT_EQ(view.clipboard.find("\nP-3\t"), view.clipboard.find('\n'));

    const std::string csv = exported("dunaro-fleet-test.csv");
    EXPECT_EQ(view.fileQuestions.back(), "Export CSV: Fleet PCN 60-R-C-W-T.csv");
    EXPECT_EQ(csv.rfind("name,weight_lb,acn,ratio,tire_pressure_psi,tire_ok,verdict,", 0), 0u);
    EXPECT_NE(csv.find("error\r\n\"P-3\","), std::string::npos);
    EXPECT_EQ(shown(StrengthText::lblMessage), "Written to " + view.savePath + ".");
}

TEST_F(StrengthWindowTest, AFleetAgainstAPcrRatesByTheAcrAndAStopKeepsIt) {
    type(StrengthField::txtCode, "PCR 760/F/B/W/T");
    window.fleetClick();
    const TableContents& fleet = view.tables[StrengthTable::grdFleet];
    ASSERT_EQ(fleet.cells.size(), 135u);
    EXPECT_EQ(fleet.titles[2], "ACR");
    EXPECT_EQ(fleet.titles[3], "ACR/PCR");
    EXPECT_EQ(shown(StrengthText::lblMessage), "135 aircraft against PCR 760/F/B/W/T: 135 permitted, 0 overload, 0 not permitted.");

    // A run of ACRs stops at the next one: the table against the first PCR stays.
    type(StrengthField::txtCode, "PCR 580/R/C/W/T");
    view.onEvents = [&] { window.stopClick(); };
    window.fleetClick();
    EXPECT_EQ(shown(StrengthText::lblMessage), "Stopped; the window shows what it showed before.");
    EXPECT_EQ(fleet.cells.size(), 135u);
    EXPECT_EQ(fleet.titles[3], "ACR/PCR");
    window.copyClick();
    EXPECT_EQ(view.clipboard.rfind("Aircraft\tGross weight, lbs\tACR\tACR/PCR\t", 0), 0u);
    view.savePath.clear();
    window.exportClick();
    EXPECT_EQ(view.fileQuestions.back(), "Export CSV: Fleet PCR 760-F-B-W-T.csv");
}

TEST_F(StrengthWindowTest, StopEndsTheRunAndKeepsWhatWasShown) {
    type(StrengthField::txtCode, "80/F/B/W/T");
    bool buttonsForARun = false;
    view.onEvents = [&] {
        buttonsForARun = !view.isEnabled(StrengthButton::cmdFleet) && !view.isEnabled(StrengthButton::cmdCheck) &&
                         view.isEnabled(StrengthButton::cmdStop);
        window.fleetClick();  // a second click while it runs does nothing
        window.stopClick();
    };
    window.fleetClick();
    EXPECT_GT(view.eventRuns, 0);
    EXPECT_TRUE(buttonsForARun);
    EXPECT_EQ(shown(StrengthText::lblMessage), "Stopped; the window shows what it showed before.");
    EXPECT_TRUE(view.tables[StrengthTable::grdFleet].cells.empty());
    EXPECT_TRUE(view.isEnabled(StrengthButton::cmdFleet));
    EXPECT_FALSE(view.isEnabled(StrengthButton::cmdStop));
    EXPECT_EQ(shown(StrengthText::lblProgress), "");
}

TEST_F(StrengthWindowTest, TheReportIsPrintedOrSavedAsPdf) {
    window.savePdfClick();
    EXPECT_EQ(shown(StrengthText::lblMessage), "Nothing to save yet: click Check.");
    type(StrengthField::txtCode, "80/F/B/W/T");
    window.checkClick();
    view.savePath = "/tmp/B747-400 strength.pdf";
    window.savePdfClick();
    ASSERT_EQ(view.printed.size(), 1u);
    const auto& [report, path] = view.printed.back();
    EXPECT_EQ(path, view.savePath);
    EXPECT_EQ(report.title, "Pavement Strength - B747-400");
    EXPECT_EQ(report.lines.front().rfind("Aircraft: ", 0), 0u);
    EXPECT_EQ(report.lines.front().substr(report.lines.front().size() - 9), " B747-400");
    EXPECT_NE(std::find(report.lines.begin(), report.lines.end(), shown(StrengthText::txtReport).substr(0, report.lines.front().size())),
              report.lines.end());
    EXPECT_EQ(view.fileQuestions.back(), "Save the Report as PDF: B747-400 strength.pdf");

    view.printSucceeds = false;
    window.savePdfClick();
    ASSERT_EQ(view.dialogs.boxes.size(), 1u);
    EXPECT_EQ(view.dialogs.boxes.back().text, "The report could not be written to /tmp/B747-400 strength.pdf.");
    view.savePath.clear();  // cancelled: nothing printed
    window.savePdfClick();
    EXPECT_EQ(view.printed.size(), 2u);
    window.printClick();
    EXPECT_EQ(view.printed.back().second, "");

    window.copyClick();
    EXPECT_EQ(view.clipboard, shown(StrengthText::txtReport));
}

}  // namespace
}  // namespace dunaro
