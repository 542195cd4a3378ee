#pragma once
// Text helpers behind every number shown in grids, reports and files.
#include <string>
#include <string_view>
#include <system_error>

namespace dunaro {

// Formats a value with a display pattern built from "0" (digit always shown), "#" (digit shown
// when significant), "," (thousands grouping in the integer part) and "." (decimal point), for
// example "#,###,##0", "#,##0.00", "0.0000", "00.0". The value is first taken to its shortest
// 15-significant-digit decimal form and then rounded half away from zero to the decimals shown,
// so 1.005 with "0.00" gives "1.01" and 2.5 with "0" gives "3". The decimal point is always ".",
// whatever the user's locale.
// NaN gives "NaN" and infinities "Infinity" / "-Infinity"; a value that rounds to zero has no sign.
std::string formatNumber(double value, std::string_view pattern);

// Reads a whole text as a number in "." notation whatever the user's locale: an optional sign,
// digits with an optional fraction and exponent ("150", "-13.5", "+2.5e3", ".5", "10."); no
// blanks, no grouping, no hexadecimal, no infinity or NaN. Gives std::errc::result_out_of_range
// for a number beyond the range of a double, std::errc::invalid_argument for any other text.
std::errc parseDecimal(std::string_view text, double& value);

// Pads text on the left with spaces to width characters; longer text is returned unchanged.
std::string RightJustify(int width, std::string_view text);

// A column of a table that follows another on the same line: text right-justified to width
// characters as RightJustify does, with one blank before a text that fills the width or runs past
// it, so that a number too wide for its column never runs into the one before.
std::string reportColumn(int width, std::string_view text);

// The number-to-text conversion that puts one leading blank before a number that is not
// negative ("Number =" & this gives "Number = 11"); whole numbers show no decimals, a fraction
// has "." as decimal point whatever the user's locale.
std::string numberToText(double value);

// Round to the nearest whole number, halves to even (the default floating-point rounding).
double roundHalfEven(double value);

// Round to the given decimals: the value times 10^decimals, rounded to a whole number with halves
// to even, divided back (so 74.595, held as 74.59499..., gives 74.60 after the scaling).
double roundHalfEven(double value, int decimals);

// The value rounded to single precision, as library records hold it.
inline float toSingle(double value) { return static_cast<float>(value); }

}  // namespace dunaro
