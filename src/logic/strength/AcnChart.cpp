/*
 * Draws the rating curves in one pass over the canvas: it lays out the plot area from the text
 * height, fixes the data ranges, then draws grid, curves, labels and the code's marks, later items
 * covering earlier ones. Plot turns a weight and a rating into picture positions, so its ranges
 * have to be final before the first grid line. Weights arrive in pounds and are multiplied by
 * WeightFactor before they meet the x range. Without points it stops after the frame and a note.
 */
#include "logic/strength/AcnChart.h"

#include <algorithm>
#include <cmath>

#include "engine/core/NumberFormat.h"
#include "engine/strength/StrengthCheck.h"
#include "engine/strength/StrengthReport.h"

namespace dunaro {

namespace {

// A step of 1, 2 or 5 times a power of ten that divides span into about `parts` pieces.
double niceStep(double span, int parts) {
    // The span has to be above 0 for the logarithm. A span of 105 in 6 parts gives 17.5, a power
    // of 10, and the first multiple not below 17.5 is 20. A raw step of 7 passes 1, 2 and 5 and
    // ends at 10.
    const double raw = span / parts;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * power >= raw) return m * power;
    return 10 * power;
}

// The plot area in picture units and the data range it shows.
struct Plot {
    double left = 0, right = 0, top = 0, bottom = 0;
    double x0 = 0, x1 = 1;  // weight in display units
    double yMax = 1;        // the rating at the top; 0 at the bottom
    // Divides by the width of the range, so x1 must differ from x0; drawRatingChart widens a range
    // of no width before it calls this.
    double x(double weight) const { return left + (weight - x0) / (x1 - x0) * (right - left); }
    double y(double rating) const { return bottom - rating / yMax * (bottom - top); }
};

void centredText(Canvas& pic, double x, double y, const std::string& s) { pic.text(x - pic.textWidth(s) / 2, y, s); }

}  // namespace

void drawRatingChart(Canvas& pic, const std::string& aircraft, const std::vector<CurvePoint>& points, Rating rating,
                     const ChartMarks& marks, const UnitSystem& u) {
    const std::string rated(ratingName(rating));
    const double W = pic.outerWidth(), H = pic.outerHeight();
    pic.setScale(0, 0, W, H);
    pic.setBackColor(kWhite);
    pic.setDrawMode(DrawMode::CopyPen);
    pic.setFillSolid(false);
    pic.clear();
    pic.setForeColor(kBlack);
    const double lineHeight = std::abs(pic.textHeight(rated));

    Plot p;
    p.left = 0.1 * W;
    p.right = 0.88 * W;
    p.top = 0.06 * H + 1.5 * lineHeight;
    p.bottom = 0.94 * H - 2.5 * lineHeight;
    centredText(pic, W / 2, 0.03 * H, aircraft + ": " + rated + " against gross weight");
    if (points.empty()) {
        pic.line(p.left, p.bottom, p.right, p.bottom);
        pic.line(p.left, p.bottom, p.left, p.top);
        centredText(pic, (p.left + p.right) / 2, (p.top + p.bottom) / 2, "No " + rated + " table computed yet");
        return;
    }

    // The ranges: the weights drawn, and the rating from 0 to above the highest line and the band.
    p.x0 = points.front().weightLb * u.WeightFactor;
    p.x1 = points.back().weightLb * u.WeightFactor;
    // A table of a single weight has no width: 100000 becomes the range 95000 to 105000, with the
    // point in the middle.
    if (p.x1 <= p.x0) {
        p.x0 *= 0.95;
        p.x1 *= 1.05;
    }
    // A code of the other rating is dropped here once, which turns off its black line, its band
    // and the maximum weight together.
    const std::optional<StrengthCode> code = marks.code && ratingOf(*marks.code) == rating ? marks.code : std::nullopt;
    double highest = 0;
    for (const CurvePoint& point : points)
        for (const auto* ratings : {&point.flexible, &point.rigid})
            if (*ratings) highest = std::max(highest, *std::max_element((*ratings)->begin(), (*ratings)->end()));
    if (code) highest = std::max(highest, overloadLimit(code->pavement) * code->value);
    // The floor of 1 keeps the step finite when no weight has a rating. With a highest value of
    // 100 the scale needs 105, the step is 20 and the top is rounded up to 120, so the top grid
    // line lies on the edge of the plot.
    const double yStep = niceStep(std::max(highest, 1.0) * 1.05, 6);
    p.yMax = std::ceil(std::max(highest, 1.0) * 1.05 / yStep) * yStep;

    // Axes, grid and their numbers.
    const Color grid = 0x00E0E0E0;
    // The value grows by repeated addition, so the small tolerance keeps a rounding error from
    // losing the top line.
    for (double value = 0; value <= p.yMax + 1e-9 * p.yMax; value += yStep) {
        pic.setForeColor(value == 0 ? kBlack : grid);
        pic.line(p.left, p.y(value), p.right, p.y(value));
        pic.setForeColor(kBlack);
        const std::string label = formatNumber(value, "0");
        pic.text(p.left - pic.textWidth(label + " "), p.y(value) - lineHeight / 2, label);
    }
    const double xStep = niceStep(p.x1 - p.x0, 6);
    // Starts at the first whole multiple of the step inside the range: from 95000 to 105000 the
    // step is 2000 and the first line stands at 96000.
    for (double w = std::ceil(p.x0 / xStep) * xStep; w <= p.x1 + 1e-9 * p.x1; w += xStep) {
        pic.setForeColor(grid);
        pic.line(p.x(w), p.top, p.x(w), p.bottom);
        pic.setForeColor(kBlack);
        pic.line(p.x(w), p.bottom, p.x(w), p.bottom + lineHeight / 3);
        centredText(pic, p.x(w), p.bottom + lineHeight / 2, formatNumber(w, u.WeightFormat));
    }
    pic.line(p.left, p.bottom, p.left, p.top);
    centredText(pic, (p.left + p.right) / 2, p.bottom + 1.6 * lineHeight, "Gross weight, " + u.WeightUnit);
    pic.text(0.01 * W, p.top - 1.3 * lineHeight, rated);

    // The eight lines, the code's last so that it lies on top; a weight at which an engine
    // failed leaves a gap.
    struct Line {
        char pavement;
        size_t category;
    };
    std::vector<Line> lines;
    for (const char pavement : {'F', 'R'})
        for (size_t c = 0; c < 4; ++c) lines.push_back({pavement, c});
    const auto isCodes = [&](const Line& l) {
        return code && code->pavement == l.pavement && static_cast<size_t>(subgradeIndex(code->subgrade)) == l.category;
    };
    // The partition is stable, so the other lines keep their order. For a code on flexible
    // pavement, category B, the order becomes F-A, F-C, F-D, R-A to R-D, F-B.
    std::stable_partition(lines.begin(), lines.end(), [&](const Line& l) { return !isCodes(l); });
    struct Label {
        double x, y;
        std::string text;
        Color color;
    };
    std::vector<Label> labels;
    for (const Line& l : lines) {
        const Color color = isCodes(l) ? kBlack : (l.pavement == 'F' ? kFlexibleLineColors : kRigidLineColors)[l.category];
        pic.setForeColor(color);
        const auto ratingAt = [&](const CurvePoint& point) -> std::optional<double> {
            const auto& ratings = l.pavement == 'F' ? point.flexible : point.rigid;
            if (!ratings) return std::nullopt;
            return (*ratings)[l.category];
        };
        // The end of the previous segment, empty at the start and after a weight without a rating,
        // so that no line is drawn across the gap.
        std::optional<std::pair<double, double>> last;
        for (const CurvePoint& point : points) {
            const std::optional<double> value = ratingAt(point);
            if (!value) {
                last.reset();
                continue;
            }
            const std::pair<double, double> at{p.x(point.weightLb * u.WeightFactor), p.y(*value)};
            if (last) pic.line(last->first, last->second, at.first, at.second);
            last = at;
        }
        // Still set only when the last weight has a rating, so a label stands where its line
        // reaches the right end.
        if (last)
            labels.push_back({last->first + 0.01 * W, last->second - lineHeight / 2,
                              std::string(1, l.pavement) + "-" + char('A' + l.category), color});
    }
    // The labels of lines that end close together are moved apart, a line of text each.
    std::sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) { return a.y < b.y; });
    // Works from the top down, so each label is held against the final place of the one above.
    // With a line height of 12, labels at 100, 104 and 130 move to 100, 112 and 130.
    for (size_t i = 1; i < labels.size(); ++i) labels[i].y = std::max(labels[i].y, labels[i - 1].y + lineHeight);
    for (const Label& label : labels) {
        pic.setForeColor(label.color);
        pic.text(label.x, label.y, label.text);
    }

    // The code's number, the top of the overload band and the maximum allowable weight.
    if (code) {
        const std::string method(methodName(code->method));
        const double number = code->value;
        const double limit = overloadLimit(code->pavement);
        pic.setForeColor(kBandLineColor);
        // The band's text goes above its line and the code's text below its own, which keeps the
        // two apart when the lines lie close. The range already includes the band, so this line
        // stays inside the plot.
        pic.line(p.left, p.y(limit * number), p.right, p.y(limit * number));
        pic.text(p.left + 0.01 * W, p.y(limit * number) - 1.1 * lineHeight, formatNumber(limit, "0.00") + " x " + method);
        pic.setForeColor(kPcnLineColor);
        pic.line(p.left, p.y(number), p.right, p.y(number));
        pic.text(p.left + 0.01 * W, p.y(number) + 0.1 * lineHeight, method + " " + formatNumber(number, "0.#"));
        if (marks.maxWeightLb) {
            const double w = *marks.maxWeightLb * u.WeightFactor;
            const std::string label = "maximum " + weightText(*marks.maxWeightLb, u);
            if (w >= p.x0 && w <= p.x1) {
                pic.line(p.x(w), p.bottom, p.x(w), p.y(number));
                // Near the right edge the label is pulled back to end at the edge of the plot.
                const double x = std::min(p.x(w) + 0.01 * W, p.right - pic.textWidth(label));
                pic.text(x, p.y(number) - 2.2 * lineHeight, label);
            } else {
                pic.text(p.right - pic.textWidth(label + " (beyond the chart)"), p.top, label + " (beyond the chart)");
            }
        }
    }
    pic.setForeColor(kBlack);
}

}  // namespace dunaro
