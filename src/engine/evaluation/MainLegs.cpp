#include "engine/evaluation/MainLegs.h"

#include <algorithm>
#include <cmath>

#include "engine/units/Units.h"

namespace dunaro {

namespace {

// Coordinates within this of each other, in, are one track (the record keeps them in single
// precision).
constexpr double kSameTrack = 0.1;

std::vector<double> distinct(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::vector<double> out;
    for (double x : v)
        if (out.empty() || x - out.back() > kSameTrack) out.push_back(x);
    return out;
}

// The offset at which the leg's pattern (ascending) makes the group of tracks (ascending), if
// any: shifted, or mirrored and shifted.
std::optional<MainLeg> legOf(const std::vector<double>& pattern, const double* group) {
    const size_t k = pattern.size();
    const auto fits = [&](bool mirrored) -> std::optional<MainLeg> {
        const double offset = mirrored ? group[0] + pattern[k - 1] : group[0] - pattern[0];
        for (size_t j = 0; j < k; ++j) {
            const double expected = mirrored ? offset - pattern[k - 1 - j] : offset + pattern[j];
            if (std::abs(group[j] - expected) > kSameTrack) return std::nullopt;
        }
        return MainLeg{offset * units::kMmPerInch, mirrored};
    };
    // A leg left of the centre line is the mirror image of one on the right.
    const bool left = group[0] + group[k - 1] < 0;
    if (auto leg = fits(left)) return leg;
    return fits(!left);
}

}  // namespace

std::optional<std::vector<MainLeg>> mainLegsOf(const AircraftRecord& record) {
    const double legs = record.NMainGears;
    if (!(legs >= 1 && legs == std::floor(legs)) || record.NTires < 1 || record.NTires > kTiresPerRecord ||
        record.NTTracks < 1 || record.NTTracks > kTracksPerRecord)
        return std::nullopt;
    std::vector<double> tx;
    for (int i = 1; i <= record.NTires; ++i) tx.push_back(record.TX[static_cast<size_t>(i)]);
    const std::vector<double> pattern = distinct(tx);
    std::vector<double> tracks;
    for (int i = 1; i <= record.NTTracks; ++i) tracks.push_back(record.XAC[static_cast<size_t>(i)]);
    std::sort(tracks.begin(), tracks.end());
    const size_t k = pattern.size(), n = static_cast<size_t>(legs);
    if (tracks.size() != n * k) return std::nullopt;
    std::vector<MainLeg> out;
    for (size_t g = 0; g < n; ++g) {
        const std::optional<MainLeg> leg = legOf(pattern, &tracks[g * k]);
        if (!leg) return std::nullopt;
        out.push_back(*leg);
    }
    return out;
}

}  // namespace dunaro
