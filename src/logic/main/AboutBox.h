#pragma once
// The about box frmAboutBox: the program's name and purpose, whom to ask, and what the computer
// it runs on has (processor, total and free physical memory). Its texts and place are made once
// each time it is loaded.
#include <cstdint>
#include <string>
#include <string_view>

namespace dunaro {

// What the operating system tells about the computer.
struct SystemInfo {
    std::string processorModel;  // the processor's model name; empty when the system gives none
    int processorType = 0;       // the processor type number, used when there is no model name
    std::uint64_t totalMemoryKb = 0, freeMemoryKb = 0;  // physical memory in kbytes (1024 bytes)
};

// The processor model name from the text of /proc/cpuinfo ("model name", else "Processor" or
// "cpu model"), and the processor type number from its x86 "cpu family": 386, 486, and 586 for
// family 5 and every later one.
void parseCpuInfo(std::string_view cpuinfo, SystemInfo& info);
// Total and available memory in kbytes from the text of /proc/meminfo ("MemTotal",
// "MemAvailable"); false when either is missing.
bool parseMemInfo(std::string_view meminfo, SystemInfo& info);
// Reads the running system: /proc/cpuinfo and /proc/meminfo, with sysinfo() for the memory when
// /proc/meminfo cannot be read, and the machine name of uname() as the model when /proc/cpuinfo
// names none (as on many ARM systems).
SystemInfo querySystemInfo();

// The box's texts. The label captions double an ampersand, so that it shows as one character.
struct AboutBoxTexts {
    std::string caption;          // the window
    std::string lblStovern;       // the program and its date
    std::string lblVersion;       // empty
    std::string lblCredits;       // what the program computes and who prepared it
    std::string lblComments;      // whom to ask
    std::string lblSystem;        // the three system captions, one per line
    std::string lblSystemValues;  // the three system values, each line ended
};

// The box's size in twips.
inline constexpr double kAboutBoxWidth = 8310, kAboutBoxHeight = 6585;

AboutBoxTexts aboutBoxTexts(const SystemInfo& info);

// A label caption: every ampersand doubled.
std::string labelCaption(std::string_view text);

// The processor line: the model name, else the type number formatted "0" ("Pentium" for 586).
std::string processorText(const SystemInfo& info);
// A memory size formatted "#,###,000" and followed by " kbytes".
std::string memoryText(std::uint64_t kbytes);

// Top-left corner of the box centred on the main window (all in twips): the difference of the
// widths, rounded to whole twips, halved and added to the main window's left; likewise the top.
struct AboutBoxPlace {
    double left = 0, top = 0;
};
AboutBoxPlace aboutBoxPlace(double mainLeft, double mainTop, double mainWidth, double mainHeight);

}  // namespace dunaro
