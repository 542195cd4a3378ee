#include "engine/core/NumberFormat.h"

#include <charconv>
#include <cmath>

namespace dunaro {

namespace {

struct Pattern {
    int minIntegerDigits = 0;
    bool grouping = false;
    int minDecimals = 0;
    int maxDecimals = 0;
};

Pattern parsePattern(std::string_view pattern) {
    Pattern p;
    bool inFraction = false;
    for (char ch : pattern) {
        if (ch == '.') {
            inFraction = true;
        } else if (!inFraction) {
            if (ch == '0') ++p.minIntegerDigits;
            if (ch == ',') p.grouping = true;
        } else if (ch == '0' || ch == '#') {
            if (ch == '0') ++p.minDecimals;
            ++p.maxDecimals;
        }
    }
    return p;
}

// Decimal digits of |value| rounded half away from zero to `decimals` places, taken from the
// value's 15-significant-digit form. Returns the integer digits and the fraction digits. The
// digits come from std::to_chars, which never follows the user's locale, so that a decimal point
// of another length cannot shift them.
void roundedDigits(double value, int decimals, std::string& integerDigits, std::string& fractionDigits) {
    char buf[40];
    const std::to_chars_result written =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    // buf holds d.dddddddddddddde+XX or d.dddddddddddddde-XX
    const std::string_view text(buf, static_cast<size_t>(written.ptr - buf));
    const size_t e = text.find('e');
    std::string digits(1, text[0]);
    digits.append(text.substr(2, e - 2));
    int exponent = 0;
    std::from_chars(text.data() + e + 2, text.data() + text.size(), exponent);
    if (text[e + 1] == '-') exponent = -exponent;
    int pointPos = exponent + 1;  // digits before the decimal point

    if (digits.find_first_not_of('0') == std::string::npos) pointPos = 1;
    const int keep = pointPos + decimals;  // significant digits kept
    if (keep < 0) {
        digits.assign(1, '0');
        pointPos = 1;
    } else if (keep < static_cast<int>(digits.size())) {
        const bool up = digits[static_cast<size_t>(keep)] >= '5';
        digits.resize(static_cast<size_t>(keep));
        if (up) {
            int i = keep - 1;
            for (; i >= 0; --i) {
                if (digits[static_cast<size_t>(i)] == '9') {
                    digits[static_cast<size_t>(i)] = '0';
                } else {
                    ++digits[static_cast<size_t>(i)];
                    break;
                }
            }
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++pointPos;
            }
        }
    }
    // Lay the kept digits out around the decimal point.
    if (pointPos <= 0) {
        digits.insert(0, static_cast<size_t>(-pointPos), '0');
        pointPos = 0;
    }
    if (static_cast<int>(digits.size()) < pointPos + decimals)
        digits.append(static_cast<size_t>(pointPos + decimals) - digits.size(), '0');
    integerDigits = digits.substr(0, static_cast<size_t>(pointPos));
    fractionDigits = digits.substr(static_cast<size_t>(pointPos), static_cast<size_t>(decimals));
}

}  // namespace

std::string formatNumber(double value, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    const Pattern p = parsePattern(pattern);

    std::string integerDigits, fractionDigits;
    roundedDigits(value, p.maxDecimals, integerDigits, fractionDigits);

    // Optional decimals are dropped when they are trailing zeros.
    while (static_cast<int>(fractionDigits.size()) > p.minDecimals && fractionDigits.back() == '0')
        fractionDigits.pop_back();

    const size_t firstNonZero = integerDigits.find_first_not_of('0');
    integerDigits = firstNonZero == std::string::npos ? std::string() : integerDigits.substr(firstNonZero);
    if (static_cast<int>(integerDigits.size()) < p.minIntegerDigits)
        integerDigits.insert(0, static_cast<size_t>(p.minIntegerDigits) - integerDigits.size(), '0');

    if (p.grouping && integerDigits.size() > 3) {
        std::string grouped;
        const size_t n = integerDigits.size();
        for (size_t i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0) grouped.push_back(',');
            grouped.push_back(integerDigits[i]);
        }
        integerDigits = grouped;
    }

    std::string text = integerDigits;
    if (!fractionDigits.empty()) {
        text.push_back('.');
        text += fractionDigits;
    }
    const bool isZero = (integerDigits + fractionDigits).find_first_not_of("0,") == std::string::npos;
    if (value < 0 && !isZero) text.insert(text.begin(), '-');
    return text;
}

std::errc parseDecimal(std::string_view text, double& value) {
    // from_chars takes the rest of the grammar exactly: no blanks, no "+", no hexadecimal.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::errc::invalid_argument;
    }
    double read = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (error == std::errc::result_out_of_range) return error;
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(read))
        return std::errc::invalid_argument;
    value = read;
    return {};
}

std::string RightJustify(int width, std::string_view text) {
    std::string out;
    if (static_cast<int>(text.size()) < width) out.assign(static_cast<size_t>(width) - text.size(), ' ');
    out += text;
    return out;
}

std::string reportColumn(int width, std::string_view text) {
    return static_cast<int>(text.size()) < width ? RightJustify(width, text) : " " + std::string(text);
}

std::string numberToText(double value) {
    char buf[40];
    const std::to_chars_result written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string text(buf, written.ptr);
    return value < 0 ? text : " " + text;
}

double roundHalfEven(double value) { return std::nearbyint(value); }

double roundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

}  // namespace dunaro
