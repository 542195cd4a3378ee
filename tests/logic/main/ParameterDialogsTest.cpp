/*
 * Tests how numbers typed by the user are parsed and how the parameter grid's dialogs check, store
 * and refuse them. A test queues text with type, clicks a row, and reads the aircraft values, the
 * prompts and the message boxes back from the test application. Queued text is taken only when a
 * dialog really opens, so an ignored click leaves it for the next one, and an empty queue acts as
 * Cancel. Several tests also check which computed results a change clears.
 */
#include "logic/main/ParameterDialogs.h"

#include <gtest/gtest.h>

#include "logic/main/AircraftSelection.h"
#include "support/SmallLibrary.h"
#include "support/TestApp.h"
#include "logic/main/Grids.h"
#include "logic/main/InputNumber.h"

namespace dunaro {
namespace {

using testing::TestApp;

// Starts each test with a small library plus one external aircraft in slot 6, and with the 2D-200
// current at 200,000 lb and 160 psi. List index 0 selects the S-50, 1 the 2D-200 and 2 the
// external group. The selection comes last, after the library, the group list and the grids are
// filled.
struct ParameterDialogsTest : ::testing::Test {
    TestApp app;
    ProgramState& s = app.state;
    void SetUp() override {
        s.library = testing::smallLibrary();
        s.library[6] = testing::dualTandem("Mine", 100000, 95, 150);
        s.library.LibCount = 6;
        for (int g = 1; g <= s.library.LibGroupCount; ++g) app.view.listAdd(ListId::lstACGroup, s.library.LibGroupName[g]);
        SetupGrids(app.ctx);
        selectGroupFromCode(app.ctx, 1);  // 2D-200
    }
    void type(const std::string& text) { app.view.inputs.push_back(text); }
    void clickRow(int row) { ParmGridClick(app.ctx, row); }
    // Fills both result sets with different nonzero values, so entry 2 holds 20 for flexible and
    // 40 for rigid. A zero found later means that the input cleared that set.
    void computedResults() {
        for (int i = 1; i <= 4; ++i) {
            s.results.ACNFlex[i] = 10 * i;
            s.results.ACNRigid[i] = 20 * i;
        }
    }
    // Gives an empty text when no box was shown, so a test can compare with "" to check that an
    // input was accepted silently.
    std::string lastBox() const { return app.view.boxes.empty() ? "" : app.view.boxes.back().text; }
};

// The whole text must form one number. Blanks around it are dropped, but blanks inside it, as in
// "12 3" or "- 5", refuse it. Commas count only as proper thousands groups, so "1,25", "1,2345"
// and "1234,567" fail. A value too large for a double, such as 1e400, is refused as well.
TEST(ParseUserNumber, AcceptsWhatTheCheckConverts) {
    struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {{"12", 12.0},      {" -3.5 ", -3.5}, {"1,250.5", 1250.5}, {"2.5e3", 2500.0}, {".5", 0.5},
                 {"5.", 5.0},       {"+7", 7.0},      {"abc", {}},         {"1,25", {}},     {"", {}},
                 {"1.2.3", {}},     {"-", {}},        {"e5", {}},          {"12 3", {}},
                 {"1,234,567.5e-2", 12345.675}, {"\t12\r\n", 12.0}, {"1234,567", {}}, {",123", {}},
                 {"1,2345", {}},    {"1e", {}},       {"1e+", {}},         {"- 5", {}},      {"+-5", {}},
                 {".", {}},         {"1e400", {}}};
    for (const auto& c : cases) EXPECT_EQ(parseUserNumber(c.text), c.value) << c.text;
}

TEST(ParseUserNumber, TakesAnyLengthOfText) {
    // The input box takes up to 32,767 characters; a text ten times as long is read as safely.
    const std::string zeros(327670, '0');
    EXPECT_EQ(parseUserNumber("0.5" + zeros), 0.5);
    EXPECT_EQ(parseUserNumber(zeros + "7"), 7.0);
    EXPECT_EQ(parseUserNumber(zeros + "x"), std::nullopt);
    std::string grouped = "1";
    // The grouping itself is valid: 20,000 groups of three zeros after the 1 make 1e60000, so only
    // the size of the value can refuse it.
    for (int i = 0; i < 20000; ++i) grouped += ",000";
    EXPECT_EQ(parseUserNumber(grouped), std::nullopt) << "1e60000 is beyond a double";
    EXPECT_EQ(parseUserNumber(std::string(40000, ' ') + "5"), 5.0);
}

// The limits come from the library's 200,000 lb, not from the current load. The second row proves
// it: after 20,000 has been stored, limits based on that load would end at 200,000 and refuse
// 2,000,000.
TEST_F(ParameterDialogsTest, GrossLoadRangeIsTiedToTheLibraryValue) {
    struct {
        const char* typed;
        bool accepted;
    } cases[] = {{"20000", true}, {"2000000", true}, {"19999", false}, {"2000001", false}, {"500000", true}};
    for (const auto& c : cases) {
        const double before = s.ac.GrossWeight;
        type(c.typed);
        clickRow(ParmRow::GrossWeight);
        if (c.accepted) {
            EXPECT_EQ(s.ac.GrossWeight, std::stod(c.typed)) << c.typed;
        } else {
            EXPECT_EQ(s.ac.GrossWeight, before) << c.typed;
            EXPECT_EQ(lastBox(), "Gross load cannot be less than 0.10 x 200,000\r\n"
                                 "or greater than 10.00 x 200,000.\r\n\r\n"
                                 "The old value of gross load has been selected.");
        }
    }
    EXPECT_EQ(app.view.prompts.front().prompt,
              "The default value of gross load for\r\nthis aircraft is 200,000 lbs.\r\n\r\n"
              "Enter a new value in the range:\r\n\r\n20,000 to 2,000,000.");
}

// 100 tonnes become about 220,462 lb, which lies inside 20,000 to 2,000,000. Checking the typed
// 100 itself against those limits would refuse it.
TEST_F(ParameterDialogsTest, MetricGrossLoadIsConvertedBeforeTheCheck) {
    app.view.setChecked(Control::chkUnitsConversion, true);
    s.Metric = true;
    s.units = UnitSystem::metric();
    type("100");  // tonnes
    clickRow(ParmRow::GrossWeight);
    EXPECT_NEAR(s.ac.GrossWeight, 220462.25, 1e-6);
}

// Goes through the three ways an input can fail to be stored: text that is no number gets a titled
// box, Cancel gets no box at all, and a number out of range gets a box without a title. The old
// percentage survives all three.
TEST_F(ParameterDialogsTest, RefusedInputsKeepTheOldValue) {
    const double before = s.ac.PctGWMainGears;
    type("abc");
    clickRow(ParmRow::PctGW);
    EXPECT_EQ(app.view.boxes.back().title, "Incorrect Data Entry");
    EXPECT_EQ(lastBox(), "abc was entered.\r\nIt is not a valid number.\r\n\r\nPlease retry.");
    clickRow(ParmRow::PctGW);  // Cancel: no input scripted
    EXPECT_EQ(app.view.boxes.size(), 1u);
    type("4.99");
    clickRow(ParmRow::PctGW);
    EXPECT_EQ(lastBox(), "Percent gross weight cannot be less than 5.00\r\nor greater than 100.00.\r\n\r\n"
                         "The old value has been retained.");
    EXPECT_EQ(app.view.boxes.back().title, "");
    EXPECT_EQ(s.ac.PctGWMainGears, before);
}

// Takes one end of the range for each of four rows: the lowest percentage and alpha, and the
// highest gear count and rigid cutoff. Each limit belongs to the accepted range.
TEST_F(ParameterDialogsTest, BoundsAreAccepted) {
    type("5");
    clickRow(ParmRow::PctGW);
    EXPECT_EQ(s.ac.PctGWMainGears, 5);
    type("16");
    clickRow(ParmRow::NMainGears);
    EXPECT_EQ(s.ac.NMainGears, 16);
    type("0");
    clickRow(ParmRow::InputAlpha);
    EXPECT_EQ(s.ac.InputAlpha, 0);
    type("100");
    clickRow(ParmRow::RigidCutoff);
    EXPECT_EQ(s.ac.RigidCutoff, 100);
}

// Wholeness is judged by value and not by spelling, so "4.0" and "1e1" pass, while 15.999 is
// refused instead of being rounded to 16. The range is checked first: 16.5 breaks both rules but
// gets the range message.
TEST_F(ParameterDialogsTest, MainGearsAreWholeAndShownAsStored) {
    const std::string fraction =
        "The number of main gears must be a whole number\r\nfrom 1 to 16.\r\n\r\nThe old value has been retained.";
    const struct {
        const char* typed;
        double stored;  // 2.5, the fraction a library file gave, when refused
        std::string refusal;
    } cases[] = {
        {"3", 3, ""},
        {"4.0", 4, ""},
        {"1e1", 10, ""},
        {"2.5", 2.5, fraction},
        {"15.999", 2.5, fraction},
        {"16.5", 2.5, "The number of main gears cannot be less than 1.00\r\nor greater than 16.00.\r\n\r\n"
                       "The old value has been retained."},
    };
    for (const auto& c : cases) {
        // Written straight into the state, past the dialog, so FillParmGrid has to run before the
        // grid can show it. Resetting it for each row also keeps an accepted count from reaching
        // the next one.
        s.ac.NMainGears = 2.5;
        FillParmGrid(app.ctx);
        EXPECT_EQ(app.view.gridText(GridId::grdParms, ParmRow::NMainGears, 1), "2.5") << "the count used, not 3";
        app.view.boxes.clear();
        type(c.typed);
        clickRow(ParmRow::NMainGears);
        EXPECT_EQ(app.view.prompts.back().prompt,
                  "The current number of main\r\ngears for this aircraft is 2.5.\r\n\r\nEnter a new value in the "
                  "range:\r\n\r\n1 to 16.\r\n\r\nClick Cancel at any time to retain the old value.");
        EXPECT_EQ(s.ac.NMainGears, c.stored) << c.typed;
        EXPECT_EQ(lastBox(), c.refusal) << c.typed;
    }
}

// Each input clears only the results that depend on it: alpha the flexible ones, the rigid cutoff
// the rigid ones, and the percentage of gross weight both. The results are filled again before
// each step, so that a zero left by the previous one cannot hide a mistake.
TEST_F(ParameterDialogsTest, AlphaKeepsRigidResultsAndCutoffKeepsFlexible) {
    computedResults();
    type("0.8");
    clickRow(ParmRow::InputAlpha);
    EXPECT_EQ(s.results.ACNFlex[2], 0);
    EXPECT_EQ(s.results.ACNRigid[2], 40);

    computedResults();
    type("2.5");
    clickRow(ParmRow::RigidCutoff);
    EXPECT_EQ(s.results.ACNFlex[2], 20);
    EXPECT_EQ(s.results.ACNRigid[2], 0);

    computedResults();
    type("90");
    clickRow(ParmRow::PctGW);
    EXPECT_EQ(s.results.ACNFlex[2], 0);
    EXPECT_EQ(s.results.ACNRigid[2], 0);
}

TEST_F(ParameterDialogsTest, TireRowActsOnlyForExternalAircraft) {
    // The first click does not take this text, so it is still queued when the external aircraft is
    // selected and the row is clicked again; that is where the 250 comes from.
    type("250");
    clickRow(ParmRow::Tire);
    EXPECT_EQ(s.ac.TirePressure, 160) << "internal aircraft: the row does nothing";
    EXPECT_TRUE(app.view.prompts.empty());

    selectGroupFromCode(app.ctx, 2);  // External Library: "Mine" at 150 psi
    clickRow(ParmRow::Tire);
    EXPECT_EQ(s.ac.TirePressure, 250);
    type("500");
    clickRow(ParmRow::Tire);
    EXPECT_EQ(s.ac.TirePressure, 500) << "the bound itself is accepted";
    type("500.001");
    clickRow(ParmRow::Tire);
    EXPECT_EQ(s.ac.TirePressure, 500);
    EXPECT_EQ(lastBox(), "Tire pressure cannot be less than 50.0\r\nor greater than 500.0.\r\n\r\n"
                         "The old value has been retained.");
}

TEST_F(ParameterDialogsTest, AnEmptyGroupShownKeepsTheCurrentAircraftsRange) {
    // Lowering the count drops the external aircraft in slot 6 while its group stays in the list.
    // The 6,000 lb typed below tells the ranges apart, since it would be under the 20,000 lb
    // minimum of the 2D-200.
    s.library.LibCount = 5;           // no external aircraft
    selectGroupFromCode(app.ctx, 0);  // S-50, 50,000 lbs
    selectGroupFromCode(app.ctx, 2);  // the empty external group keeps S-50 current
    type("6000");                     // inside 0.1 x 50,000 .. 10 x 50,000
    clickRow(ParmRow::GrossWeight);
    EXPECT_EQ(s.CurAC, 1);
    EXPECT_EQ(s.ac.GrossWeight, 6000);
    EXPECT_EQ(app.view.prompts.back().prompt,
              "The default value of gross load for\r\nthis aircraft is 50,000 lbs.\r\n\r\n"
              "Enter a new value in the range:\r\n\r\n5,000 to 500,000.");
}

TEST_F(ParameterDialogsTest, ContactAreaSetsTheTirePressureInThicknessMode) {
    s.ACNMode = false;
    s.ParmRows = 12;
    // The grids are built again because the mode and the number of rows have changed since SetUp.
    SetupGrids(app.ctx);
    selectGroupFromCode(app.ctx, 2);
    // Wheel load P = 95 % x 100,000 / 4 / 2 = 11,875 lb: areas 29.6875 (400 psi) to 237.5 (50 psi).
    type("237.5");
    clickRow(ParmRow::Tire);
    EXPECT_EQ(s.ac.ContactArea, 237.5);
    EXPECT_DOUBLE_EQ(s.ac.TirePressure, 50);
    // Just under the smallest area: 11,875 / 29.6 is about 401 psi, over the 400 psi limit, so the
    // area stays at 237.5.
    type("29.6");
    clickRow(ParmRow::Tire);
    EXPECT_EQ(s.ac.ContactArea, 237.5);
}

TEST_F(ParameterDialogsTest, TrafficRowsActOnlyInThicknessMode) {
    // Both clicks below are ignored in ACN mode, so this text waits in the queue and becomes the
    // coverages once thickness mode is on.
    type("5000");
    clickRow(ParmRow::Coverages);
    clickRow(ParmRow::FlexAnnDep);
    EXPECT_EQ(s.ac.Coverages, 10000);
    EXPECT_EQ(app.view.prompts.size(), 0u);

    s.ACNMode = false;
    s.ParmRows = 12;
    // Each of these dialogs recomputes the pass-to-coverage ratios of the 2D-200 gear:
    // 2.06 on flexible and 4.12 on rigid pavement.
    clickRow(ParmRow::Coverages);
    EXPECT_EQ(s.ac.Coverages, 5000);
    type("2000");
    clickRow(ParmRow::FlexAnnDep);
    EXPECT_EQ(s.ac.FlexAnnualDepartures, 2000);
    // The other pavement's departures keep the coverages equal: 2000 x 4.12 / 2.06 = 4000.
    EXPECT_EQ(s.ac.RigidAnnualDepartures, 4000);
    EXPECT_NEAR(s.ac.Coverages, 2000 / 2.06 * 20, 1e-6);
    // A refused number still recomputes the other departures and the coverages from the stored value.
    s.ac.Coverages = 1;
    type("0");
    clickRow(ParmRow::RigAnnDep);
    EXPECT_EQ(s.ac.RigidAnnualDepartures, 4000);
    EXPECT_EQ(s.ac.FlexAnnualDepartures, 2000);
    EXPECT_NEAR(s.ac.Coverages, 4000 / 4.12 * 20, 1e-6);
}

// The typed kPa are divided by 6.894757 before the check, so 4500 is stored as about 652.7 psi.
// 1378 kPa is about 199.9 psi, just below the minimum, and leaves that value in place.
TEST_F(ParameterDialogsTest, ConcreteStrengthInMetricUnits) {
    s.ACNMode = false;
    s.ParmRows = 12;
    s.units = UnitSystem::metric();
    type("4500");  // kPa
    clickRow(ParmRow::ConcreteStrength);
    EXPECT_NEAR(s.ac.ConcreteStrength, 4500 / 6.894757, 1e-9);
    type("1378");  // below 200 psi = 1,378.95 kPa
    clickRow(ParmRow::ConcreteStrength);
    EXPECT_NEAR(s.ac.ConcreteStrength, 4500 / 6.894757, 1e-9);
}

// The percentage row normally opens a dialog, so an empty prompt list shows that the running flag
// alone stops the click.
TEST_F(ParameterDialogsTest, ClicksWhileRunningAreIgnored) {
    s.FlexRunning = true;
    type("90");
    clickRow(ParmRow::PctGW);
    EXPECT_TRUE(app.view.prompts.empty());
}

}  // namespace
}  // namespace dunaro
