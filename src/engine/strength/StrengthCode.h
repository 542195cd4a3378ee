#pragma once
// The published strength of a pavement, as an aerodrome reports it: "PCN 80/R/B/W/T" — the
// pavement classification number, the pavement type, the subgrade strength category, the tire
// pressure category (or the highest tire pressure allowed) and the evaluation method. The
// successor method's "PCR 760/R/B/W/T" has the same five fields and is read and printed alike.
// A PCN is compared with the aircraft's ACN, a PCR with its ACR (the ACR-PCR method).
//
// What the reader accepts:
// - letters in any case; blanks (spaces, tabs) around each "/", before and after the whole code
//   and between the prefix and the number, which may also follow the prefix directly;
// - the prefix PCN or PCR, or none: a code without a prefix is a PCN;
// - the number: 1 to 4 digits with at most one decimal ("80", "80.5"), greater than 0;
// - the tire pressure as a letter, or as a value of 1 to 4 digits with up to 3 decimals followed by
//   its unit, MPa or psi, with or without a blank between ("0.80 MPa", "1.5MPa", "218 psi"). A bare
//   number is refused: 1.5 could be MPa or a misread 15 psi, and the code must not guess.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/strength/TirePressure.h"

namespace dunaro {

enum class StrengthMethod { PCN, PCR };

// The aircraft's rating that a code is compared with: the ACN for a PCN, the ACR for a PCR.
enum class Rating { ACN, ACR };

struct StrengthCode {
    StrengthMethod method = StrengthMethod::PCN;
    double value = 0;       // the classification number, > 0
    char pavement = 'F';    // 'F' flexible, 'R' rigid
    char subgrade = 'A';    // 'A' high, 'B' medium, 'C' low, 'D' ultra-low strength
    // The tire pressure category 'W' (no limit), 'X' (up to 1.75 MPa), 'Y' (up to 1.25 MPa),
    // 'Z' (up to 0.50 MPa), or the highest tire pressure allowed, as given.
    std::variant<char, TirePressure> tire = 'W';
    char evaluation = 'T';  // 'T' technical evaluation, 'U' using aircraft experience
};

// The outcome of reading a code: the code, or one line that names the field at fault and what it
// allows, e.g. the subgrade category "E" is not one of A, B, C, D.
struct ParsedStrengthCode {
    std::optional<StrengthCode> code;
    std::string fault;  // empty when code holds
};

ParsedStrengthCode parseStrengthCode(std::string_view text);

// The canonical form: upper-case prefix and letters, no blanks but the one after the prefix and
// the one before a pressure unit; the number without trailing zeros, a pressure in MPa with two or
// three decimals and one in psi without trailing zeros: "PCN 80/R/B/W/T", "PCN 40/F/B/0.80 MPa/T".
std::string strengthCodeText(const StrengthCode& code);

// "PCN" or "PCR".
std::string_view methodName(StrengthMethod method);

// The rating the code is compared with.
Rating ratingOf(const StrengthCode& code);
// "ACN" or "ACR".
std::string_view ratingName(Rating rating);
// "acn" or "acr", as a CSV column or a JSON key names the rating.
std::string_view ratingKey(Rating rating);

// The highest tire pressure the code allows, MPa; none for category W. Throws
// std::invalid_argument for a tire letter that is not W, X, Y or Z.
std::optional<double> tirePressureLimitMpa(const StrengthCode& code);

}  // namespace dunaro
