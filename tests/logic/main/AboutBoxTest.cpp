/*
 * Checks the texts of the about box, its processor and memory lines and its place on the screen.
 * Most of these are plain functions of a SystemInfo or of window coordinates, and the two parsers
 * take the contents of the system's files as strings, so the expected values don't depend on the
 * machine. One test alone queries the running system.
 */
#include "logic/main/AboutBox.h"

#include <gtest/gtest.h>

namespace dunaro {
namespace {

TEST(AboutBox, Texts) {
    SystemInfo info;
    info.processorModel = "Example CPU @ 2.40GHz";
    info.totalMemoryKb = 16'318'568;
    info.freeMemoryKb = 42;
    const AboutBoxTexts t = aboutBoxTexts(info);
    EXPECT_EQ(t.caption, "About Palomir");
    EXPECT_EQ(t.lblStovern, "DUNARO 2.0 - Feb 2007");
    EXPECT_EQ(t.lblVersion, "");
    EXPECT_EQ(t.lblCredits.rfind("The program works in two computational modes. In ACN mode it calculates ACNs", 0), 0u);
    EXPECT_NE(t.lblCredits.find("for the default k values 552.6, 294.7, 147.4 and 73.7 lb/in3."), std::string::npos);
    EXPECT_NE(t.lblCredits.find("Manual, Part 3 - Pavements, Appendix 2. In Pavement Thickness mode"), std::string::npos);
    const std::string close = "technical evaluation method. It is not an ICAO standard.";
    // An assertion that ends the test, because the sizes are unsigned: with a shorter text the
    // subtraction below would wrap and substr would throw.
    ASSERT_GT(t.lblCredits.size(), close.size());
    EXPECT_EQ(t.lblCredits.substr(t.lblCredits.size() - close.size()), close);
    EXPECT_EQ(t.lblComments.rfind("Questions and comments regarding the program should be directed to ", 0), 0u);
    EXPECT_EQ(t.lblSystem, "Processor:\r\nTotal Physical Memory:\r\nFree Physical Memory:");
    // Numbers are padded to three digits, so 42 kbytes reads 042, and larger ones are grouped by
    // thousands.
    EXPECT_EQ(t.lblSystemValues, "Example CPU @ 2.40GHz\r\n16,318,568 kbytes\r\n042 kbytes\r\n");
}

TEST(AboutBox, AmpersandsInLabelsAreDoubled) {
    EXPECT_EQ(labelCaption("R&D"), "R&&D");
    EXPECT_EQ(labelCaption("&&"), "&&&&");
    SystemInfo info;
    info.processorModel = "A&B";
    EXPECT_EQ(aboutBoxTexts(info).lblSystemValues.substr(0, 6), "A&&B\r\n");
    // the contact text names an office "research & development", shown with one ampersand
    const std::string comments = aboutBoxTexts(info).lblComments;
    // Steps over two characters at a time, so that the second half of a pair is not taken for the
    // start of another. A single ampersand, even as the last character, fails the comparison.
    for (size_t i = comments.find('&'); i != std::string::npos; i = comments.find('&', i + 2))
        EXPECT_EQ(comments.compare(i, 2, "&&"), 0) << comments;
}

TEST(AboutBox, ProcessorLine) {
    struct Case {
        const char* model;
        int type;
        const char* shown;
    } cases[] = {
        {"Example CPU", 586, "Example CPU"},
        {"", 586, "Pentium"},
        {"", 486, "486"},
        {"", 0, "0"},
    };
    // A model name wins over the type. Without one, 586 reads as Pentium and the other types are
    // shown as their number, 0 included.
    for (const Case& c : cases) {
        SystemInfo info;
        info.processorModel = c.model;
        info.processorType = c.type;
        EXPECT_EQ(processorText(info), c.shown);
    }
}

TEST(AboutBox, MemoryFormat) {
    EXPECT_EQ(memoryText(0), "000 kbytes");
    EXPECT_EQ(memoryText(7), "007 kbytes");
    EXPECT_EQ(memoryText(1023), "1,023 kbytes");
    EXPECT_EQ(memoryText(2'097'151), "2,097,151 kbytes");
    EXPECT_EQ(memoryText(33'554'432), "33,554,432 kbytes");  // 32 GB: no 32-bit limit
}

TEST(AboutBox, ReadsProcAndMemInfoTexts) {
    SystemInfo info;
    parseCpuInfo("processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\nmodel\t\t: 85\n"
                 "model name\t: Example(R) CPU @ 2.00GHz\n\nprocessor\t: 1\nmodel name\t: other\n",
                 info);
    // The first processor's name is kept although the second block has another, and the "model"
    // line with 85 is not mistaken for "model name".
    EXPECT_EQ(info.processorModel, "Example(R) CPU @ 2.00GHz");
    EXPECT_EQ(info.processorType, 586);  // every Pentium and later

    SystemInfo old;
    parseCpuInfo("processor : 0\ncpu family : 4\n", old);
    // Family 4 gives type 486, which is shown because this text has no model name.
    EXPECT_EQ(processorText(old), "486");

    SystemInfo arm;
    parseCpuInfo("processor : 0\nBogoMIPS : 50.00\nCPU implementer : 0x41\n", arm);
    // A text with neither a model name nor a family leaves both fields empty.
    EXPECT_EQ(arm.processorModel, "");
    EXPECT_EQ(arm.processorType, 0);

    SystemInfo mem;
    EXPECT_TRUE(parseMemInfo("MemTotal:       16318568 kB\nMemFree:          731232 kB\nMemAvailable:   9876543 kB\n", mem));
    EXPECT_EQ(mem.totalMemoryKb, 16318568u);
    // MemAvailable is taken as the free memory, not the 731232 of MemFree.
    EXPECT_EQ(mem.freeMemoryKb, 9876543u);
    SystemInfo none;
    // The total alone is not enough for success.
    EXPECT_FALSE(parseMemInfo("MemTotal: 100 kB\n", none));
}

TEST(AboutBox, TheRunningSystemIsRead) {
    // The values differ from machine to machine, so only their bounds are checked.
    const SystemInfo info = querySystemInfo();
    EXPECT_FALSE(processorText(info).empty());
    EXPECT_GT(info.totalMemoryKb, 0u);
    EXPECT_LE(info.freeMemoryKb, info.totalMemoryKb);
}

TEST(AboutBox, CentredOnTheMainWindow) {
    // main window 12000 x 9000 twips at (1500, 600); the box is 8310 x 6585
    const AboutBoxPlace p = aboutBoxPlace(1500, 600, 12000, 9000);
    // (12000 - 8310) / 2 = 1845 puts the left edge at 3345, and (9000 - 6585) / 2 = 1207.5 puts
    // the top at 1807.5.
    EXPECT_DOUBLE_EQ(p.left, 1500 + 3690 / 2.0);
    EXPECT_DOUBLE_EQ(p.top, 600 + 2415 / 2.0);
    // a width difference with a fraction of a twip is rounded first (halves to even)
    EXPECT_DOUBLE_EQ(aboutBoxPlace(0, 0, 8310.5, 6585).left, 0);
    // 8311.5 - 8310 = 1.5 rounds to 2, and half of that is 1. In the call before, 0.5 rounds to 0.
    EXPECT_DOUBLE_EQ(aboutBoxPlace(0, 0, 8311.5, 6585).left, 1);
}

}  // namespace
}  // namespace dunaro
