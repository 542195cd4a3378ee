/*
 * Gathers the processor and memory figures of a Linux system and turns them into the about box's
 * texts. querySystemInfo reads the /proc files, hands their text to the two parsers and fills gaps
 * from system calls; aboutBoxTexts then formats the resulting SystemInfo. The parsers take plain
 * text and touch no files, so they can be run on any sample.
 */
#include "logic/main/AboutBox.h"

#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/core/LineEnd.h"
#include "engine/core/NumberFormat.h"

namespace dunaro {

namespace {

constexpr const char* kCredits[] = {
    "The program works in two computational modes.",
    "In ACN mode it calculates ACNs for flexible and rigid airport pavements, flexible pavement "
    "thickness by the CBR method of the flexible design standard for the default CBR values 15, 10, 6 "
    "and 3, and rigid slab thickness by the PCA method for the default k values 552.6, 294.7, 147.4 "
    "and 73.7 lb/in3.",
    "ACNs are computed by direct implementation of the computer programs in the ICAO Aerodrome "
    "Design Manual, Part 3 - Pavements, Appendix 2.",
    "In Pavement Thickness mode it calculates flexible thickness by the CBR method for the CBR given "
    "by the user and rigid slab thickness by the design standard for the k given by the user.",
    "The program was prepared by the TRELL for research and development use and for calculating "
    "pavement thickness when determining PCN values by the technical evaluation method.",
    "It is not an ICAO standard.",
};

constexpr const char* kCommentsLead = "Questions and comments regarding the program should be directed to ";
// Whom to ask is the issuing office's own business; the box names the office by its role, so the
// text stays right wherever the program is distributed.
constexpr const char* kContact =
    "the airport pavement research & development office that issued this copy of the program.";

// The order must match the values joined in aboutBoxTexts, since captions and values are paired
// only by line position.
constexpr const char* kSystemCaptions[] = {"Processor:", "Total Physical Memory:", "Free Physical Memory:"};

constexpr int kPentiumType = 586;

// The result is a view into the caller's text and lives no longer than it; a blank input gives an
// empty view.
std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Calls f(key, value) for each "key : value" line of a /proc text.
template <typename F>
void forEachField(std::string_view text, F f) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Only the first colon splits the line, so a value may contain colons itself. Lines
        // without one are skipped.
        const auto colon = line.find(':');
        if (colon != std::string_view::npos) f(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    }
}

template <typename T>
bool leadingNumber(std::string_view s, T& out) {
    // Parsing stops at the first character that is not part of the number, so "16384 kB" gives
    // 16384. Leading blanks would make it fail, which is why values arrive trimmed; on failure out
    // keeps its old value.
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc{};
}

std::string readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    // Read as a stream to its end, because files under /proc report a size of 0. An unreadable
    // file gives an empty string, which the parsers treat as having no fields.
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void parseCpuInfo(std::string_view cpuinfo, SystemInfo& info) {
    std::string_view model;
    int family = 0;
    forEachField(cpuinfo, [&](std::string_view key, std::string_view value) {
        // The file repeats its fields for each logical processor; the first value that is not
        // empty wins.
        if (model.empty() && !value.empty() && (key == "model name" || key == "Processor" || key == "cpu model"))
            model = value;
        if (family == 0 && key == "cpu family") leadingNumber(value, family);
    });
    info.processorModel = std::string(model);
    // Family 4 gives 4 * 100 + 86 = 486, while family 6 gives 586. Below 3, or with no family
    // found, the type keeps the value it came in with.
    if (family >= 5)
        info.processorType = kPentiumType;
    else if (family >= 3)
        info.processorType = family * 100 + 86;
}

bool parseMemInfo(std::string_view meminfo, SystemInfo& info) {
    bool total = false, available = false;
    forEachField(meminfo, [&](std::string_view key, std::string_view value) {
        if (key == "MemTotal") total = leadingNumber(value, info.totalMemoryKb);
        if (key == "MemAvailable") available = leadingNumber(value, info.freeMemoryKb);
    });
    // One figure may already be stored when this is false; querySystemInfo then overwrites both if
    // sysinfo succeeds, so they come from the same source.
    return total && available;
}

SystemInfo querySystemInfo() {
    SystemInfo info;
    parseCpuInfo(readFile("/proc/cpuinfo"), info);
    if (info.processorModel.empty()) {
        utsname names{};
        if (uname(&names) == 0) info.processorModel = names.machine;
    }
    if (!parseMemInfo(readFile("/proc/meminfo"), info)) {
        struct sysinfo sys {};
        if (sysinfo(&sys) == 0) {
            // sysinfo counts memory in blocks of mem_unit bytes. The cast comes first so that the
            // product is formed in 64 bits even where totalram is 32 bits wide: 4194304 blocks of
            // 4096 bytes give 16777216 kbytes.
            info.totalMemoryKb = static_cast<std::uint64_t>(sys.totalram) * sys.mem_unit / 1024;
            // freeram leaves out cache the kernel could reclaim, so this figure is usually lower
            // than MemAvailable would be.
            info.freeMemoryKb = static_cast<std::uint64_t>(sys.freeram) * sys.mem_unit / 1024;
        }
    }
    return info;
}

std::string labelCaption(std::string_view text) {
    std::string out;
    for (char ch : text) {
        out += ch;
        // A single ampersand in a label marks the next character as its access key instead of
        // being shown; "R & D" becomes "R && D".
        if (ch == '&') out += '&';
    }
    return out;
}

std::string processorText(const SystemInfo& info) {
    if (!info.processorModel.empty()) return info.processorModel;
    if (info.processorType == kPentiumType) return "Pentium";
    return formatNumber(info.processorType, "0");
}

std::string memoryText(std::uint64_t kbytes) {
    return formatNumber(static_cast<double>(kbytes), "#,###,000") + " kbytes";
}

AboutBoxTexts aboutBoxTexts(const SystemInfo& info) {
    AboutBoxTexts t;
    t.caption = "About Palomir";
    t.lblStovern = "DUNARO 2.0 - Feb 2007";
    std::string credits;
    for (const char* sentence : kCredits) {
        if (!credits.empty()) credits += ' ';
        credits += sentence;
    }
    t.lblCredits = labelCaption(credits);
    t.lblComments = labelCaption(std::string(kCommentsLead) + kContact);
    t.lblSystem = std::string(kSystemCaptions[0]) + kCrLf + kSystemCaptions[1] + kCrLf + kSystemCaptions[2];
    // Only the processor text needs its ampersands doubled, as it can come from the system; the
    // memory texts are digits, separators and a fixed unit.
    t.lblSystemValues = labelCaption(processorText(info)) + kCrLf + memoryText(info.totalMemoryKb) + kCrLf +
                        memoryText(info.freeMemoryKb) + kCrLf;
    return t;
}

AboutBoxPlace aboutBoxPlace(double mainLeft, double mainTop, double mainWidth, double mainHeight) {
    // Rounding comes before halving, so a half twip can remain: a main width of 12001 leaves 3691
    // and an offset of 1845.5. A main window smaller than the box gives a negative offset, which
    // keeps the box centred over it.
    return {mainLeft + roundHalfEven(mainWidth - kAboutBoxWidth) / 2, mainTop + roundHalfEven(mainHeight - kAboutBoxHeight) / 2};
}

}  // namespace dunaro
