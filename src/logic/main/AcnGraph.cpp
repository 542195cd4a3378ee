#include "logic/main/AcnGraph.h"

#include <algorithm>
#include <cmath>

#include "engine/core/NumberFormat.h"

namespace dunaro {

namespace {

// The vertical scale is a 16-bit count of tens; a larger ACN is not one an engine gives.
constexpr double kMaxTens = 32767;

// One ACN polyline from category D towards A, ending before the first category not computed.
void drawSeries(Canvas& c, const OneBased<double, kCategories>& acn, const OneBased<double, kCategories>& x,
                double yb, double s) {
    for (int i = 1; i <= 3; ++i) {
        if (acn[i + 1] == 0) break;
        c.line(x[i], yb + s * acn[i], x[i + 1], yb + s * acn[i + 1]);
    }
}

}  // namespace

void GraphACN(AppContext& ctx) {
    const ProgramState& s = ctx.state;
    if (s.GraphHidden) return;
    Canvas& c = ctx.gear;
    const CategoryResults& r = s.results;

    const Color saved = c.foreColor();
    c.setForeColor(kGraphGrey);

    const double L = c.scaleLeft(), T = c.scaleTop(), W = c.scaleWidth(), H = c.scaleHeight();
    const double x0 = L + 0.11 * W, x1 = L + 0.9 * W;
    const double yb = T + 0.89 * H, yt = T + 0.1 * H;
    const double u = (x1 - x0) / 17;

    // Categories D, C, B, A at their standard CBR 3, 6, 10 and 15 on a 0-to-17 axis.
    const OneBased<double, kCategories> x{0, x0 + 3 * u, x0 + 6 * u, x0 + 10 * u, x0 + 15 * u};
    const char* const letter[] = {"", "D", "C", "B", "A"};
    double letterHeight = 0;
    for (int i = 1; i <= kCategories; ++i) {
        const double tickEnd = yb + 0.01 * H;
        c.line(x[i], yb, x[i], tickEnd);
        c.text(x[i] - c.textWidth(letter[i]) / 2, tickEnd, letter[i]);
        letterHeight = c.textHeight(letter[i]);
    }
    const char* const title = "Subgrade Category";
    c.text(x0 + (x1 - x0 - c.textWidth(title)) / 2, yb + 0.01 * H + letterHeight - 0.005 * W, title);

    c.line(x0, yb, x0, yt);
    c.line(x0, yb, x1, yb);

    double vmax = 0;
    for (int i = 1; i <= kCategories; ++i) {
        for (double v : {r.ACNFlex[i], r.ACNRigid[i]}) {
            if (std::isfinite(v)) vmax = std::max(vmax, v);  // a value that is not a number sets no scale
        }
    }
    if (vmax == 0) vmax = 99;
    const double m = std::min(std::floor(vmax / 10) + 1, kMaxTens);
    const double step = (yt - yb) / (10 * m);
    const double h = c.textHeight("ABC");
    for (double k = 1; k <= m; ++k) {
        const double y = yb + 10 * k * step;
        c.line(x0, y, x0 - 0.01 * W, y);
        const std::string label = formatNumber(10 * k, "0");
        c.text(x0 - 0.01 * W - c.textWidth(label), y - h / 2, label);
    }

    const double w = c.textWidth(formatNumber((m / 2 + 1) * 10, "0"));
    const double ax = x0 - 0.02 * W - w - c.textWidth("A");
    const double ym = yb + (yt - yb) / 2;
    c.text(ax, ym - 1.5 * h, "A");
    c.text(ax, ym - 0.5 * h, "C");
    c.text(ax, ym + 0.5 * h, "N");

    c.setForeColor(kGraphFlexible);
    drawSeries(c, r.ACNFlex, x, yb, step);
    c.setForeColor(kGraphRigid);
    drawSeries(c, r.ACNRigid, x, yb, step);

    // End labels at category A: the higher end's label above its end point, the lower one's below,
    // each moved back towards the other by o, a third of the gap when the ends are closer than a
    // line of text and half a line otherwise.
    const double flexA = r.ACNFlex[4], rigidA = r.ACNRigid[4];
    const double t1 = c.textWidth("1");
    const double d = std::fabs(flexA - rigidA);
    const double o = std::fabs(h) >= d ? d / 3 : std::fabs(h) / 2;
    const double yF = yb + step * flexA, yR = yb + step * rigidA;
    const double lx = x[4] + t1;
    if (flexA > rigidA) {
        c.setForeColor(kGraphFlexible);
        c.text(lx, yF - h - o, "Flexible");
        if (rigidA != 0) {
            c.setForeColor(kGraphRigid);
            c.text(lx, yR + o, "Rigid");
        }
    } else if (rigidA > flexA) {
        if (flexA != 0) {
            c.setForeColor(kGraphFlexible);
            c.text(lx, yF + o, "Flexible");
        }
        c.setForeColor(kGraphRigid);
        c.text(lx, yR - h - o, "Rigid");
    }

    c.setForeColor(saved);
}

}  // namespace dunaro
