#include "engine/strength/StrengthCheck.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace dunaro {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

StrengthCode codeOf(const char* text) { return *parseStrengthCode(text).code; }

TirePressure mpa(double value) { return {value, PressureUnit::MPa}; }
TirePressure psi(double value) { return {value, PressureUnit::psi}; }

TEST(StrengthCheck, VerdictAtTheEdgesOfTheBandsAndTheTireLimits) {
    const struct {
        const char* code;
        double rating;
        TirePressure tire;
        Verdict verdict;
        bool tireWithinLimit;
    } cases[] = {
        // ACN against PCN; the edges belong to the better verdict.
        {"PCN 80/F/B/W/T", 79.9, mpa(1.5), Verdict::Permitted, true},
        {"PCN 80/F/B/W/T", 80, mpa(1.5), Verdict::Permitted, true},
        {"PCN 80/F/B/W/T", 80.01, mpa(1.5), Verdict::Overload, true},
        {"PCN 80/F/B/W/T", 88, mpa(1.5), Verdict::Overload, true},       // 10 % above exactly
        {"PCN 80/F/B/W/T", 88.01, mpa(1.5), Verdict::NotPermitted, true},
        {"PCN 80/R/B/W/T", 84, mpa(1.5), Verdict::Overload, true},       // 5 % above exactly
        {"PCN 80/R/B/W/T", 84.01, mpa(1.5), Verdict::NotPermitted, true},
        {"PCN 80/R/B/W/T", 88, mpa(1.5), Verdict::NotPermitted, true},   // within the flexible band only
        {"PCN 35.8/R/B/W/T", 35.8, mpa(1.5), Verdict::Permitted, true},
        {"PCN 35.8/R/B/W/T", 37.59, mpa(1.5), Verdict::Overload, true},  // 37.59 / 35.8 = 1.0500000000000003
        {"PCN 10.2/R/B/W/T", 10.71, mpa(1.5), Verdict::Overload, true},  // 10.71 / 10.2 = 1.0500000000000003
        {"PCN 80.3/F/B/W/T", 88.33, mpa(1.5), Verdict::Overload, true},
        {"PCN 80/F/B/W/T", 0, mpa(1.5), Verdict::Permitted, true},
        // Tire pressure against the category, in MPa or psi.
        {"PCN 80/F/B/W/T", 50, mpa(3.0), Verdict::Permitted, true},
        {"PCN 80/F/B/X/T", 50, mpa(1.75), Verdict::Permitted, true},
        {"PCN 80/F/B/X/T", 50, mpa(1.7501), Verdict::NotPermitted, false},
        {"PCN 80/F/B/X/T", 50, psi(253.8), Verdict::Permitted, true},    // 1.74989 MPa
        {"PCN 80/F/B/X/T", 50, psi(254), Verdict::NotPermitted, false},  // 1.75127 MPa
        {"PCN 80/F/B/Y/T", 50, mpa(1.25), Verdict::Permitted, true},
        {"PCN 80/F/B/Y/T", 50, psi(181.3), Verdict::Permitted, true},   // 1.25 MPa to the tenth of a psi
        {"PCN 80/F/B/Y/T", 50, psi(181.4), Verdict::NotPermitted, false},
        {"PCN 80/F/B/Y/T", 50, psi(181.3f), Verdict::Permitted, true},  // as a library record holds it
        {"PCN 80/F/B/Z/T", 50, mpa(0.5), Verdict::Permitted, true},
        {"PCN 80/F/B/Z/T", 50, mpa(0.51), Verdict::NotPermitted, false},
        {"PCN 80/F/B/0.80 MPa/T", 50, mpa(0.8), Verdict::Permitted, true},
        {"PCN 80/F/B/0.80 MPa/T", 50, psi(116.1), Verdict::NotPermitted, false},   // 0.80048 MPa
        {"PCN 80/F/B/218 psi/T", 50, psi(218), Verdict::Permitted, true},
        {"PCN 80/F/B/218 psi/T", 50, mpa(1.503), Verdict::Permitted, true},        // limit 1.503057 MPa
        {"PCN 80/F/B/218 psi/T", 50, psi(218.1), Verdict::NotPermitted, false},
        // 200 psi is 1.3789514 MPa, but 200 x 0.006894757 gives 1.3789513999999998.
        {"PCN 80/F/B/200 psi/T", 50, mpa(1.3789514), Verdict::Permitted, true},
        // A tire pressure over the limit is not permitted whatever the ACN.
        {"PCN 80/F/B/Y/T", 85, mpa(1.3), Verdict::NotPermitted, false},
        {"PCN 80/F/B/Y/T", 95, mpa(1.3), Verdict::NotPermitted, false},
        {"PCN 80/F/B/Y/T", 85, mpa(1.2), Verdict::Overload, true},
        // An ACR against a PCR: the same bands and tire categories.
        {"PCR 760/F/B/W/T", 760, mpa(1.5), Verdict::Permitted, true},
        {"PCR 760/F/B/W/T", 760.1, mpa(1.5), Verdict::Overload, true},
        {"PCR 760/F/B/W/T", 836, mpa(1.5), Verdict::Overload, true},      // 10 % above exactly
        {"PCR 760/F/B/W/T", 836.1, mpa(1.5), Verdict::NotPermitted, true},
        {"PCR 580/R/C/W/T", 609, mpa(1.5), Verdict::Overload, true},      // 5 % above exactly
        {"PCR 580/R/C/W/T", 609.1, mpa(1.5), Verdict::NotPermitted, true},
        {"PCR 580/R/C/W/T", 638, mpa(1.5), Verdict::NotPermitted, true},  // within the flexible band only
        {"PCR 760/F/B/X/T", 500, mpa(1.75), Verdict::Permitted, true},
        {"PCR 760/F/B/X/T", 500, psi(254), Verdict::NotPermitted, false},
        {"PCR 760/F/B/Z/T", 800, mpa(0.5), Verdict::Overload, true},
        {"PCR 760/F/B/Z/T", 500, mpa(0.51), Verdict::NotPermitted, false},
    };
    for (const auto& c : cases) {
        const StrengthCheck check = checkAgainstCode(c.rating, c.tire, codeOf(c.code));
        EXPECT_EQ(verdictText(check.verdict), verdictText(c.verdict)) << c.code << " rating " << c.rating << " tire " << c.tire.value;
        EXPECT_EQ(check.tireWithinLimit, c.tireWithinLimit) << c.code << " tire " << c.tire.value;
        EXPECT_DOUBLE_EQ(check.ratio, c.rating / codeOf(c.code).value) << c.code << " rating " << c.rating;
    }
}

TEST(StrengthCheck, VerdictTextsAndOverloadAdvice) {
    EXPECT_EQ(verdictText(Verdict::Permitted), "permitted");
    EXPECT_EQ(verdictText(Verdict::Overload), "overload");
    EXPECT_EQ(verdictText(Verdict::NotPermitted), "not permitted");
    EXPECT_EQ(overloadAdvice(codeOf("PCN 80/F/B/W/T")),
              "Overload: an ACN up to 10 % above the PCN on flexible pavement is acceptable for occasional movements "
              "only, about 5 % of the annual departures at most, and not on a pavement that shows distress.");
    EXPECT_EQ(overloadAdvice(codeOf("PCN 80/R/B/W/T")),
              "Overload: an ACN up to 5 % above the PCN on rigid pavement is acceptable for occasional movements "
              "only, about 5 % of the annual departures at most, and not on a pavement that shows distress.");
    EXPECT_EQ(overloadAdvice(codeOf("PCR 760/F/B/W/T")),
              "Overload: an ACR up to 10 % above the PCR on flexible pavement is acceptable for occasional movements "
              "only, about 5 % of the annual departures at most, and not on a pavement that shows distress (the "
              "overload guidance of the ACN-PCN method, which holds for the ACR-PCR method too).");
    EXPECT_EQ(overloadAdvice(codeOf("PCR 580/R/C/W/T")),
              "Overload: an ACR up to 5 % above the PCR on rigid pavement is acceptable for occasional movements "
              "only, about 5 % of the annual departures at most, and not on a pavement that shows distress (the "
              "overload guidance of the ACN-PCN method, which holds for the ACR-PCR method too).");
}

TEST(StrengthCheck, RefusesInputsItCannotJudge) {
    const StrengthCode pcn = codeOf("PCN 80/F/B/X/T");
    for (double acn : {-1.0, kNaN, kInfinity}) EXPECT_THROW(checkAgainstCode(acn, mpa(1), pcn), std::invalid_argument) << acn;
    for (double p : {0.0, -1.0, kNaN}) EXPECT_THROW(checkAgainstCode(50, mpa(p), pcn), std::invalid_argument) << p;

    StrengthCode bad = pcn;
    bad.value = 0;
    EXPECT_THROW(checkAgainstCode(50, mpa(1), bad), std::invalid_argument);
    bad = pcn;
    bad.pavement = 'X';
    EXPECT_THROW(checkAgainstCode(50, mpa(1), bad), std::invalid_argument);
    bad = pcn;
    bad.tire = 'Q';
    EXPECT_THROW(checkAgainstCode(50, mpa(1), bad), std::invalid_argument);
}

}  // namespace
}  // namespace dunaro
