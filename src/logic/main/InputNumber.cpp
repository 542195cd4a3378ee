#include "logic/main/InputNumber.h"

#include <charconv>
#include <string>

namespace dunaro {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the text from left to right once, without recursion, so that any length of input is safe.
class NumberScanner {
public:
    explicit NumberScanner(std::string_view text) : t_(text) {}

    // The number's text for the conversion (no sign, no grouping commas), or nothing when the
    // text is not a number of the accepted form.
    std::optional<std::string> body(bool& negative) {
        skipBlanks();
        negative = at('-');
        if (at('+') || at('-')) ++i_;
        std::string out;
        const size_t run = digits(out);
        if (peek() == ',') {
            // Grouping in threes: one to three digits, then groups of a comma and three digits.
            if (run < 1 || run > 3) return std::nullopt;
            while (at(',')) {
                ++i_;
                if (digits(out) != 3) return std::nullopt;
            }
        }
        size_t mantissaDigits = out.size();
        if (at('.')) {
            out += '.';
            ++i_;
            mantissaDigits += digits(out);
        }
        if (mantissaDigits == 0) return std::nullopt;
        if (at('e') || at('E')) {
            out += 'e';
            ++i_;
            if (at('+') || at('-')) out += t_[i_++];
            if (digits(out) == 0) return std::nullopt;
        }
        skipBlanks();
        if (i_ != t_.size()) return std::nullopt;
        return out;
    }

private:
    char peek() const { return i_ < t_.size() ? t_[i_] : '\0'; }
    bool at(char c) const { return i_ < t_.size() && t_[i_] == c; }
    void skipBlanks() {
        while (i_ < t_.size() && isBlank(t_[i_])) ++i_;
    }
    // Appends the run of digits at the position and returns its length.
    size_t digits(std::string& out) {
        const size_t start = i_;
        while (i_ < t_.size() && isDigit(t_[i_])) out += t_[i_++];
        return i_ - start;
    }

    std::string_view t_;
    size_t i_ = 0;
};

}  // namespace

std::optional<double> parseUserNumber(std::string_view text) {
    bool negative = false;
    const std::optional<std::string> body = NumberScanner(text).body(negative);
    if (!body) return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(body->data(), body->data() + body->size(), value);
    if (ec != std::errc() || end != body->data() + body->size()) return std::nullopt;
    return negative ? -value : value;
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
