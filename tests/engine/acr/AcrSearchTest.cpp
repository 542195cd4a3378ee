#include "engine/acr/AcrSearch.h"

#include <cmath>
#include <gtest/gtest.h>

#include "support/ErrorNumber.h"

namespace dunaro::acr {
namespace {

using testing::errorNumberOf;

TEST(AcrSearch, FindsTheRootFromAFarGuessInEitherDirection) {
    const struct {
        const char* what;
        std::function<double(double)> f;
        double target, root, first, slope;
    } cases[] = {
        // A slab's stress, falling like a power of the thickness; the guess 20 times too thick.
        {"falling power", [](double h) { return 3.0e4 * std::pow(h, -1.7); }, 2.75, std::pow(3.0e4 / 2.75, 1 / 1.7), 4000, -1.7},
        // A strain that grows with the load, not as a power: the guessed slope is off.
        {"growing, curved", [](double l) { return std::log1p(l / 1000); }, 2, 1000 * (std::exp(2.0) - 1), 10, 0.8},
        // A damage that falls steeply, guessed far too shallow.
        {"steep", [](double t) { return std::pow(500 / t, 14.0); }, 1, 500, 80, -3},
    };
    for (const auto& c : cases) {
        int calls = 0;
        const auto f = [&](double x) -> std::optional<double> {
            ++calls;
            return c.f(x);
        };
        const SearchOutcome o = searchLogLog(f, c.target, {c.first, c.slope, 1, 1e6, 1e-10, 60});
        EXPECT_EQ(o.status, SearchStatus::Found) << c.what;
        EXPECT_NEAR(o.x / c.root, 1, 1e-9) << c.what;
        EXPECT_EQ(o.evaluations, calls) << c.what;
        EXPECT_LE(o.evaluations, 20) << c.what;
    }
}

// A base that gains a sublayer makes the response jump; the search must still close on the jump.
TEST(AcrSearch, ClosesOnAJumpAcrossTheTarget) {
    const auto f = [](double t) -> std::optional<double> { return (t < 330 ? 1.0006 : 0.55) * std::pow(330 / t, 12); };
    const SearchOutcome o = searchLogLog(f, 1, {678, -12, 76, 5000, 1e-8, 60});
    EXPECT_EQ(o.status, SearchStatus::Found);
    EXPECT_NEAR(o.x, 330, 1e-5);
    // No more steps than bisection of the bracket down to the tolerance: log2(ln(1.2) / 1e-8) = 24.
    EXPECT_LE(o.evaluations, 35);
}

TEST(AcrSearch, ReportsARootOutsideTheRangeAndAStop) {
    const auto falling = [](double x) -> std::optional<double> { return 100 / x; };
    EXPECT_EQ(searchLogLog(falling, 1, {50, -1, 10, 80, 1e-8, 60}).status, SearchStatus::AboveRange);
    EXPECT_EQ(searchLogLog(falling, 20, {50, -1, 10, 80, 1e-8, 60}).status, SearchStatus::BelowRange);
    int calls = 0;
    const auto stopped = [&](double x) -> std::optional<double> {
        if (++calls == 3) return std::nullopt;
        return 1 + 100 / x;
    };
    const SearchOutcome o = searchLogLog(stopped, 2.7, {50, -1, 10, 80, 1e-8, 60});
    EXPECT_EQ(o.status, SearchStatus::Stopped);
    EXPECT_EQ(o.evaluations, 3);
}

TEST(AcrSearch, RejectsAResponseThatIsNotPositiveAndASearchThatDoesNotConverge) {
    EXPECT_EQ(errorNumberOf([] { searchLogLog([](double) { return std::optional<double>(0.0); }, 1, {50, -1, 10, 80, 1e-8, 60}); }),
              kErrOverflow);
    EXPECT_EQ(errorNumberOf([] { searchLogLog([](double) { return std::optional<double>(NAN); }, 1, {50, -1, 10, 80, 1e-8, 60}); }),
              kErrOverflow);
    // Two evaluations cannot close a bracket of 1e-8 on a curve.
    EXPECT_EQ(errorNumberOf([] { searchLogLog([](double x) { return std::optional<double>(1 + 100 / x); }, 2.7, {50, -1, 10, 80, 1e-8, 2}); }),
              kErrOverflow);
    EXPECT_EQ(errorNumberOf([] { searchLogLog([](double x) { return std::optional<double>(x); }, 1, {5, 1, 10, 80, 1e-8, 60}); }),
              kErrInvalidCall);
}

}  // namespace
}  // namespace dunaro::acr
