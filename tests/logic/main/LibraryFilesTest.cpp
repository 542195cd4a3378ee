/*
 * Runs the reader, writer, export and start-up clean-up of the external aircraft library on real
 * files in a temporary folder, then compares bytes, records and message boxes. A typical test
 * writes a library text, makes a state with some built-in slots, reads, and checks the outcome,
 * the new slots and the file afterwards. A complete read also rewrites the file, so a test that
 * needs the original text again must save it or write it anew. The state and the scripted dialogs
 * gather results from call to call, which is why loops create new ones for each case.
 */
#include "logic/main/LibraryFiles.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/FileSizeLimit.h"
#include "support/MultiByteDecimalPoint.h"
#include "support/ScriptedDialogs.h"

namespace dunaro {
namespace {

namespace fs = std::filesystem;

// A fresh folder that plays the application folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string of its own and the name of the new folder is read back from it.
        std::string pattern = (fs::temp_directory_path() / "dunaro-extfile-XXXXXX").string();
        // Without the exception, path_ would name a folder that was not created and later steps
        // would fail in less obvious ways.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() {
        // The error_code overloads report failures here instead of throwing; an exception that
        // left a destructor would end the whole test run.
        std::error_code ignored;
        // Entries cannot be removed from a folder that its owner may not write, so the owner's
        // rights come back first in case a test ended while the folder was read-only.
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
    }
    // Ends with a slash because the expected paths are formed by putting the file name straight
    // after it, as in AppFolder + "DUNAROaircraft.Ext".
    std::string appFolder() const { return path_.string() + "/"; }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Reads the bytes unchanged, so CR LF and LF stay distinct. A file that cannot be opened gives an
// empty string, the same as an empty file, so a test that must tell the two apart has to check
// that the file exists.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Replaces the whole content and writes line ends exactly as given. The stream closes on return,
// so the bytes are in the file before the code under test opens it. Writing through a link changes
// the file it points to.
void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// A directory iterator gives names in no fixed order, so they are sorted to be comparable with a
// literal list. The order is by byte, which puts "DUNAROaircraft.Ext" before "real". Subfolders
// are listed but not entered.
std::vector<std::string> folderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A library of `internal` built-in stand-ins followed by the (empty) "External Library" group,
// laid out as the start-up builds it.
ProgramState makeState(const TempFolder& folder, int internal) {
    ProgramState s;
    s.AppFolder = folder.appFolder();
    s.LibFileBase = "DUNAROaircraft";
    // Library slots count from 1, so with two built-in aircraft they take slots 1 and 2 and the
    // count is also the index of the last one.
    for (int i = 1; i <= internal; ++i) s.library[i].ACName = "Internal " + std::to_string(i);
    s.library.LibCount = internal;
    s.library.LibGroupCount = 2;
    s.library.LibGroupName[1] = "Generic";
    s.library.LibGroupFirst[1] = 1;
    s.library.LibGroupName[2] = "External Library";
    // The external group begins one past the last built-in slot. With two built-in aircraft it
    // starts at 3 while LibCount is 2, and this is what makes the group empty until a record is
    // added or read.
    s.library.LibGroupFirst[2] = internal + 1;
    s.library.LibExternalGroup = 2;
    return s;
}

// Raises the count first and then uses it as the index, so after two built-in aircraft the first
// added record goes to slot 3. The slot is reset to defaults, so a test sets just the fields it
// cares about. The returned reference points into s and is valid only as long as s is; the caller
// must leave room in the library.
AircraftRecord& addExternal(ProgramState& s, const std::string& name) {
    AircraftRecord& r = s.library[++s.library.LibCount];
    r = AircraftRecord{};
    r.ACName = name;
    return r;
}

// Fills the tire arrays from index 1, raising NTires before each use, so at the end it is both the
// count and the last index. Entries beyond the new count are not cleared.
void setTires(AircraftRecord& r, std::initializer_list<std::pair<float, float>> tires) {
    r.NTires = 0;
    for (auto [tx, ty] : tires) {
        ++r.NTires;
        r.TX[static_cast<size_t>(r.NTires)] = tx;
        r.TY[static_cast<size_t>(r.NTires)] = ty;
    }
}


// The information text that a file gets unless it brought its own, ending with the marker.
const std::string kStandardHead =
    "DUNAROFormat1\r\n"
    "This line, and all lines up to, but not including, the Start Data marker\r\n"
    "are for information and are not required. All other lines must be provided\r\n"
    "in the given format, including the first line above this message and the\r\n"
    "line with \"Start Data\" on it, or the file will not be read correctly.\r\n"
    "The routine which reads the file has very little error checking.\r\n"
    "\r\n"
    "Y coordinate is longitudinal and X is transverse.\r\n"
    "\r\n"
    "The fields below are required for each aircraft.\r\n"
    "All fields must contain valid data except where noted.\r\n"
    "\r\n"
    "Aircraft Name\r\n"
    "Gross Weight of Aircraft, lbs\r\n"
    "Number of main gears\r\n"
    "Percent of Gross Weight on all of the main gears\r\n"
    "Number of tires on the evaluation gear (shown in the display), NTires\r\n"
    "  TX TY (for NTires), two numbers in inches\r\n"
    "Tire pressure, psi (used in ACN calculations)\r\n"
    "Tire contact area, in^2 (used in thickness calculations)\r\n"
    "For the X direction: (grid origin) (maximum grid dimension) (number of grid points), three numbers in inches\r\n"
    "For the Y direction: (grid origin) (maximum grid dimension) (number of grid points), three numbers in inches\r\n"
    "Data from the last two lines is only used when (number of grid points) is greater than zero.\r\n"
    "When this is true, the field values define the grid. Otherwise, a default grid is computed.\r\n"
    "The grid is used for flexible pavements only.\r\n"
    "\r\n"
    "\r\n"
    "Start Data\r\n";

// One plain section of the current format: a dual gear of 100,000 lbs at 150 psi.
std::string section(const std::string& name, const std::string& lineEnd = "\r\n") {
    // In order: gross weight, main gears, the two percentages, tire count, two tire positions,
    // pressure, contact area, X grid and Y grid. The area equals the load per tire over the
    // pressure, 100000 x 0.95 / 2 / 2 / 150 = 158.333, so the reader has no reason to replace it.
    // The zero grid counts ask for the default grid.
    const char* lines[] = {"100000", "2", "95 95", "2", "-10 0", "10 0", "150", "158.333", "0 0 0", "0 0 0"};
    std::string text = name + lineEnd;
    for (const char* l : lines) text += std::string(l) + lineEnd;
    return text;
}

// Each test gets its own fixture object, and with it an empty folder and a dialog script without
// boxes. Within one test the boxes of all calls add up in dialogs, so a count of boxes covers
// everything since the test began, unless the test uses a script of its own.
struct LibraryFileTest : ::testing::Test {
    TempFolder folder;
    testing::ScriptedDialogs dialogs;
    fs::path libPath() const { return folder.path() / "DUNAROaircraft.Ext"; }

    // Reads the library file of s after its records, as the start-up does.
    LibraryReadOutcome read(ProgramState& s) { return ReadExternalLibrary(s, dialogs, s.library.LibCount); }
};

// ---- Writing ------------------------------------------------------------------------------

TEST_F(LibraryFileTest, WrittenFileByteForByte) {
    ProgramState s = makeState(folder, 2);
    AircraftRecord& a = addExternal(s, "Test Dual");
    // The fraction is there to be rounded away: the weight is written as a whole number, 150000.
    // The second aircraft goes the other way, from 1234567.6 to 1234568.
    a.GrossWeight = 150000.4f;
    a.NMainGears = 2;
    // Index 0 is a filler. The file line holds elements 1 and 2, here 95.000 and 94.500, which
    // differ so that a swap would show.
    a.PctGWMainGears = {0, 95, 94.5f};
    setTires(a, {{-13.5f, 0}, {13.5f, 0}});
    a.TirePressure = 180.25f;
    a.ContactArea = 197.5;
    a.GridXMax = 123456789;  // wider than its field: still one space before it
    AircraftRecord& b = addExternal(s, "Grid Aircraft");
    b.GrossWeight = 1234567.6f;
    b.NMainGears = 2;
    b.PctGWMainGears = {0, 47.5f, 47.5f};
    setTires(b, {{-22, 0}, {22, 0}, {-22, 58}, {22, 58}});
    b.TirePressure = 200;
    b.ContactArea = 260.359;
    b.GridXOrigin = -10, b.GridXMax = 100, b.GridNX = 11;
    b.GridYOrigin = -5.5, b.GridYMax = 50.25, b.GridNY = 7;

    ASSERT_TRUE(WriteExternalLibrary(s, dialogs));
    EXPECT_TRUE(dialogs.boxes.empty());
    // Numbers are right-aligned in fields 12 characters wide: whole numbers for weight, gears,
    // tires and grid points, three decimals for the rest. 123456789.000 has 13 characters, so it
    // overflows its field and is set off by a single blank; without that blank it would run into
    // the 0.000 before it and could not be read back.
    EXPECT_EQ(readFile(libPath()), kStandardHead +
                                       "Test Dual\r\n"
                                       "      150000\r\n"
                                       "           2\r\n"
                                       "      95.000      94.500\r\n"
                                       "           2\r\n"
                                       "     -13.500       0.000\r\n"
                                       "      13.500       0.000\r\n"
                                       "     180.250\r\n"
                                       "     197.500\r\n"
                                       "       0.000 123456789.000           0\r\n"
                                       "       0.000       0.000           0\r\n"
                                       "Grid Aircraft\r\n"
                                       "     1234568\r\n"
                                       "           2\r\n"
                                       "      47.500      47.500\r\n"
                                       "           4\r\n"
                                       "     -22.000       0.000\r\n"
                                       "      22.000       0.000\r\n"
                                       "     -22.000      58.000\r\n"
                                       "      22.000      58.000\r\n"
                                       "     200.000\r\n"
                                       "     260.359\r\n"
                                       "     -10.000     100.000          11\r\n"
                                       "      -5.500      50.250           7\r\n");
    // The new content is prepared under a temporary name containing ".new-", so a successful write
    // must leave nothing but the library itself in the folder.
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"DUNAROaircraft.Ext"});
}

TEST_F(LibraryFileTest, WriteThenReadGivesTheRecordsRounded) {
    ProgramState s = makeState(folder, 3);
    AircraftRecord& a = addExternal(s, "  Round Trip 1 ");  // the name is the whole line, blanks too
    a.GrossWeight = 150000.6f;
    a.NMainGears = 2.4f;
    // Three decimals turn 95.12345 into 95.123, while 94.9996 carries over into the whole part and
    // becomes 95.000.
    a.PctGWMainGears = {0, 95.12345f, 94.9996f};
    setTires(a, {{-13.4567f, 0.0004f}, {13.4567f, -2.0006f}});
    a.TirePressure = 180.1234f;
    a.ContactArea = 197.98765;
    // The 10.5 grid points must come back as 11, so halves are rounded away from zero; the usual
    // printf rounding to the even neighbour would give 10. The origin -1.23456 becomes -1.235 and
    // 99.9999 becomes 100.
    a.GridXOrigin = -1.23456, a.GridXMax = 99.9999, a.GridNX = 10.5;
    a.GridYOrigin = 2, a.GridYMax = 3, a.GridNY = 4;
    // Neither this value nor the coverages below have a line in the file. After reading, Alpha is
    // back at 0 and Coverages is 10000, not the 2000 set here.
    a.Alpha = 0.5;
    a.Coverages = 2000;
    AircraftRecord& b = addExternal(s, "Round Trip 2");
    b.GrossWeight = 1000;
    b.NMainGears = 1;
    b.PctGWMainGears = {0, 100, 100};
    setTires(b, {{0, 0}});
    b.TirePressure = 100;
    b.ContactArea = 10;
    ASSERT_TRUE(WriteExternalLibrary(s, dialogs));
    // Kept now because the read that follows rewrites the same file, and the two versions are
    // compared at the end.
    const std::string written = readFile(libPath());

    // A second state with the same three built-in aircraft, so that the two external records land
    // in slots 4 and 5 as they did when written, and nothing can be carried over from the first
    // state.
    ProgramState t = makeState(folder, 3);
    EXPECT_EQ(read(t), LibraryReadOutcome::Complete);
    EXPECT_TRUE(dialogs.boxes.empty());
    ASSERT_EQ(t.library.LibCount, 5);
    const AircraftRecord& r = t.library[4];
    EXPECT_EQ(r.ACName, "  Round Trip 1 ");
    EXPECT_EQ(r.GrossWeight, 150001.0f);  // a whole number for the weight
    EXPECT_EQ(r.NMainGears, 2.4f) << "a hand-made fractional count of main gears is kept";
    EXPECT_EQ(r.PctGWMainGears[1], 95.123f);  // three decimals for the others
    EXPECT_EQ(r.PctGWMainGears[2], 95.0f);
    EXPECT_EQ(r.NTires, 2);
    EXPECT_EQ(r.TX[1], -13.457f);
    EXPECT_EQ(r.TY[1], 0.0f);
    EXPECT_EQ(r.TX[2], 13.457f);
    EXPECT_EQ(r.TY[2], -2.001f);
    EXPECT_EQ(r.TirePressure, 180.123f);
    EXPECT_DOUBLE_EQ(r.ContactArea, 197.988);
    EXPECT_DOUBLE_EQ(r.GridXOrigin, -1.235);
    EXPECT_DOUBLE_EQ(r.GridXMax, 100.0);
    EXPECT_DOUBLE_EQ(r.GridNX, 11);
    EXPECT_DOUBLE_EQ(r.GridYOrigin, 2);
    EXPECT_DOUBLE_EQ(r.GridYMax, 3);
    EXPECT_DOUBLE_EQ(r.GridNY, 4);
    EXPECT_EQ(r.Alpha, 0);
    EXPECT_EQ(r.Coverages, 10000);
    EXPECT_EQ(t.library[5].ACName, "Round Trip 2");
    EXPECT_EQ(t.library[5].Coverages, 10000);
    // The state remembers the tag found in the file, here the current one because the writer put
    // it there.
    EXPECT_EQ(t.LibFormatTag, "DUNAROFormat1");
    // The rewrite after the read gives the same file again.
    EXPECT_EQ(readFile(libPath()), written);
}

TEST_F(LibraryFileTest, StartUpRewriteIsTheSameInEveryLocale) {
    // The values 95.125, 94.5, -13.5, 0.25 and 180.75 have fractions, so both the parsing and the
    // printing of the decimal point are put to use.
    const std::string text = kStandardHead + section("Twin 200000") + "Heavy\r\n200000\r\n2\r\n95.125 94.5\r\n1\r\n"
                                                                     "-13.5 0.25\r\n180.75\r\n197.5\r\n0 0 0\r\n0 0 0\r\n";
    writeFile(libPath(), text);
    // This pass runs before the other locale is set up and supplies the reference text for the
    // comparison at the end.
    ProgramState plain = makeState(folder, 2);
    ASSERT_EQ(read(plain), LibraryReadOutcome::Complete);
    const std::string inTheCLocale = readFile(libPath());
    // The weight fills a 12-character field, so six blanks precede it. The name "Twin 200000" has
    // just one blank before the same digits and cannot satisfy the search.
    EXPECT_NE(inTheCLocale.find("      200000\r\n"), std::string::npos);

    testing::MultiByteDecimalPoint locale;
    if (!locale.active()) GTEST_SKIP() << "no locale with a multi-byte decimal point can be made here";
    // The first read has rewritten the file, so the original text is put back to give both passes
    // the same input.
    writeFile(libPath(), text);
    ProgramState s = makeState(folder, 2);
    ASSERT_EQ(read(s), LibraryReadOutcome::Complete);
    EXPECT_EQ(s.library[4].GrossWeight, 200000.0f);
    EXPECT_EQ(readFile(libPath()), inTheCLocale);
    // The export prints numbers with its own layout, so it is checked separately for the locale's
    // decimal point.
    ASSERT_TRUE(WriteLibraryExport(s, dialogs));
    EXPECT_EQ(readFile(folder.path() / "DUNARO Aircraft Data.txt").find(testing::MultiByteDecimalPoint::kPoint),
              std::string::npos);
}

TEST_F(LibraryFileTest, ExternalRecordsKeepNothingOfAnOldSlot) {
    // Slots after the built-in aircraft may hold belly gears of the built-in library.
    ProgramState s = makeState(folder, 1);
    // Slot 2 is the first one after the single built-in aircraft, exactly where the read will put
    // "Single". The values set here have no counterpart in the file, and TX[2] lies beyond the one
    // tire it gives, so they vanish only if the whole record is reset before its fields are
    // filled.
    s.library[2].GearIDLetter = "HB";
    s.library[2].TT = 38;
    s.library[2].EvalGearFraction[1] = 0.15f;
    s.library[2].TX[2] = 19;
    writeFile(libPath(), kStandardHead + "Single\r\n1000\r\n1\r\n100 100\r\n1\r\n0 0\r\n100\r\n10\r\n0 0 0\r\n0 0 0\r\n");
    ASSERT_EQ(read(s), LibraryReadOutcome::Complete);
    const AircraftRecord& r = s.library[2];
    EXPECT_EQ(r.ACName, "Single");
    EXPECT_EQ(r.GearIDLetter, "");
    EXPECT_EQ(r.TT, 0);
    EXPECT_EQ(r.EvalGearFraction[1], 0);
    EXPECT_EQ(r.TX[2], 0);
}

// ---- Reading the formats ------------------------------------------------------------------

TEST_F(LibraryFileTest, OlderFormatIsReadTyFirstAndRewritten) {
    // In this format there is no Start Data marker, a line of units stands before each aircraft,
    // and a tire line gives TY before TX. The line "5 10" must therefore become TX 10 and TY 5,
    // and the rewrite in the current format turns it round to 10.000 5.000.
    writeFile(libPath(),
              "Format1\r\n"
              "English Units\r\n"
              "Old Twin\r\n"
              "100000\r\n2\r\n95 94\r\n2\r\n"
              "0 -10\r\n"
              "5 10\r\n"
              "150\r\n158.333\r\n0 0 0\r\n0 0 0\r\n"
              "Metric Units\r\n"
              "Old Single\r\n"
              "50000\r\n1\r\n100 100\r\n1\r\n7 3\r\n200\r\n250\r\n0 0 0\r\n0 0 0\r\n");
    ProgramState s = makeState(folder, 2);
    ASSERT_EQ(read(s), LibraryReadOutcome::Complete);
    ASSERT_EQ(s.library.LibCount, 4);
    const AircraftRecord& r = s.library[3];
    EXPECT_EQ(r.ACName, "Old Twin");
    EXPECT_EQ(r.TX[1], -10.0f);
    EXPECT_EQ(r.TY[1], 0.0f);
    EXPECT_EQ(r.TX[2], 10.0f);
    EXPECT_EQ(r.TY[2], 5.0f);
    // The "Metric Units" line does not lead to a conversion: weight 50000, pressure 200 and area
    // 250 appear unchanged in the rewritten file, and the tire position is merely swapped.
    EXPECT_EQ(s.library[4].ACName, "Old Single");
    EXPECT_EQ(s.library[4].TX[1], 3.0f);
    EXPECT_EQ(s.library[4].TY[1], 7.0f);
    // The tag in the state is the one that was read, although the file on disk now carries the
    // current one. As the older format has no information text, the header text stays empty and
    // the rewrite supplies the standard one.
    EXPECT_EQ(s.LibFormatTag, "Format1");
    EXPECT_EQ(s.LibHeaderText, "");
    EXPECT_EQ(readFile(libPath()), kStandardHead +
                                       "Old Twin\r\n"
                                       "      100000\r\n"
                                       "           2\r\n"
                                       "      95.000      94.000\r\n"
                                       "           2\r\n"
                                       "     -10.000       0.000\r\n"
                                       "      10.000       5.000\r\n"
                                       "     150.000\r\n"
                                       "     158.333\r\n"
                                       "       0.000       0.000           0\r\n"
                                       "       0.000       0.000           0\r\n"
                                       "Old Single\r\n"
                                       "       50000\r\n"
                                       "           1\r\n"
                                       "     100.000     100.000\r\n"
                                       "           1\r\n"
                                       "       3.000       7.000\r\n"
                                       "     200.000\r\n"
                                       "     250.000\r\n"
                                       "       0.000       0.000           0\r\n"
                                       "       0.000       0.000           0\r\n");
}

TEST_F(LibraryFileTest, OwnInformationTextIsKept) {
    // The blank line and the indented line test that the text is kept as it is, without trimming
    // or joining lines.
    const std::string head = "DUNAROFormat1\r\nOur fleet, revised by the airport office.\r\n\r\n  indented note\r\nStart Data\r\n";
    writeFile(libPath(), head + section("Fleet Twin"));
    ProgramState s = makeState(folder, 2);
    ASSERT_EQ(read(s), LibraryReadOutcome::Complete);
    // The kept text runs from the line after the tag up to the marker and contains neither of the
    // two, since the writer adds both itself.
    EXPECT_EQ(s.LibHeaderText, "Our fleet, revised by the airport office.\r\n\r\n  indented note\r\n");
    const std::string rewritten = readFile(libPath());
    EXPECT_EQ(rewritten.substr(0, head.size()), head);
    // The 12 characters are the ten of "Fleet Twin" and its CR LF; the first aircraft must follow
    // the marker directly.
    EXPECT_EQ(rewritten.substr(head.size(), 12), "Fleet Twin\r\n");
}

TEST_F(LibraryFileTest, NumbersAreReadFieldByFieldWhateverTheLayout) {
    struct Layout {
        const char* what;
        std::string text;
    };
    // These texts hold the same values in different shapes. Blanks, tabs, commas and line ends
    // separate fields, and a comma followed by a tab counts as one separator, or the 94 after
    // "95," would be taken for a later field. The one-line text also ends without a line end, so
    // the last number has to be accepted at the end of the file. Tag and marker are recognised
    // despite trailing blanks.
    const Layout layouts[] = {
        {"CR LF", "DUNAROFormat1\r\nStart Data\r\nLayout\r\n100000\r\n2\r\n95 94\r\n2\r\n-10 0\r\n10 5\r\n150\r\n158.25\r\n1 2 3\r\n4 5 6\r\n"},
        {"LF only", "DUNAROFormat1\nStart Data\nLayout\n100000\n2\n95 94\n2\n-10 0\n10 5\n150\n158.25\n1 2 3\n4 5 6\n"},
        {"one line, commas and tabs",
         "DUNAROFormat1\r\nStart Data\r\nLayout\r\n100000,2,95,\t94 2 -10\t0, 10 5 150 158.25 1,2,3 4 5 6"},
        {"one number a line, blank lines between",
         "DUNAROFormat1\r\nStart Data\r\nLayout\r\n100000\r\n\r\n2\r\n95\r\n94\r\n2\r\n-10\r\n0\r\n10\r\n5\r\n150\r\n"
         "158.25\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n"},
        {"byte-order mark, signs, exponent, trailing blanks",
         "\xEF\xBB\xBF" "DUNAROFormat1 \r\nStart Data  \r\nLayout\r\n1e5   \r\n+2\r\n95.0 94.00\r\n2\r\n-1E1 0\r\n10 5\r\n150\r\n"
         "158.25\r\n1 2 3\r\n4 5 6\r\n"},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.what);
        writeFile(libPath(), l.text);
        ProgramState s = makeState(folder, 1);
        // A new script for each layout, so that a box shown for one does not count against the
        // next.
        testing::ScriptedDialogs d;
        ASSERT_EQ(ReadExternalLibrary(s, d, s.library.LibCount), LibraryReadOutcome::Complete);
        EXPECT_TRUE(d.boxes.empty());
        ASSERT_EQ(s.library.LibCount, 2);
        const AircraftRecord& r = s.library[2];
        EXPECT_EQ(r.ACName, "Layout");
        EXPECT_EQ(r.GrossWeight, 100000.0f);
        EXPECT_EQ(r.NMainGears, 2.0f);
        EXPECT_EQ(r.PctGWMainGears[1], 95.0f);
        EXPECT_EQ(r.PctGWMainGears[2], 94.0f);
        EXPECT_EQ(r.NTires, 2);
        EXPECT_EQ(r.TX[1], -10.0f);
        // The values of neighbouring fields mostly differ, so a reader that slipped by one field
        // would be caught here or at the grid values 1 to 6.
        EXPECT_EQ(r.TY[2], 5.0f);
        EXPECT_EQ(r.TirePressure, 150.0f);
        // 158.25 is close to the computed 158.333 but far above a tenth of it, so it must be kept
        // as read.
        EXPECT_EQ(r.ContactArea, 158.25);
        EXPECT_EQ(r.GridXOrigin, 1);
        EXPECT_EQ(r.GridNX, 3);
        EXPECT_EQ(r.GridYOrigin, 4);
        EXPECT_EQ(r.GridNY, 6);
        EXPECT_EQ(s.LibFormatTag, "DUNAROFormat1");
    }
}

TEST_F(LibraryFileTest, SmallContactAreaIsReplacedByTheLoadPerTire) {
    // ACN load per tire over pressure: 100,000 x 95 / 100 / 2 gears / 2 tires / 150 psi = 158.333 in^2.
    const double a = 100000.0 * 95 / 100 / 2 / 2 / 150;
    struct Case {
        const char* areaInFile;
        double expected;
    };
    // A tenth of 158.333 is 15.8333, so 15.8 and 15.9 lie just below and just above the limit.
    const Case cases[] = {
        {"0", a},         // no area given
        {"15.8", a},      // less than a tenth of it
        {"15.9", 15.9},   // a tenth or more: kept
        {"300", 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.areaInFile);
        // The percentages differ on purpose. The first one, 95, leads to 158.333; the second, 50,
        // would give 83.333 and so reveal a calculation that used the wrong element.
        writeFile(libPath(), std::string("DUNAROFormat1\r\nStart Data\r\nArea\r\n100000\r\n2\r\n95 50\r\n2\r\n-10 0\r\n10 0\r\n150\r\n") +
                                 c.areaInFile + "\r\n0 0 0\r\n0 0 0\r\n");
        ProgramState s = makeState(folder, 1);
        ASSERT_EQ(read(s), LibraryReadOutcome::Complete);
        EXPECT_NEAR(s.library[2].ContactArea, c.expected, 1e-9);
    }
    // Without tires (or gears, or pressure) there is no load per tire: the area read stays.
    writeFile(libPath(), "DUNAROFormat1\r\nStart Data\r\nNo Tires\r\n100000\r\n2\r\n95 95\r\n0\r\n150\r\n0\r\n0 0 0\r\n0 0 0\r\n");
    ProgramState s = makeState(folder, 1);
    ASSERT_EQ(read(s), LibraryReadOutcome::Complete);
    EXPECT_EQ(s.library[2].NTires, 0);
    EXPECT_EQ(s.library[2].ContactArea, 0);
    EXPECT_TRUE(dialogs.boxes.empty());
}

// ---- Limits and faults of the file -----------------------------------------------------------

std::string fileOfSections(int n) {
    // The marker follows the tag directly, so the information text is empty. With n = 0 the result
    // is this head alone, to which a test can add sections of its own. Names count from 1, which
    // ties "Aircraft k" to the k-th slot after the built-in ones.
    std::string text = "DUNAROFormat1\r\nStart Data\r\n";
    for (int i = 1; i <= n; ++i) text += section("Aircraft " + std::to_string(i));
    return text;
}

const char* const kTooManySectionsText =
    "The maximum number of aircraft allowed is 512.\r\nThe external library file exceeds this value.\r\n"
    "No more aircraft will be loaded.";

TEST_F(LibraryFileTest, LibraryFullStopsLoadingAndKeepsTheFile) {
    // With 400 sections, 23 aircraft find no room. With 377 all are loaded, but slot 512 is then
    // taken and the read still ends as too many, so the file is not rewritten in that case either.
    for (int sections : {400, 377}) {  // 512 - 135 = 377 fit; a file of exactly 377 is also reported
        SCOPED_TRACE(sections);
        const std::string text = fileOfSections(sections);
        writeFile(libPath(), text);
        // Made anew for each file, because records are added after LibCount and a library that was
        // already full could not take more.
        ProgramState s = makeState(folder, 135);
        testing::ScriptedDialogs d;
        EXPECT_EQ(ReadExternalLibrary(s, d, s.library.LibCount), LibraryReadOutcome::TooManySections);
        EXPECT_EQ(s.library.LibCount, 512);
        EXPECT_EQ(s.library[136].ACName, "Aircraft 1");
        EXPECT_EQ(s.library[512].ACName, "Aircraft 377");
        ASSERT_EQ(d.boxes.size(), 1u);
        EXPECT_EQ(d.boxes[0].title, "Too Many Sections");
        EXPECT_EQ(d.boxes[0].text, kTooManySectionsText);
        // Rewriting from the library would drop the sections that did not fit, so the file must
        // stay byte for byte the same.
        EXPECT_EQ(readFile(libPath()), text);
    }
    // One fewer fits, and the file is rewritten.
    writeFile(libPath(), fileOfSections(376));
    ProgramState s = makeState(folder, 135);
    EXPECT_EQ(read(s), LibraryReadOutcome::Complete);
    EXPECT_EQ(s.library.LibCount, 511);
    EXPECT_TRUE(dialogs.boxes.empty());
    // The padded weight proves the rewrite, since the input had a bare 100000. It also shows that
    // a file of the current format with an empty information text does not get the standard one.
    const std::string rewrittenStart = "DUNAROFormat1\r\nStart Data\r\nAircraft 1\r\n      100000\r\n";
    EXPECT_EQ(readFile(libPath()).substr(0, rewrittenStart.size()), rewrittenStart);
}

TEST_F(LibraryFileTest, CutShortSectionIsDroppedAndTheFileKept) {
    // The last aircraft announces two tires but the text ends after the first, so its record is
    // incomplete.
    const std::string text = fileOfSections(2) + "Half Aircraft\r\n100000\r\n2\r\n95 95\r\n2\r\n-10 0\r\n";
    writeFile(libPath(), text);
    ProgramState s = makeState(folder, 2);
    EXPECT_EQ(read(s), LibraryReadOutcome::CutShort);
    EXPECT_EQ(s.library.LibCount, 4);
    EXPECT_EQ(s.library[4].ACName, "Aircraft 2");
    // No box appears at this point; the user is told when a change is about to be written, as the
    // test of files read in part shows.
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(readFile(libPath()), text);
}

TEST_F(LibraryFileTest, TrailingEmptyLinesAddNoAircraft) {
    // If blank lines counted as a name, the text would seem to hold one more aircraft without
    // data, and the read would end as cut short instead of complete.
    for (const char* tail : {"\r\n", "\r\n\r\n   \r\n\t\r\n", "\n\n"}) {
        writeFile(libPath(), fileOfSections(2) + tail);
        ProgramState s = makeState(folder, 2);
        testing::ScriptedDialogs d;
        EXPECT_EQ(ReadExternalLibrary(s, d, s.library.LibCount), LibraryReadOutcome::Complete);
        EXPECT_EQ(s.library.LibCount, 4);
        EXPECT_TRUE(d.boxes.empty());
    }
}

TEST_F(LibraryFileTest, SectionWithMoreTiresThanARecordHoldsIsRefused) {
    // One tire more than the 24 a record can hold. The section is otherwise complete, so the count
    // alone is the cause of the refusal.
    std::string big = "Many Tires\r\n100000\r\n2\r\n95 95\r\n25\r\n";
    for (int k = 0; k < 25; ++k) big += "0 0\r\n";
    big += "150\r\n100\r\n0 0 0\r\n0 0 0\r\n";
    // A good section follows the refused one. LibCount must stay at 4, two built-in and two read,
    // because reading stops there and does not skip ahead to "After".
    const std::string text = fileOfSections(2) + big + section("After");
    writeFile(libPath(), text);
    ProgramState s = makeState(folder, 2);
    EXPECT_EQ(read(s), LibraryReadOutcome::BadTireCount);
    EXPECT_EQ(s.library.LibCount, 4);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].title, "Too Many Tires");
    EXPECT_NE(dialogs.boxes[0].text.find("Many Tires"), std::string::npos);
    EXPECT_NE(dialogs.boxes[0].text.find("25 tires"), std::string::npos);
    EXPECT_EQ(readFile(libPath()), text);

    // 24 tires fit.
    std::string full = "Full Gear\r\n100000\r\n2\r\n95 95\r\n24\r\n";
    // Each tire has its own TX, from 1 to 24, so finding 24 at index 24 shows that the last
    // position was stored in the last place.
    for (int k = 1; k <= 24; ++k) full += std::to_string(k) + " 0\r\n";
    full += "150\r\n100\r\n0 0 0\r\n0 0 0\r\n";
    writeFile(libPath(), fileOfSections(0) + full);
    ProgramState t = makeState(folder, 2);
    EXPECT_EQ(read(t), LibraryReadOutcome::Complete);
    EXPECT_EQ(t.library[3].NTires, 24);
    EXPECT_EQ(t.library[3].TX[24], 24.0f);
}

TEST_F(LibraryFileTest, FieldThatIsNotANumberStopsReading) {
    struct Case {
        const char* grossWeight;
        int number;
    };
    // Text that is not a number is reported as 13 and a number out of range as 6. The comma splits
    // "100,5e" into 100 and 5e, so there it is the second part that fails. 1e999 is beyond even
    // double precision.
    const Case cases[] = {{"heavy", 13}, {"100,5e", 13}, {"1e999", 6}, {"1e300", 6}};  // 1e300 does not fit a single
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grossWeight);
        const std::string text = fileOfSections(1) + "Bad Aircraft\r\n" + c.grossWeight + "\r\n2\r\n95 95\r\n1\r\n0 0\r\n150\r\n100\r\n0 0 0\r\n0 0 0\r\n";
        writeFile(libPath(), text);
        ProgramState s = makeState(folder, 2);
        testing::ScriptedDialogs d;
        EXPECT_EQ(ReadExternalLibrary(s, d, s.library.LibCount), LibraryReadOutcome::ReadError);
        EXPECT_EQ(s.library.LibCount, 3);  // the aircraft before stays, the bad one is dropped
        ASSERT_EQ(d.boxes.size(), 1u);
        EXPECT_EQ(d.boxes[0].title, "File Error");
        const std::string path = libPath().string();
        EXPECT_EQ(d.boxes[0].text,
                  "Error # " + std::to_string(c.number) + " occurred reading\r\nfile " + path +
                      ".\r\n\r\nIt may have been caused by a corrupted file or by\r\na file with incorrect format. "
                      "Please check the file.\r\n\r\nIf the error occurred during startup, try loading\r\n"
                      "another file or create a new file from scratch.");
        // The refused aircraft is not in the library, so a rewrite would delete it from the file
        // and the user could no longer correct it there.
        EXPECT_EQ(readFile(libPath()), text);
    }
}

TEST_F(LibraryFileTest, UnreadableFileIsReported) {
    fs::create_directory(libPath());  // a folder where the file should be
    ProgramState s = makeState(folder, 2);
    EXPECT_EQ(read(s), LibraryReadOutcome::ReadError);
    EXPECT_EQ(s.library.LibCount, 2);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].title, "File Error");
    EXPECT_EQ(dialogs.boxes[0].text, "Can't open " + libPath().string() + " for that type of access.");
}

// A file that gives no aircraft is told in its box and left as it is. A pipe or a device could
// block the start for ever or never end, and a file far larger than any library is no library:
// none of them is read.
TEST_F(LibraryFileTest, AFileThatGivesNoAircraftIsToldAndLeftAlone) {
    const std::string path = libPath().string();
    const std::string emptyText = "File " + path + " is empty or does not exist.\r\n\r\nNo action will be taken now.";
    // Builds a step that writes the given text when it is run. The text is captured by value
    // because the parameter is gone by then; the folder is reached by reference, so the step must
    // not outlive the test.
    const auto file = [&](const std::string& text) { return [&, text] { writeFile(libPath(), text); }; };
    struct Case {
        const char* what;
        std::function<void()> make;
        LibraryReadOutcome outcome;
        std::string title;
        std::string message;  // empty: not compared
    };
    // The null device ends at once and so counts as an empty file, while a pipe and an endless
    // device are refused by their kind. The pipe has no writer, so simply opening it for reading
    // would block the test.
    const Case cases[] = {
        {"missing", [] {}, LibraryReadOutcome::NoFile, "No External Aircraft Library File",
         "An external aircraft library file named DUNAROaircraft.Ext\r\ndoes not exist in " + folder.appFolder() + "."},
        {"empty", file(""), LibraryReadOutcome::EmptyFile, "Empty External Aircraft Library File", emptyText},
        // An empty file saved by an editor as "UTF-8 with BOM".
        {"only a byte-order mark", file("\xEF\xBB\xBF"), LibraryReadOutcome::EmptyFile,
         "Empty External Aircraft Library File", emptyText},
        {"the null device", [&] { fs::create_symlink("/dev/null", libPath()); }, LibraryReadOutcome::EmptyFile,
         "Empty External Aircraft Library File", ""},
        {"no marker", file("DUNAROFormat1\r\nnotes\r\n" + section("Lost")), LibraryReadOutcome::NoStartMarker,
         "No Start Data Marker",
         "The Start Data marker does not exist in " + path + ".\r\n\r\nAircraft data cannot be read."},
        {"a pipe without a writer", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, LibraryReadOutcome::ReadError,
         "Not a Library File",
         "File " + path + " is not a regular file\r\n(it is a device, a pipe or a socket).\r\n\r\n"
                          "No aircraft will be loaded from it."},
        {"a device without end", [&] { fs::create_symlink("/dev/zero", libPath()); }, LibraryReadOutcome::ReadError,
         "Not a Library File", ""},
        {"a file far larger than a library",
         [&] {
             writeFile(libPath(), fileOfSections(1));
             // One byte over 16 x 1024 x 1024, and the file still begins with a valid section, so
             // it is the size that causes the refusal and not the content.
             fs::resize_file(libPath(), 16 * 1024 * 1024 + 1);  // sparse: takes no room on the disk
         },
         LibraryReadOutcome::ReadError, "Library File Too Large",
         "File " + path + " is larger than 16 MB.\r\nA library of 512 aircraft is far smaller,\r\n"
                          "so this is not a library file.\r\n\r\nNo aircraft will be loaded from it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the case before left. For a link this deletes the link and not the device
        // behind it, and a missing path is not an error.
        fs::remove(libPath());
        c.make();
        // symlink_status looks at the entry itself and does not follow links. Links to devices are
        // therefore not taken for regular files, and readFile is not let loose on a pipe that
        // would block or a device that does not end.
        const fs::file_type type = fs::symlink_status(libPath()).type();
        const std::string text = type == fs::file_type::regular ? readFile(libPath()) : "";
        ProgramState s = makeState(folder, 2);
        testing::ScriptedDialogs d;
        EXPECT_EQ(ReadExternalLibrary(s, d, s.library.LibCount), c.outcome);
        EXPECT_EQ(s.library.LibCount, 2);
        ASSERT_EQ(d.boxes.size(), 1u);
        EXPECT_EQ(d.boxes[0].title, c.title);
        if (!c.message.empty()) {
            EXPECT_EQ(d.boxes[0].text, c.message);
        }
        EXPECT_EQ(d.boxes[0].buttons, Buttons::Ok);
        // The entry must still be of the same kind: a link is not replaced by a file, and a
        // missing library is not created.
        EXPECT_EQ(fs::symlink_status(libPath()).type(), type);
        if (type == fs::file_type::regular) {
            EXPECT_EQ(readFile(libPath()), text);
        }
    }
}

// A library read only in part would lose the aircraft that were not read if the file were
// rewritten: the file is left alone, the box names the file and why, and offers another file.
TEST_F(LibraryFileTest, AFileReadInPartIsNeverRewritten) {
    const std::string path = libPath().string();
    std::string manyTires = "Many\r\n100000\r\n2\r\n95 95\r\n25\r\n";
    for (int k = 0; k < 25; ++k) manyTires += "0 0\r\n";
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string unread;  // empty: the read holds the whole file
    };
    const Case cases[] = {
        {"too many tires", [&] { writeFile(libPath(), fileOfSections(1) + manyTires); },
         "the aircraft Many has 25 tires, more than the 24 a library aircraft can have"},
        {"a negative number of tires",
         [&] { writeFile(libPath(), fileOfSections(1) + "Neg\r\n100000\r\n2\r\n95 95\r\n-1\r\n150\r\n"); },
         "the aircraft Neg has -1 tires"},
        {"a field that is not a number", [&] { writeFile(libPath(), fileOfSections(1) + "Bad\r\nheavy\r\n"); },
         "a field of the aircraft Bad is not a number"},
        {"a number too large", [&] { writeFile(libPath(), fileOfSections(1) + "Huge\r\n1e300\r\n"); },
         "a number of the aircraft Huge is too large"},
        {"a last aircraft cut short", [&] { writeFile(libPath(), fileOfSections(1) + "Half\r\n100000\r\n2\r\n"); },
         "the aircraft Half ends before its data does"},
        {"more aircraft than the library has room for", [&] { writeFile(libPath(), fileOfSections(3)); },
         "the aircraft after the first 2 do not fit in the library (at most 512 aircraft in all)"},
        {"no marker", [&] { writeFile(libPath(), "DUNAROFormat1\r\n" + section("Lost")); }, "it has no Start Data marker"},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "it is not a regular file"},
        {"a folder", [&] { fs::create_directory(libPath()); }, "it cannot be read (Is a directory)"},
        {"complete", [&] { writeFile(libPath(), fileOfSections(1)); }, ""},
        {"empty", [&] { writeFile(libPath(), ""); }, ""},
        {"missing", [] {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Also removes the pipe or the still empty folder that an earlier case made in this place.
        fs::remove(libPath());
        c.make();
        // With 510 built-in aircraft, two slots are left. Three sections therefore overflow and
        // the reason speaks of the first 2, while the complete case uses one section, since two
        // would fill the library and be reported as too many.
        ProgramState s = makeState(folder, 510);  // room for two aircraft
        // The boxes of the read go into a script of their own, so that the single box expected
        // later is the one from the write.
        testing::ScriptedDialogs atStart;
        ReadExternalLibrary(s, atStart, s.library.LibCount);
        EXPECT_EQ(s.LibFileUnread, c.unread);
        // With no reason recorded, the writer would not ask anything, so the rest of the loop does
        // not apply to the complete, empty and missing files.
        if (c.unread.empty()) continue;
        // The test for a regular file keeps readFile from opening the pipe, which would block.
        const std::string before = fs::is_regular_file(libPath()) ? readFile(libPath()) : "";
        const auto entries = folderEntries(folder.path());

        testing::ScriptedDialogs d;
        // Declines the offer of another file; the write must then return false and touch nothing.
        d.answers = {Answer::No};
        EXPECT_FALSE(WriteExternalLibrary(s, d));
        ASSERT_EQ(d.boxes.size(), 1u);
        EXPECT_EQ(d.boxes[0].title, "External Library Not Read Completely");
        EXPECT_EQ(d.boxes[0].text, "The external library file " + path + "\r\nwas not read completely at start-up: " +
                                       c.unread +
                                       ".\r\n\r\nThe file is left unchanged, so that none of its aircraft are lost."
                                       "\r\n\r\nDo you want to write the external library with this change\r\n"
                                       "to another file?");
        EXPECT_EQ(d.boxes[0].buttons, Buttons::YesNo);
        if (fs::is_regular_file(libPath())) {
            EXPECT_EQ(readFile(libPath()), before);
        }
        // Comparing the list of names also catches a temporary file left beside the library.
        EXPECT_EQ(folderEntries(folder.path()), entries);
    }
}

TEST_F(LibraryFileTest, ALibraryReadInPartCanBeWrittenToAnotherFile) {
    const std::string text = fileOfSections(1) + "Bad\r\nheavy\r\n";
    writeFile(libPath(), text);
    // Already present, so choosing this name calls for a second question before it is replaced.
    writeFile(folder.path() / "older.Ext", "an older copy");
    ProgramState s = makeState(folder, 2);
    ASSERT_EQ(read(s), LibraryReadOutcome::ReadError);
    // The state now holds two built-in aircraft, Aircraft 1 from the file and this one. A file
    // written from it lacks the section "Bad", and that is why it must not take the place of the
    // original.
    addExternal(s, "Added");
    struct Case {
        std::string name;
        std::deque<Answer> answers;  // after the Yes to another file
        bool written;
    };
    // The order matters: older.Ext is first refused and then replaced, and both it and copy.Ext
    // must have been written by the end. The library's own path is turned down both as a bare name
    // and in full, otherwise the protected file could be overwritten by this way round.
    const Case cases[] = {
        {"DUNAROaircraft.Ext", {}, false},                                  // the library file itself
        {libPath().string(), {}, false},
        {"older.Ext", {Answer::No}, false},                                 // replace it? no
        {"older.Ext", {Answer::Yes}, true},
        {"", {}, false},                                                    // the name cancelled
        {(folder.path() / "copy.Ext").string(), {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::ScriptedDialogs d;
        d.answers = c.answers;
        // The Yes that accepts another file comes first, since that question is asked before the
        // name and before any question about replacing.
        d.answers.push_front(Answer::Yes);
        d.inputs = {c.name};
        EXPECT_EQ(WriteExternalLibrary(s, d), c.written);
        // Nothing left over means that the question about replacing was really asked in the cases
        // that provide an answer to it.
        EXPECT_TRUE(d.answers.empty());
        ASSERT_EQ(d.prompts.size(), 1u);
        EXPECT_EQ(d.prompts[0].title, "Writing the External Library");
        EXPECT_EQ(d.prompts[0].prompt, "Enter the name of the file to write the external library to.\r\n\r\n"
                                       "A name without a folder is taken in\r\n" + folder.appFolder() + ".");
        // Checked on each turn, also after a successful write, because a copy elsewhere must not
        // alter the original.
        EXPECT_EQ(readFile(libPath()), text);
    }
    // Both files were written from the same unchanged state, so their bytes must agree.
    EXPECT_EQ(readFile(folder.path() / "older.Ext"), readFile(folder.path() / "copy.Ext"));
    const std::string copy = readFile(folder.path() / "copy.Ext");
    EXPECT_NE(copy.find("\r\nAircraft 1\r\n"), std::string::npos);
    EXPECT_NE(copy.find("\r\nAdded\r\n"), std::string::npos);
}

// ---- Failed writes keep the old file -----------------------------------------------------------

ProgramState stateWithOneExternal(const TempFolder& folder) {
    ProgramState s = makeState(folder, 2);
    AircraftRecord& r = addExternal(s, "New Aircraft");
    // No library was read into this state, so no unread reason is recorded and the writer goes
    // straight to the file. A false result in the tests below thus comes from the file system.
    r.GrossWeight = 1000, r.NMainGears = 1, r.NTires = 1, r.TirePressure = 100;
    return s;
}

TEST_F(LibraryFileTest, DirectoryInTheWayIsReported) {
    fs::create_directory(libPath());
    // Makes the folder non-empty and shows afterwards that the writer neither emptied nor replaced
    // it.
    writeFile(libPath() / "keep.txt", "mine");
    EXPECT_FALSE(WriteExternalLibrary(stateWithOneExternal(folder), dialogs));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].title, "File Error");
    EXPECT_EQ(dialogs.boxes[0].text, "Can't open " + libPath().string() + " for that type of access.");
    EXPECT_EQ(readFile(libPath() / "keep.txt"), "mine");
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"DUNAROaircraft.Ext"});  // no partial file left
}

TEST_F(LibraryFileTest, FullDiskKeepsTheOldFile) {
    const std::string old = fileOfSections(3);
    // Written before the size limit is set, as the limit would cut this file short too.
    writeFile(libPath(), old);
    bool written = true;
    {
        // The standard head alone is longer than 100 bytes, so the write has to fail partway. The
        // inner block keeps the limit to this one write and ends it before the files are examined.
        testing::FileSizeLimit fullDisk(100);
        if (!fullDisk.active()) GTEST_SKIP() << "file-size limit too low to test";
        written = WriteExternalLibrary(stateWithOneExternal(folder), dialogs);
    }
    EXPECT_FALSE(written);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "The disk is full.");
    // The old content survives because the failed write went to a separate new file, which must be
    // gone as well.
    EXPECT_EQ(readFile(libPath()), old);
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"DUNAROaircraft.Ext"});
}

TEST_F(LibraryFileTest, ReadOnlyFolderKeepsTheOldFile) {
    const std::string old = fileOfSections(1);
    writeFile(libPath(), old);
    // Read and execute rights stay, so the folder can be entered and its files opened, but no
    // entry can be created, renamed or removed.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const bool canStillWrite = ::access(folder.path().c_str(), W_OK) == 0;  // an administrator can
    if (canStillWrite) {
        // The rights are restored before the skip because the test ends at that statement.
        fs::permissions(folder.path(), fs::perms::owner_all);
        GTEST_SKIP() << "folder permissions do not bind this user";
    }
    // The old file itself is still writable, so writing in place would succeed; the refusal
    // follows from the need for a new entry in the folder.
    EXPECT_FALSE(WriteExternalLibrary(stateWithOneExternal(folder), dialogs));
    // Done before the checks, since a failing ASSERT leaves the test at once.
    fs::permissions(folder.path(), fs::perms::owner_all);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "Can't open " + libPath().string() + " for that type of access.");
    EXPECT_EQ(readFile(libPath()), old);
}

TEST_F(LibraryFileTest, MissingFolderIsReported) {
    ProgramState s = stateWithOneExternal(folder);
    // Names a folder that has not been created, so the message must speak of the path and not of
    // access to the file.
    s.AppFolder = folder.appFolder() + "gone/";
    EXPECT_FALSE(WriteExternalLibrary(s, dialogs));
    EXPECT_FALSE(WriteLibraryExport(s, dialogs));
    // The library write and the export each report their own failure, in the order of the calls
    // and with their own file name.
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[0].text, "The path for " + s.AppFolder + "DUNAROaircraft.Ext doesn't exist.");
    EXPECT_EQ(dialogs.boxes[1].text, "The path for " + s.AppFolder + "DUNARO Aircraft Data.txt doesn't exist.");
}

// ---- Links and interrupted rewrites -------------------------------------------------------------

TEST_F(LibraryFileTest, ALinkedLibraryFileIsRewrittenAtItsTarget) {
    // DUNAROaircraft.Ext -> shared.Ext -> real/mine.Ext, each link relative to its own folder.
    fs::create_directory(folder.path() / "real");
    const fs::path target = folder.path() / "real" / "mine.Ext";
    // LF line ends and numbers without padding, so that the rewrite can be told from the original
    // by its bytes.
    writeFile(target, "DUNAROFormat1\nStart Data\n" + section("Linked Twin", "\n"));
    fs::create_symlink("real/mine.Ext", folder.path() / "shared.Ext");
    // The second link of the chain. Its target is relative to the folder the link is in, as is
    // "real/mine.Ext" for the first, so the final file has to be found step by step.
    fs::create_symlink("shared.Ext", libPath());
    ProgramState s = makeState(folder, 2);
    ASSERT_EQ(read(s), LibraryReadOutcome::Complete);  // and rewritten in the current format
    // A file its owner may not read keeps its other permissions, but the new one can be read
    // again at the next start.
    fs::permissions(target, fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(WriteExternalLibrary(s, dialogs));

    EXPECT_TRUE(fs::is_symlink(libPath()));
    EXPECT_EQ(fs::read_symlink(libPath()), "shared.Ext");
    EXPECT_TRUE(fs::is_symlink(folder.path() / "shared.Ext"));
    // Mode 0240 has become 0640: the owner's read right was added, the write right and the group's
    // read right were kept.
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const std::string rewritten = readFile(target);
    // The 25 characters of tag, CR LF and marker come first, and the match begins with the CR LF
    // that ends the marker line. Finding it there shows that the head is right and that the file
    // now uses CR LF and padded numbers.
    EXPECT_EQ(rewritten.find("\r\nLinked Twin\r\n      100000\r\n"), std::string("DUNAROFormat1\r\nStart Data").size());
    // The temporary file must be gone from the folder of the target as well as from that of the
    // link.
    EXPECT_EQ(folderEntries(folder.path() / "real"), std::vector<std::string>{"mine.Ext"});
    // The parentheses keep the commas of the list from being taken for separators of macro
    // arguments.
    EXPECT_EQ(folderEntries(folder.path()), (std::vector<std::string>{"DUNAROaircraft.Ext", "real", "shared.Ext"}));
}

// A process id that no process has: a child that has ended and been waited for.
pid_t endedProcess() {
    const pid_t child = ::fork();
    // _exit ends the child without running the test program's exit handlers or flushing buffers
    // copied from the parent, which could print output twice. Until the parent has waited for it,
    // the ended child still occupies its process id.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(LibraryFileTest, StartUpRemovesNewFilesThatInterruptedRewritesLeft) {
    const std::string ended = std::to_string(endedProcess());
    // The parent process is alive while the test runs, so its id stands for another program that
    // may still be writing.
    const std::string running = std::to_string(::getppid());
    const std::string lib = "DUNAROaircraft.Ext", data = "DUNARO Aircraft Data.txt";
    struct Case {
        std::string name;
        bool removed;
        bool old = false;       // last written two hours ago
        bool folder = false;
    };
    // A leftover has the name of the library or export file, then ".new-", a process id, a dash
    // and a number. A name with something after the number, without the number, with a doubled
    // dash or based on another file is not of this form and must stay. For an id in use, the age
    // decides: the fresh file stays and the one of two hours ago goes. A folder stays even if its
    // name fits.
    const Case cases[] = {
        {lib + ".new-" + ended + "-0", true},
        {lib + ".new-" + ended + "-17", true},
        {data + ".new-" + ended + "-0", true},
        {lib + ".new-" + std::to_string(::getpid()) + "-0", true},  // an earlier process of this id
        {lib + ".new-" + running + "-0", false},                   // a rewrite under way elsewhere
        {lib + ".new-" + running + "-1", true, true},              // the id since taken by another process
        {lib + ".new-" + ended + "-0.mine", false},
        {lib + ".new-" + ended, false},
        {lib + ".new--" + ended + "-0", false},
        {"Other.Ext.new-" + ended + "-0", false},
        {lib + ".new-" + ended + "-2", false, false, true},
    };
    writeFile(libPath(), fileOfSections(1));
    for (const Case& c : cases) {
        const fs::path p = folder.path() / c.name;
        if (c.folder) {
            fs::create_directory(p);
        } else {
            writeFile(p, "part of a file");
        }
        // Set after the file is written, because writing would renew the time.
        if (c.old) fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::hours(2));
    }
    ProgramState s = makeState(folder, 0);
    // The whole start-up is run here, since the clean-up is part of it and not of the plain read.
    BuildLibrary(s, dialogs);
    for (const Case& c : cases) EXPECT_EQ(fs::exists(folder.path() / c.name), !c.removed) << c.name;
    // The external aircraft are placed last, so this shows that the clean-up left the real library
    // in place and that it was read.
    EXPECT_EQ(s.library[s.library.LibCount].ACName, "Aircraft 1");
}

// ---- File name and export -------------------------------------------------------------------

TEST_F(LibraryFileTest, FileBaseNameFollowsTheFilesPresent) {
    struct Case {
        bool standard, old;
        const char* base;
    };
    // The older name is chosen only when its file exists and the standard one does not. If both or
    // neither exist, the standard name wins.
    const Case cases[] = {
        {false, false, "DUNAROaircraft"},
        {false, true, "AircraftLibrary"},
        {true, true, "DUNAROaircraft"},
        {true, false, "DUNAROaircraft"},
    };
    for (const Case& c : cases) {
        // Both files go first, so that each case starts from an empty folder whatever the one
        // before created.
        fs::remove(folder.path() / "DUNAROaircraft.Ext");
        fs::remove(folder.path() / "AircraftLibrary.Ext");
        // One character will do as content, because the choice rests on which files are present.
        if (c.standard) writeFile(folder.path() / "DUNAROaircraft.Ext", "x");
        if (c.old) writeFile(folder.path() / "AircraftLibrary.Ext", "x");
        EXPECT_EQ(chooseLibFileBase(folder.appFolder()), c.base) << c.standard << c.old;
    }
}

TEST_F(LibraryFileTest, ExportHeaderAndRecord) {
    // Without built-in aircraft the export consists of just the two records below, which keeps the
    // expected text short.
    ProgramState s = makeState(folder, 0);
    AircraftRecord& d = addExternal(s, "D-100");
    d.GrossWeight = 100000;
    // Stored as a fraction but exported as a percentage: 0.475 becomes 47.500. The second aircraft
    // leaves it unset and gets 0.000.
    d.EvalGearFraction = {0, 0.475f, 0.475f};
    d.TirePressure = 140;
    d.GearIDLetter = "D";
    d.GearIDNumber = 3;
    d.TT = 23, d.TS = 202;
    setTires(d, {{-11.5f, 0}, {11.5f, 0}});
    AircraftRecord& e = addExternal(s, "My Single");
    // Halves round away from zero here too, so 20000.5 is exported as 20001. The pressure 99.9996
    // below becomes 100.000.
    e.GrossWeight = 20000.5f;
    e.TirePressure = 99.9996f;
    setTires(e, {{0, 0}});
    ASSERT_TRUE(WriteLibraryExport(s, dialogs));
    EXPECT_TRUE(dialogs.boxes.empty());
    // Name, weight, gear letter and gear number are right-aligned in 8 characters, the decimal
    // values in 12. "My Single" has nine characters and is written in full, not cut. An empty gear
    // letter still gives a line of eight blanks, so each record keeps its number of lines. The
    // tire count stands between single blanks.
    EXPECT_EQ(readFile(folder.path() / "DUNARO Aircraft Data.txt"),
              "Internal and external aircraft libraries for DUNARO,\r\n"
              "with base data only.\r\n"
              "\r\n"
              "The format is as follows.\r\n"
              "\r\n"
              "Aircraft Name\r\n"
              "Gross Weight of Aircraft, lbs\r\n"
              "Percent of Gross Weight on evaluation gear\r\n"
              "tire pressure, psi\r\n"
              "Gear ID letter, military designation\r\n"
              "Gear ID number\r\n"
              "TT, Dual Spacing, inches\r\n"
              "TS, Gear track between inside wheels, inches\r\n"
              "TG, Four-gear spacing, inches\r\n"
              "B, Tandem spacing, inches\r\n"
              "Number of tires on evaluation gear, NTires\r\n"
              "  TX TY (for NTires) in inches\r\n"
              "\r\n"
              "   D-100\r\n"
              "  100000\r\n"
              "      47.500\r\n"
              "     140.000\r\n"
              "       D\r\n"
              "       3\r\n"
              "      23.000\r\n"
              "     202.000\r\n"
              "       0.000\r\n"
              "       0.000\r\n"
              " 2 \r\n"
              "     -11.500       0.000\r\n"
              "      11.500       0.000\r\n"
              "My Single\r\n"
              "   20001\r\n"
              "       0.000\r\n"
              "     100.000\r\n"
              "        \r\n"
              "       0\r\n"
              "       0.000\r\n"
              "       0.000\r\n"
              "       0.000\r\n"
              "       0.000\r\n"
              " 1 \r\n"
              "       0.000       0.000\r\n");
}

}  // namespace
}  // namespace dunaro
