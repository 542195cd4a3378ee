#include "logic/main/InputNumber.h"

#include <charconv>
#include <regex>

namespace dunaro {

std::optional<double> parseUserNumber(std::string_view text) {
    static const std::regex number(R"(^\s*([+-]?)((\d{1,3}(,\d{3})+|\d*)(\.\d*)?([eE][+-]?\d+)?)\s*$)");
    std::cmatch m;
    if (!std::regex_match(text.data(), text.data() + text.size(), m, number)) return std::nullopt;
    std::string body = m[2].str();
    if (body.find_first_of("0123456789") == std::string::npos) return std::nullopt;
    const size_t exponentAt = body.find_first_of("eE");
    if (body.substr(0, exponentAt).find_first_of("0123456789") == std::string::npos) return std::nullopt;
    std::erase(body, ',');
    double value = 0;
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (ec != std::errc() || end != body.data() + body.size()) return std::nullopt;
    return m[1].str() == "-" ? -value : value;
}

bool InputNumber(Dialogs& dialogs, std::string_view prompt, std::string_view title, double& value) {
    const std::string text = dialogs.inputBox(prompt, title);
    if (text.empty()) return false;
    if (const auto number = parseUserNumber(text)) {
        value = *number;
        return true;
    }
    dialogs.messageBox("Incorrect Data Entry",
                       text + " was entered." + kCrLf + "It is not a valid number." + kCrLf + kCrLf + "Please retry.",
                       Buttons::Ok);
    return false;
}

}  // namespace dunaro
