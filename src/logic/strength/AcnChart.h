#pragma once
// The chart of the strength window: the ACN or the ACR against gross weight as the manufacturers
// draw it, eight lines (flexible pavement on subgrade categories A to D in blues, rigid pavement
// in reds, each labelled at its right end "F-A" .. "R-D"), with the line the code is checked on in
// black, the code's number (PCN or PCR) and the top of the overload band as horizontal lines and
// the maximum allowable weight as a vertical one (or a note when it lies beyond the weights
// drawn).
#include <optional>
#include <string>
#include <vector>

#include "engine/strength/AcnCurve.h"
#include "engine/strength/StrengthCode.h"
#include "engine/units/UnitSystem.h"
#include "logic/ports/Canvas.h"

namespace dunaro {

// The colours of the chart (0x00BBGGRR).
inline constexpr Color kFlexibleLineColors[4] = {0x00800000, 0x00C04000, 0x00E08040, 0x00F0B080};  // A .. D
inline constexpr Color kRigidLineColors[4] = {0x00000080, 0x000030C0, 0x004070E0, 0x0080A8F0};
inline constexpr Color kPcnLineColor = 0x00008000;
inline constexpr Color kBandLineColor = 0x0060C060;

// What the chart marks besides the eight lines.
struct ChartMarks {
    // Its line in black, its number and overload band drawn: only on a chart of the rating the
    // code is compared with (a PCN means nothing on a chart of ACRs).
    std::optional<StrengthCode> code;
    std::optional<double> maxWeightLb;  // the weight at which the rating equals the code's number
};

// Clears the canvas and draws the chart of the named aircraft's rating over its whole picture (the
// scale is the picture's outer size, y downward). Nothing but the frame and a note without points.
void drawRatingChart(Canvas& pic, const std::string& aircraft, const std::vector<CurvePoint>& points, Rating rating,
                     const ChartMarks& marks, const UnitSystem& u);

}  // namespace dunaro
