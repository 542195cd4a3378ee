#include "logic/strength/StrengthWindow.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "engine/analysis/AcrAnalysis.h"
#include "engine/core/NumberFormat.h"
#include "logic/main/Grids.h"
#include "logic/main/MainFrame.h"
#include "logic/main/ParameterDialogs.h"
#include "logic/main/RunSupport.h"
#include "logic/main/WheelEditor.h"
#include "logic/report/ReportText.h"
#include "logic/strength/StrengthCharts.h"
#include "support/FakeStrengthView.h"
#include "support/TestApp.h"

namespace dunaro {
namespace {

const std::chrono::system_clock::time_point kComputed = std::chrono::system_clock::from_time_t(1714567380);

struct StrengthWindowTest : ::testing::Test {
    testing::TestApp app;
    testing::FakeStrengthView view;
    std::vector<int> selected;  // records the window asked the main window to make current
    StrengthWindow window{app.state, view, [this](int record) { selected.push_back(record); }, [] { return kComputed; }};

    void SetUp() override {
        app.useBuiltinLibrary();
        app.select("B747-400");
        window.open();
    }
    void type(StrengthField f, const std::string& text) { view.fields[f] = text; }
    std::string shown(StrengthText t) { return view.text(t); }
    const Chart& chart(StrengthChart c = StrengthChart::picChart) { return view.charts[c]; }
    const ChartSeries* series(const std::string& name) {
        for (const ChartSeries& s : chart().series)
            if (s.name.rfind(name, 0) == 0) return &s;
        return nullptr;
    }
    // A main-window event has been handled: the window follows, and what it asked to run later runs.
    void mainWindowEvent() {
        window.mainWindowChanged();
        view.runLater();
    }
    bool exportsEnabled() {
        for (const StrengthButton b : {StrengthButton::cmdCopy, StrengthButton::cmdExport, StrengthButton::cmdPrint, StrengthButton::cmdSavePdf})
            if (view.isEnabled(b)) return true;
        return false;
    }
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
    // Moves the first wheel of the main window's gear by dy inches across, as the wheel editor does.
    void moveFirstWheel(double dy) {
        WheelDrag drag;
        MoveWheelClick(app.ctx);
        const double x = app.state.ac.WheelX[1], y = app.state.ac.WheelY[1];
        GearMouseDown(app.ctx, drag, MouseButton::Left, y, x);
        GearMouseMove(app.ctx, drag, y + dy, x);
        GearMouseUp(app.ctx, drag, MouseButton::Left);
    }
};

TEST_F(StrengthWindowTest, OpensOnTheCurrentAircraftAtTheMainWindowsWeightWithTheFocusInTheCode) {
    EXPECT_TRUE(view.shown);
    EXPECT_EQ(view.focused, StrengthField::txtCode);
    EXPECT_EQ(view.title, "Pavement Strength - B747-400");
    EXPECT_EQ(shown(StrengthText::lblAircraft),
              "Rated: B747-400 as the main window has it (the library record), at the main window's gross weight of "
              "877,000 lbs (397,801 kg)");
    EXPECT_EQ(shown(StrengthText::lblWeightUnit), "lbs");
    EXPECT_EQ(view.fields[StrengthField::txtWeight], "877,000");
    EXPECT_EQ(view.fields[StrengthField::txtFrom], "438,500");
    EXPECT_EQ(view.fields[StrengthField::txtTo], "877,000");
    EXPECT_EQ(view.fields[StrengthField::txtStep], "43,850");
    EXPECT_TRUE(view.isEnabled(StrengthButton::cmdCheck));
    EXPECT_FALSE(view.isEnabled(StrengthButton::cmdStop));
    EXPECT_FALSE(exportsEnabled()) << "nothing to export yet";
}

TEST_F(StrengthWindowTest, CheckShowsTheVerdictTheTableAndTheChartWithTheCheckMarked) {
    type(StrengthField::txtCode, "pcn 60 / r / c / w / t");
    window.checkClick();
    EXPECT_EQ(shown(StrengthText::lblMessage), "");
    EXPECT_EQ(view.line("Pavement strength"), "PCN 60/R/C/W/T");
    EXPECT_EQ(view.line("Verdict"), "not permitted");
    EXPECT_EQ(view.line("Aircraft"), "B747-400, the library record");
    ASSERT_TRUE(window.lastCheck());
    EXPECT_EQ(window.lastCheck()->check.verdict, Verdict::NotPermitted);
    EXPECT_EQ(view.verdict, "Not permitted on PCN 60/R/C/W/T at 877,000 lbs");
    EXPECT_EQ(view.verdictTone, Tone::Bad);
    EXPECT_TRUE(exportsEnabled());

    // Eleven weights from half the main window's to the main window's, eight ACNs each.
    const TableContents& table = view.tables[StrengthTable::grdCurve];
    ASSERT_EQ(table.cells.size(), 11u);
    EXPECT_EQ(table.cells.front().front(), "438,500");
    EXPECT_EQ(table.cells.back().front(), "877,000");
    EXPECT_DOUBLE_EQ(table.keys.back()[7], window.lastCheck()->rating);  // rigid C at the checked weight
    EXPECT_EQ(shown(StrengthText::lblCurveSource),
              "The ACN of B747-400, the library record at 11 weights, 438,500 lbs to 877,000 lbs; computed " +
                  timestampText(kComputed) + ".");

    // The chart: the code's line in bold, the PCN and the top of the overload band across, the
    // allowable weights upright, the operating point marked.
    const ChartSeries* codes = series("Rigid C");
    ASSERT_NE(codes, nullptr);
    EXPECT_EQ(codes->name, "Rigid C, the code's");
    EXPECT_GT(codes->style.widthPt, series("Rigid B")->style.widthPt);
    const AircraftCheck c = *window.lastCheck();
    std::vector<double> across, upright;
    for (const ReferenceLine& r : chart().references) (r.vertical ? upright : across).push_back(r.value);
    EXPECT_EQ(across, (std::vector<double>{60, 63}));
    EXPECT_EQ(upright, (std::vector<double>{c.allowable->atPcn.weightLb, c.allowable->atOverloadLimit.weightLb}));
    ASSERT_EQ(chart().markers.size(), 1u);
    EXPECT_EQ(chart().markers[0].at.x, 877000);
    EXPECT_EQ(chart().markers[0].at.y, c.rating);
}

TEST_F(StrengthWindowTest, TheChartsLinesDifferInStyleAndItsWeightAxisHoldsTheCheckedWeight) {
    // A check at 400,000 lb of the B737-800: the axis reaches the weight checked and the maximum
    // allowable weights far above the table's 87,450 to 174,900 lb.
    app.select("B737-800");
    mainWindowEvent();
    type(StrengthField::txtCode, "PCN 40/F/B/X/T");
    type(StrengthField::txtWeight, "400,000");
    window.checkClick();
    ASSERT_TRUE(window.lastCheck()) << shown(StrengthText::lblMessage);
    const Chart& c = chart();
    EXPECT_LE(c.x.min, 87450);
    EXPECT_GE(c.x.max, 400000);
    for (const ReferenceLine& r : c.references) {
        if (r.vertical) {
            EXPECT_LE(r.value, c.x.max) << r.label;
        }
    }
    ASSERT_EQ(c.series.size(), 8u);
    for (size_t i = 0; i < c.series.size(); ++i)
        for (size_t j = i + 1; j < c.series.size(); ++j) {
            const SeriesStyle &a = c.series[i].style, &b = c.series[j].style;
            EXPECT_TRUE(a.line != b.line || a.marker != b.marker) << c.series[i].name << " and " << c.series[j].name << " print alike";
        }
    // The metric weight axis reads in whole tonnes, not "12.000".
    app.state.Metric = true;
    app.state.units = UnitSystem::metric();
    mainWindowEvent();
    for (const ChartTick& t : chart().x.ticks) EXPECT_EQ(t.label.find('.'), std::string::npos) << t.label;
}

TEST_F(StrengthWindowTest, APcrIsCheckedAgainstTheAcrInBothUnitsWithItsTableAndChart) {
    type(StrengthField::txtCode, "PCR 580/R/C/W/T");
    window.checkClick();
    EXPECT_EQ(shown(StrengthText::lblMessage), "");
    ASSERT_TRUE(window.lastCheck());
    // B747-400's rigid ACR on C is the ACR of that case at the main window's weight, 773.5.
    EXPECT_EQ(window.lastCheck()->rating, acrAtWeight(analysisAircraftOf(app.state), 877000, acr::Pavement::Rigid, acr::Category::C));
    EXPECT_EQ(view.line("ACR on rigid pavement, subgrade C"), "773.5");
    EXPECT_EQ(view.line("Gross weight"), "877,000 lbs (397,801 kg) (the main window's gross weight)");
    EXPECT_NE(view.line("Maximum allowable weight (ACR = PCR)").find(" kg)"), std::string::npos);
    EXPECT_EQ(view.verdict, "Not permitted on PCR 580/R/C/W/T at 877,000 lbs (397,801 kg)");

    // The table and the chart are the ACR's, the check's ACR among them digit for digit.
    EXPECT_EQ(shown(StrengthText::tabCurve), "ACR Table");
    const TableContents& table = view.tables[StrengthTable::grdCurve];
    ASSERT_EQ(table.cells.size(), 11u);
    EXPECT_EQ(table.keys.back()[7], window.lastCheck()->rating);
    EXPECT_EQ(table.cells.back()[7], "773.5");
    EXPECT_EQ(chart().title, "B747-400: ACR against gross weight");
    EXPECT_EQ(chart().references.front().label, "PCR 580");

    // "Table" with a PCN typed computes the ACN, and the chart marks no PCR on it.
    type(StrengthField::txtCode, "PCN 60/R/C/W/T");
    window.tableClick();
    EXPECT_EQ(shown(StrengthText::tabCurve), "ACN Table");
    EXPECT_TRUE(chart().references.empty());
    EXPECT_LT(view.tables[StrengthTable::grdCurve].keys.back()[7], 100);
    // With a PCR typed again, the ACR; the CSV export names its columns after what it holds.
    type(StrengthField::txtCode, "pcr 580/r/c/w/t");
    window.tableClick();
    view.shownPage = StrengthPage::Curve;
    window.pageChanged();
    const std::string csv = exported("dunaro-acr-table-test.csv");
    EXPECT_EQ(view.fileQuestions.back(), "Export CSV: B747-400 ACR table.csv");
    EXPECT_NE(csv.find("\r\nweight_lb,flex_acr_A,flex_acr_B,flex_acr_C,flex_acr_D,rigid_acr_A,rigid_acr_B,rigid_acr_C,rigid_acr_D,error\r\n"),
              std::string::npos)
        << csv;
}

TEST_F(StrengthWindowTest, AnEntryThatCannotBeReadClearsWhatItNoLongerDescribes) {
    const struct {
        StrengthField field;
        const char* text;
        const char* message;
    } cases[] = {
        {StrengthField::txtCode, "PCN 0/F/B/X/T", "The strength code cannot be read: the number \"0\" is not greater than 0."},
        {StrengthField::txtCode, "80/F/E/W/T", "The strength code cannot be read: the subgrade category \"E\" is not one of A, B, C, D."},
        {StrengthField::txtWeight, "heavy", "The gross weight \"heavy\" is not a number."},
        {StrengthField::txtWeight, "87,699", "The gross weight must lie between 87,700 lbs and 8,770,000 lbs, a tenth of the "
                                             "main window's gross weight and ten times it."},
        {StrengthField::txtStep, "0", "The weight step of the table \"0\" is not a number greater than 0."},
        {StrengthField::txtFrom, "900,000", "The lowest weight of the curve is above its highest weight."},
    };
    for (const auto& c : cases) {
        type(StrengthField::txtCode, "80/F/B/X/T");
        window.checkClick();
        ASSERT_TRUE(window.lastCheck());
        const std::string before = view.fields[c.field];
        type(c.field, c.text);
        window.checkClick();
        EXPECT_EQ(shown(StrengthText::lblMessage), c.message);
        EXPECT_FALSE(window.lastCheck()) << c.text;
        EXPECT_EQ(view.verdict, "") << c.text;
        EXPECT_TRUE(view.reportLines.empty()) << c.text;
        EXPECT_TRUE(view.tables[StrengthTable::grdCurve].cells.empty()) << c.text;
        EXPECT_FALSE(exportsEnabled()) << c.text;
        type(c.field, before);
    }
    // A table step that cannot be read clears the table; the fleet a code that cannot be read.
    window.tableClick();
    ASSERT_FALSE(view.tables[StrengthTable::grdCurve].cells.empty());
    type(StrengthField::txtStep, "-5");
    window.tableClick();
    EXPECT_TRUE(view.tables[StrengthTable::grdCurve].cells.empty());
}

// A user's library may hold a record of 0 lb or less: it gives no range of weights, and the
// window says so as the check does, not as a range of negative weights.
TEST_F(StrengthWindowTest, ARecordWeightOfZeroOrLessIsNamedAsSuch) {
    const struct {
        const char* aircraft;
        float record;
    } cases[] = {{"B737-800", -100000}, {"B777-300 ER", 0}};
    for (const auto& c : cases) {
        app.state.library[findRecordByName(app.state.library, c.aircraft)].GrossWeight = c.record;
        app.select(c.aircraft);
        mainWindowEvent();
        type(StrengthField::txtCode, "PCN 40/F/B/X/T");
        const std::string message = std::string(c.aircraft) + ": the record's gross weight of " + formatNumber(c.record, "#,###,##0") +
                                    " lbs is not a weight greater than 0.";
        window.checkClick();
        EXPECT_EQ(shown(StrengthText::lblMessage), message);
        EXPECT_FALSE(window.lastCheck());
        window.tableClick();
        EXPECT_EQ(shown(StrengthText::lblMessage), message);
        EXPECT_TRUE(view.tables[StrengthTable::grdCurve].cells.empty());
    }
}

TEST_F(StrengthWindowTest, EmptyAndUnformattedWeightsAreShownInTheWindowsFormat) {
    type(StrengthField::txtWeight, "");
    window.fieldEdited(StrengthField::txtWeight);
    EXPECT_EQ(view.fields[StrengthField::txtWeight], "877,000");
    type(StrengthField::txtWeight, "150000");
    window.fieldEdited(StrengthField::txtWeight);
    EXPECT_EQ(view.fields[StrengthField::txtWeight], "150,000");
    type(StrengthField::txtStep, " ");
    window.fieldEdited(StrengthField::txtStep);
    EXPECT_EQ(view.fields[StrengthField::txtStep], "43,850");
    type(StrengthField::txtTo, "many");  // not a number: stays for the command to say so
    window.fieldEdited(StrengthField::txtTo);
    EXPECT_EQ(view.fields[StrengthField::txtTo], "many");
}

TEST_F(StrengthWindowTest, BothWindowsRateTheAircraftAsEditedAtTheMainWindowsWeight) {
    app.select("B737-800");
    mainWindowEvent();
    moveFirstWheel(-20);
    mainWindowEvent();
    EXPECT_NE(shown(StrengthText::lblAircraft).find("B737-800 as edited in the main window (not saved in the library)"), std::string::npos)
        << shown(StrengthText::lblAircraft);
    type(StrengthField::txtCode, "PCR 600/F/B/X/T");
    window.checkClick();
    ASSERT_TRUE(window.lastCheck()) << shown(StrengthText::lblMessage);
    // The gear on screen, as the ACR window computes it, not the library record.
    NoRunControl quiet;
    const AcrAnalysis edited = analyzeAcr(analysisAircraftOf(app.state), AcrSettings{}, quiet);
    const double record = acrAtWeight(aircraftFromRecord(app.state.library, app.state.CurAC, true), 174900, acr::Pavement::Flexible,
                                      acr::Category::B);
    EXPECT_NEAR(window.lastCheck()->rating, edited.engine.flexible[1]->acr, 1e-6 * window.lastCheck()->rating);
    EXPECT_GT(std::abs(window.lastCheck()->rating - record), 1.0);
    EXPECT_EQ(view.line("Aircraft"), "B737-800, as edited in the main window (not saved in the library)");

    // A gross weight edited in the main window: the window checks at it at once.
    app.view.inputs.push_back("150000");
    ParmGridClick(app.ctx, ParmRow::GrossWeight);
    mainWindowEvent();
    EXPECT_EQ(view.fields[StrengthField::txtWeight], "150,000");
    ASSERT_TRUE(window.lastCheck());
    EXPECT_EQ(window.lastCheck()->weightLb, 150000);
    EXPECT_EQ(window.lastCheck()->recordWeightLb, 150000);
    EXPECT_EQ(view.line("Gross weight"), "150,000 lbs (68,039 kg) (the main window's gross weight)");
}

TEST_F(StrengthWindowTest, FollowsTheMainWindowAtOnceAndComputesAgainWhatItShowed) {
    type(StrengthField::txtCode, "80/F/B/W/T");
    window.checkClick();
    ASSERT_TRUE(window.lastCheck());

    // Metric in the main window: the weights typed stay the same weights.
    type(StrengthField::txtWeight, "700,000");
    app.state.Metric = true;
    app.state.units = UnitSystem::metric();
    mainWindowEvent();
    EXPECT_EQ(view.fields[StrengthField::txtWeight], "317.515");
    EXPECT_EQ(shown(StrengthText::lblWeightUnit), "tonnes");
    EXPECT_EQ(view.line("Gross weight"), "397.801 tonnes (the main window's gross weight)");

    // Another aircraft: at once its weights and, with the code still typed, its check; two
    // changes in a row give one computation.
    app.select("B737-700");
    window.mainWindowChanged();
    app.select("B737-800");
    window.mainWindowChanged();
    EXPECT_EQ(view.waiting.size(), 1u);
    EXPECT_EQ(view.title, "Pavement Strength - B737-800");
    EXPECT_FALSE(window.lastCheck()) << "the old check is gone at once";
    EXPECT_EQ(view.fields[StrengthField::txtWeight], "79.333");
    EXPECT_EQ(shown(StrengthText::lblMessage), "The main window's aircraft changed: computing again for B737-800...");
    ASSERT_TRUE(view.runLater());
    ASSERT_TRUE(window.lastCheck());
    EXPECT_EQ(window.lastCheck()->weightLb, 174900);
    EXPECT_EQ(view.line("Aircraft"), "B737-800, the library record");
    EXPECT_EQ(view.tables[StrengthTable::grdCurve].cells.size(), 11u);

    // The Pavement Thickness mode: cleared, with how to go on; back in the ACN mode, computed again.
    SwitchMode(app.ctx, 1);
    mainWindowEvent();
    EXPECT_FALSE(window.lastCheck());
    EXPECT_NE(shown(StrengthText::lblMessage).find("choose \"ACN Computation\" in the main window"), std::string::npos)
        << shown(StrengthText::lblMessage);
    view.eventRuns = 0;
    window.checkClick();
    EXPECT_EQ(view.eventRuns, 0) << "nothing runs";
    SwitchMode(app.ctx, 0);
    mainWindowEvent();
    EXPECT_TRUE(window.lastCheck());
}

TEST_F(StrengthWindowTest, AClosedWindowComputesNothingUntilItOpensAgain) {
    type(StrengthField::txtCode, "80/F/B/W/T");
    window.checkClick();
    window.closing();
    app.select("B737-800");
    window.mainWindowChanged();
    EXPECT_TRUE(view.waiting.empty());
    window.open();
    ASSERT_TRUE(view.runLater());
    ASSERT_TRUE(window.lastCheck());
    EXPECT_EQ(window.lastCheck()->weightLb, 174900);
}

TEST_F(StrengthWindowTest, AMainWindowChangeDuringARunIsFollowedWhenItEnds) {
    type(StrengthField::txtCode, "PCR 580/R/C/W/T");
    view.onEvents = [&] {
        if (app.state.ac.ACName == "B747-400") {
            app.select("B737-800");
            window.mainWindowChanged();
        }
    };
    window.checkClick();
    view.onEvents = nullptr;
    EXPECT_EQ(view.title, "Pavement Strength - B737-800");
    EXPECT_FALSE(window.lastCheck()) << "the B747-400's check is not shown for the B737-800";
    view.runLater();
    ASSERT_TRUE(window.lastCheck());
    EXPECT_EQ(view.line("Aircraft"), "B737-800, the library record");
}

TEST_F(StrengthWindowTest, EachPageCopiesExportsAndPrintsWhatItShows) {
    type(StrengthField::txtCode, "PCN 60/R/C/W/T");
    window.checkClick();
    window.fleetClick();
    // The check: its one row with what it was computed from.
    view.shownPage = StrengthPage::Check;
    window.pageChanged();
    std::string csv = exported("dunaro-check-test.csv");
    EXPECT_EQ(view.fileQuestions.back(), "Export CSV: B747-400 against PCN 60-R-C-W-T.csv");
    EXPECT_NE(csv.find("# Pavement Strength\r\n# B747-400 against PCN 60/R/C/W/T\r\n# " + programTitle() + ", " + timestampText(kComputed)),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("\r\nname,weight_lb,acn,ratio,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\n\"B747-400\",877000,"), std::string::npos) << csv;
    EXPECT_EQ(csv.find("flex_acn_A"), std::string::npos) << "not the table";
    window.copyClick();
    EXPECT_NE(view.clipboard.find("Verdict:"), std::string::npos);
    EXPECT_NE(view.clipboard.find("\u2717 Not permitted on PCN 60/R/C/W/T"), std::string::npos) << view.clipboard;

    // The table.
    view.shownPage = StrengthPage::Curve;
    window.pageChanged();
    csv = exported("dunaro-table-test.csv");
    EXPECT_NE(csv.find("\r\nweight_lb,flex_acn_A,"), std::string::npos);
    view.savePath = "/tmp/table.pdf";
    window.savePdfClick();
    EXPECT_EQ(view.fileQuestions.back(), "Save the Report as PDF: B747-400 ACN table.pdf");
    EXPECT_EQ(view.printed.back().first.titleBlock.subject, "The ACN of B747-400 against gross weight");

    // The fleet: its report, not the check's.
    view.shownPage = StrengthPage::Fleet;
    window.pageChanged();
    view.savePath = "/tmp/fleet.pdf";
    window.savePdfClick();
    const ReportDocument& fleet = view.printed.back().first;
    EXPECT_EQ(fleet.titleBlock.subject, "The library against PCN 60/R/C/W/T");
    EXPECT_EQ(view.fileQuestions.back(), "Save the Report as PDF: Fleet PCN 60-R-C-W-T.pdf");
    bool table = false;
    for (const ReportBlock& b : fleet.blocks)
        if (const auto* t = std::get_if<ReportTable>(&b)) table = t->rows.size() == 135 && t->columns[2] == "ACN";
    EXPECT_TRUE(table);
}

TEST_F(StrengthWindowTest, TheReportHasATitleBlockTheVerdictTheChartAndTheTableOnAFurtherPage) {
    type(StrengthField::txtCode, "80/F/B/W/T");
    window.checkClick();
    view.savePath = "/tmp/B747-400 strength.pdf";
    window.savePdfClick();
    ASSERT_EQ(view.printed.size(), 1u);
    const auto& [doc, path] = view.printed.back();
    EXPECT_EQ(path, view.savePath);
    const ReportTitleBlock& t = doc.titleBlock;
    EXPECT_EQ(t.title, "Pavement Strength");
    EXPECT_EQ(t.program, programTitle());
    EXPECT_EQ(programTitle(), "DUNARO 2.0");
    EXPECT_EQ(t.date, timestampText(kComputed));
    std::vector<std::string> labels;
    for (const ReportField& f : t.fields) labels.push_back(f.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"Aircraft", "Gross weight", "Strength code", "Rated by", "Units"}));
    EXPECT_EQ(t.fields[1].value, "877,000 lbs (the main window's)");
    EXPECT_EQ(t.fields[4].value, "lbs, psi (English)");
    ASSERT_GE(doc.blocks.size(), 5u);
    const auto* verdict = std::get_if<ReportVerdict>(&doc.blocks[0]);
    ASSERT_NE(verdict, nullptr);
    EXPECT_EQ(verdict->tone, Tone::Good);
    EXPECT_TRUE(std::holds_alternative<ReportLines>(doc.blocks[1]));
    EXPECT_TRUE(std::holds_alternative<ReportChart>(doc.blocks[2]));
    EXPECT_TRUE(std::holds_alternative<ReportPageBreak>(doc.blocks[3]));
    EXPECT_TRUE(std::holds_alternative<ReportTable>(doc.blocks[4]));
    EXPECT_EQ(view.fileQuestions.back(), "Save the Report as PDF: B747-400 against PCN 80-F-B-W-T.pdf");

    view.printSucceeds = false;
    window.savePdfClick();
    ASSERT_EQ(view.dialogs.boxes.size(), 1u);
    EXPECT_EQ(view.dialogs.boxes.back().text, "The report could not be written to /tmp/B747-400 strength.pdf.");
    view.savePath.clear();  // cancelled: nothing printed
    window.savePdfClick();
    EXPECT_EQ(view.printed.size(), 2u);
    window.printClick();
    EXPECT_EQ(view.printed.back().second, "");
}

TEST_F(StrengthWindowTest, AnAllowableWeightAboveTheAircraftsOwnIsAnExtrapolation) {
    app.select("B737-800");
    mainWindowEvent();
    type(StrengthField::txtCode, "PCN 80/F/B/W/T");
    window.checkClick();
    ASSERT_TRUE(window.lastCheck());
    const std::string max = view.line("Maximum allowable weight (ACN = PCN)");
    EXPECT_NE(max.find(" x the main window's gross weight of 174,900 lbs: an extrapolation beyond the aircraft's weight"), std::string::npos)
        << max;
}

TEST_F(StrengthWindowTest, TheFleetTableNamesItsCodeAndFiltersSortsCopiesAndExportsAsShown) {
    type(StrengthField::txtCode, "60/R/C/W/T");
    window.fleetClick();
    EXPECT_EQ(view.shownPage, StrengthPage::Fleet);
    const TableContents& fleet = view.tables[StrengthTable::grdFleet];
    ASSERT_EQ(fleet.cells.size(), 135u);
    EXPECT_EQ(fleet.cells[0][0], "S-50");
    EXPECT_EQ(fleet.keys[0].size(), fleet.titles.size());
    EXPECT_EQ(fleet.tones.size(), 135u);
    EXPECT_EQ(fleet.titles[static_cast<size_t>(fleet.toneColumn)], "Verdict");
    EXPECT_EQ(shown(StrengthText::lblMessage).rfind("135 aircraft against PCN 60/R/C/W/T: ", 0), 0u) << shown(StrengthText::lblMessage);
    EXPECT_EQ(shown(StrengthText::lblFleetSource),
              "The library's 135 aircraft at their records' gross weights against PCN 60/R/C/W/T; computed " + timestampText(kComputed) + ".");
    EXPECT_EQ(view.charts[StrengthChart::picFleet].bars.size(), 135u);

    // Another code typed: the table still says what it was computed against, and so do its copies.
    type(StrengthField::txtCode, "PCR 600/F/B/X/T");
    window.copyClick();
    EXPECT_EQ(view.clipboard.rfind("Pavement Strength\nThe library against PCN 60/R/C/W/T\n", 0), 0u) << view.clipboard.substr(0, 200);

    // Searched and sorted by the user: the last of the Boeings first.
    type(StrengthField::txtSearch, "b7");
    window.fleetFilterChanged();
    const size_t boeings = fleet.cells.size();
    ASSERT_GT(boeings, 10u);
    for (const auto& row : fleet.cells) EXPECT_NE(row[0].find('7'), std::string::npos) << row[0];
    std::vector<int> reversed(boeings);
    for (size_t i = 0; i < boeings; ++i) reversed[i] = static_cast<int>(boeings - 1 - i);
    view.order[StrengthTable::grdFleet] = reversed;
    window.fleetOrderChanged();
    EXPECT_EQ(view.charts[StrengthChart::picFleet].bars.front().label, fleet.cells.back()[0]);
    window.copyClick();
    EXPECT_NE(view.clipboard.find(std::to_string(boeings) + " of 135 aircraft shown (names containing \"b7\")"), std::string::npos);
    EXPECT_NE(view.clipboard.find("\nAircraft\tGross weight, lbs\tACN\t"), std::string::npos);
    EXPECT_NE(view.clipboard.find("\n" + fleet.cells.back()[0] + "\t"), std::string::npos);
    const std::string csv = exported("dunaro-fleet-test.csv");
    EXPECT_EQ(view.fileQuestions.back(), "Export CSV: Fleet PCN 60-R-C-W-T.csv");
    EXPECT_NE(csv.find("# Strength code: PCN 60/R/C/W/T"), std::string::npos) << csv.substr(0, 400);
    EXPECT_NE(csv.find("error\r\n\"" + fleet.cells.back()[0] + "\","), std::string::npos);
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), static_cast<long>(7 + 1 + boeings)) << "the title block, the column titles and the rows shown";

    // The verdict filter: only the aircraft not permitted.
    type(StrengthField::txtSearch, "");
    view.filter = FleetFilter::NotPermitted;
    window.fleetFilterChanged();
    ASSERT_FALSE(fleet.cells.empty());
    for (const Tone t : fleet.tones) EXPECT_EQ(t, Tone::Bad);

    // A double click on a row makes that aircraft the main window's current one.
    window.fleetRowActivated(0);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(app.state.library[selected[0]].ACName, fleet.cells[0][0]);
}

TEST_F(StrengthWindowTest, AFleetTableGoesWhenTheLibraryOrTheAlphasChange) {
    type(StrengthField::txtCode, "60/R/C/W/T");
    window.fleetClick();
    ASSERT_FALSE(view.tables[StrengthTable::grdFleet].cells.empty());
    app.state.New06Alphas = true;
    mainWindowEvent();
    EXPECT_TRUE(view.tables[StrengthTable::grdFleet].cells.empty());
    EXPECT_EQ(shown(StrengthText::lblFleetSource), "No fleet table: type a code and click Fleet.");
    EXPECT_NE(shown(StrengthText::lblMessage).find("changed since the fleet table was computed"), std::string::npos);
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
    view.shownPage = StrengthPage::Fleet;
    view.savePath.clear();
    window.exportClick();
    EXPECT_EQ(view.fileQuestions.back(), "Export CSV: Fleet PCR 760-F-B-W-T.csv");
}

TEST_F(StrengthWindowTest, StopOrEscEndsTheRunAndKeepsWhatWasShown) {
    type(StrengthField::txtCode, "80/F/B/W/T");
    bool buttonsForARun = false;
    view.onEvents = [&] {
        buttonsForARun = !view.isEnabled(StrengthButton::cmdFleet) && !view.isEnabled(StrengthButton::cmdCheck) &&
                         view.isEnabled(StrengthButton::cmdStop) && !exportsEnabled();
        window.fleetClick();  // a second click while it runs does nothing
        window.escape();
    };
    window.fleetClick();
    EXPECT_GT(view.eventRuns, 0);
    EXPECT_TRUE(buttonsForARun);
    EXPECT_FALSE(view.closed) << "Esc during a run stops it, nothing more";
    EXPECT_EQ(shown(StrengthText::lblMessage), "Stopped; the window shows what it showed before.");
    EXPECT_TRUE(view.tables[StrengthTable::grdFleet].cells.empty());
    EXPECT_TRUE(view.isEnabled(StrengthButton::cmdFleet));
    EXPECT_FALSE(view.isEnabled(StrengthButton::cmdStop));
    EXPECT_EQ(shown(StrengthText::lblProgress), "");
    // Esc with nothing running closes the window.
    view.onEvents = nullptr;
    window.escape();
    EXPECT_TRUE(view.closed);
}

}  // namespace
}  // namespace dunaro
