#include "logic/output/AlphaChart.h"

#include <cmath>

#include "engine/flexible/Alpha.h"
#include "engine/core/NumberFormat.h"
#include "logic/main/RunSupport.h"

namespace dunaro {

namespace {

constexpr int kDecades = 6;        // coverages 10^0 to 10^6
constexpr double kAlphaTop = 1.4;  // alpha at the top of the plot
constexpr int kAlphaSteps = 7;     // alpha grid lines every 0.2
constexpr int kMaxChartWheels = 24;
constexpr int kSegments = 20;      // straight pieces per curve

// The plot area in the picture's own scale.
struct ChartLayout {
    double PL, PR, PT, PB;  // plot left and right, plot top, axis line (alpha 0)
    double DW;              // width of one decade of coverages
    double AS;              // picture units per unit of alpha (negative when y grows downward)
    double TW, TH;          // tick length, tick extension below the axis
    double LH;              // one line of text
};

ChartLayout chartLayout(const Canvas& pic) {
    const double L0 = pic.scaleLeft(), T0 = pic.scaleTop(), W = pic.scaleWidth(), H = pic.scaleHeight();
    ChartLayout c{};
    c.PL = L0 + 0.11 * W;
    c.PR = L0 + 0.9 * W;
    c.PT = T0 + 0.1 * H;
    c.PB = T0 + 0.89 * H;
    c.DW = (c.PR - c.PL) / kDecades;
    c.AS = (c.PT - c.PB) / kAlphaTop;
    c.TW = 0.01 * W;
    c.TH = 0.01 * H;
    c.LH = pic.textHeight("ABC");
    return c;
}

// Text centred on x with its top at y.
void centredText(Canvas& pic, double x, double y, std::string_view s) { pic.text(x - pic.textWidth(s) / 2, y, s); }

// A curve label: its top-left corner at decade d and alpha a.
struct CurveLabel {
    const char* text;
    double d, a;
};
constexpr CurveLabel kRevisedLabels[] = {
    {"1", 4.7, 1.17}, {"2", 5.08, 1.075}, {"4", 5.35, 0.94}, {"6", 5.49, 0.824}, {"24", 5.6, 0.65},
};
constexpr CurveLabel kDesignChartLabels[] = {
    {"1", 4.7, 1.2}, {"2", 5.0, 1.1}, {"3", 5.15, 1.02}, {"24", 5.3, 0.69},
};

}  // namespace

void GraphAlphaCurves(AppContext& ctx) {
    if (ctx.alphaCurves == nullptr) return;
    Canvas& pic = *ctx.alphaCurves;
    const ChartLayout c = chartLayout(pic);
    const Color previous = pic.foreColor();
    pic.setForeColor(kBlack);

    for (int k = 0; k <= kDecades; ++k) {
        const double x = c.PL + k * c.DW;
        pic.line(x, c.PT, x, c.PB + c.TH);
        centredText(pic, x, c.PB + c.TH, formatNumber(k, "0"));
    }
    centredText(pic, (c.PL + c.PR) / 2, c.PB + c.TH + c.LH, "log10 (Coverages)");

    pic.line(c.PL, c.PB, c.PL, c.PT);
    pic.line(c.PL, c.PB, c.PR, c.PB);

    for (int i = 0; i <= kAlphaSteps; ++i) {
        const double a = 0.2 * i;
        const double y = c.PB + a * c.AS;
        pic.line(c.PR, y, c.PL - c.TW, y);
        const std::string label = formatNumber(a, "0.0");
        pic.text(c.PL - c.TW - pic.textWidth(label), y - c.LH / 2, label);
    }

    // The vertical title stands one letter per line left of the widest alpha label.
    const double titleX = c.PL - 2 * c.TW - pic.textWidth(formatNumber(0.2, "00.0")) - pic.textWidth("A");
    const double ym = c.PB + (c.PT - c.PB) / 2;
    const char* const letters[] = {"A", "L", "P", "H", "A"};
    for (int j = 0; j < 5; ++j) pic.text(titleX, ym + (j - 2.5) * c.LH, letters[j]);

    // The "'06 Alphas" choice decides the family at every point, as a run reads it at its start.
    WindowRunControl control(ctx);
    auto alpha = [&](int n, double coverages) {
        return ctx.state.New06Alphas ? RevisedAlpha06(n, coverages, control) : ChartAlpha(n, coverages);
    };
    for (int n = 1; n <= kMaxChartWheels; ++n) {
        double x0 = c.PL, y0 = c.PB + alpha(n, 1) * c.AS;
        for (int g = 1; g <= kSegments; ++g) {
            const double h = g * static_cast<double>(kDecades) / kSegments;
            const double x = c.PL + h * c.DW, y = c.PB + alpha(n, std::pow(10.0, h)) * c.AS;
            pic.line(x0, y0, x, y);
            x0 = x;
            y0 = y;
        }
    }

    const double middle = (c.PL + c.PR) / 2;
    centredText(pic, middle, c.PT - 2.5 * c.LH, "Alpha Curves For 1 Through 24 Wheels");
    centredText(pic, middle, c.PT - 1.5 * c.LH, "as Computed in the Program");

    const bool revised = ctx.state.New06Alphas;
    const auto draw = [&](const auto& labels) {
        for (const CurveLabel& l : labels) pic.text(c.PL + l.d * c.DW, c.PB + l.a * c.AS, l.text);
    };
    if (revised)
        draw(kRevisedLabels);
    else
        draw(kDesignChartLabels);

    pic.setForeColor(previous);
}

void ShowAlphaClick(AppContext& ctx, DetailsWindow& window) {
    ctx.output.setVisible(OutputControl::txtOutput, false);
    ctx.output.setVisible(OutputControl::picAlphaCurves, true);
    window.ChartRequested = true;
    if (ctx.alphaCurves != nullptr) ctx.alphaCurves->clear();
    ctx.output.repaint(OutputControl::picAlphaCurves);
    GraphAlphaCurves(ctx);
}

void AlphaCurvesClick(AppContext& ctx) {
    if (ctx.alphaCurves != nullptr) ctx.alphaCurves->copyToClipboard();
}

}  // namespace dunaro
