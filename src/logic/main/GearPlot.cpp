#include "logic/main/GearPlot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/aircraft/DerivedQuantities.h"
#include "engine/core/NumberFormat.h"
#include "logic/main/AcnGraph.h"
#include "logic/main/GearFaultNotice.h"
#include "logic/main/Grids.h"

namespace dunaro {

namespace {

// Extents of the user scale: the horizontal axis is the lateral Y, the vertical the longitudinal X.
struct Frame {
    double left = 0, right = 0, top = 0, bottom = 0;
};

// Half span of the picture when the wheels span nothing: without a contact radius a single wheel
// (or wheels on one spot) has no extent, and the picture still needs a scale.
constexpr double kNominalHalfSpan = 10;  // in
// Grid counts come from the library; a count beyond a 16-bit loop count is not a grid (it would
// only come from a damaged library file) and draws no lines.
constexpr double kMaxGridLines = 32767;

// The user scale around the wheels: the longitudinal extent with a margin of 1.5, the lateral one
// with 1.2, and the same scale in both directions, fitted to the picture's aspect.
Frame frameAround(const CurrentAircraft& a, double aspect) {
    double xmin = 1e20, xmax = -1e20, ymin = 1e20, ymax = -1e20;
    for (int k = 1; k <= a.NWheels; ++k) {
        xmin = std::min(xmin, a.WheelX[k]);
        xmax = std::max(xmax, a.WheelX[k]);
        ymin = std::min(ymin, a.WheelY[k]);
        ymax = std::max(ymax, a.WheelY[k]);
    }
    if (a.NWheels < 1) xmin = xmax = ymin = ymax = 0;
    xmin -= a.ContactRadius;
    xmax += a.ContactRadius;
    ymin -= a.ContactRadius;
    ymax += a.ContactRadius;

    double hX = (xmax - xmin) * 1.5 / 2, hY = (ymax - ymin) * 1.2 / 2;
    double cX = (xmax + xmin) / 2, cY = (ymax + ymin) / 2;
    const auto usable = [](double h) { return h > 0 && std::isfinite(h); };
    if (!std::isfinite(cX) || !std::isfinite(cY)) {
        cX = cY = 0;
        hX = hY = kNominalHalfSpan;
    } else if (!usable(hX) && !usable(hY)) {
        hX = hY = kNominalHalfSpan;
    } else if (!usable(hX)) {
        hX = hY;
    } else if (!usable(hY)) {
        hY = hX;
    }

    const float ratio = toSingle(hX / hY);
    Frame f;
    if (ratio < aspect) {
        f.left = cY - hY;
        f.right = cY + hY;
        f.top = cX + hY * aspect;
        f.bottom = cX - hY * aspect;
    } else {
        f.left = cY - hX / aspect;
        f.right = cY + hX / aspect;
        f.top = cX + hX;
        f.bottom = cX - hX;
    }
    return f;
}

// Height over width of the picture, in single precision as the window gives its size. A picture
// that is not laid out yet has no size; it is drawn as if square.
float pictureAspect(const Canvas& c) {
    const float w = toSingle(c.outerWidth()), h = toSingle(c.outerHeight());
    return w > 0 && h > 0 ? h / w : 1.0f;
}

void drawGrid(Canvas& c, const CurrentAircraft& a) {
    if (a.GridNX > 1 && a.GridNX <= kMaxGridLines) {
        const double step = (a.GridXMax - a.GridXOrigin) / (a.GridNX - 1);
        for (double l = 0; l <= a.GridNX - 1; ++l) {
            const double x = a.GridXOrigin + l * step;
            c.line(a.GridYOrigin, x, a.GridYMax, x);
        }
    }
    if (a.GridNY > 1 && a.GridNY <= kMaxGridLines) {
        const double step = (a.GridYMax - a.GridYOrigin) / (a.GridNY - 1);
        for (double l = 0; l <= a.GridNY - 1; ++l) {
            const double y = a.GridYOrigin + l * step;
            c.line(y, a.GridXOrigin, y, a.GridXMax);
        }
    }
}

// The centroid mark: a circle of four quadrants, the upper-right and lower-left in the fill
// colour, the others in the background colour, crossed by its two diameters.
void drawCentroid(Canvas& c, double xc, double yc, double rho) {
    constexpr double q = std::numbers::pi / 2;
    const Color fill = c.fillColor();
    const Color back = c.backColor();
    c.setFillColor(fill);
    c.pie(yc, xc, rho, 0, q);
    c.setFillColor(back);
    c.pie(yc, xc, rho, q, 2 * q);
    c.setFillColor(fill);
    c.pie(yc, xc, rho, 2 * q, 3 * q);
    c.setFillColor(back);
    c.pie(yc, xc, rho, 3 * q, 4 * q);
    c.setFillColor(fill);
    c.line(yc - rho, xc, yc + rho, xc);
    c.line(yc, xc - rho, yc, xc + rho);
}

}  // namespace

void PlotGear(AppContext& ctx) {
    ProgramState& s = ctx.state;
    CurrentAircraft& a = s.ac;
    Canvas& c = ctx.gear;

    // The picture's own colours and modes, set again on each redraw so that an interrupted drag
    // (XOR pen, white, transparent fill) cannot leave them behind.
    c.setBackColor(kGearBackground);
    c.setForeColor(kBlack);
    c.setFillColor(kBlack);
    c.setFillSolid(true);
    c.setDrawMode(DrawMode::CopyPen);
    c.clear();

    // Without a contact radius nothing that is sized by it can be drawn: the wheels, the default
    // grid, the centroid mark and the cross. The frame, a grid of the library record and the ACN
    // graph still are.
    const GearGeometry g = updateGearGeometry(a, s.library[s.CurAC], s.ACNMode);
    noteGeometryFault(ctx, g.fault);

    const Frame f = frameAround(a, pictureAspect(c));
    c.setScale(f.left, f.top, f.right - f.left, f.bottom - f.top);

    if (g.ok()) {
        for (int k = 1; k <= a.NWheels; ++k) c.circle(a.WheelY[k], a.WheelX[k], a.ContactRadius);
    }
    drawGrid(c, a);
    if (g.ok()) {
        const double rho = a.ContactRadius / 3;
        drawCentroid(c, g.xc, g.yc, rho);
        if (a.NWheels == 1) {
            // The mark sits on the only wheel: its outline would ring the disc's centre, so it is
            // drawn over in the background colour.
            const Color fore = c.foreColor();
            const bool solid = c.fillSolid();
            c.setForeColor(c.backColor());
            c.setFillSolid(false);
            c.circle(g.yc, g.xc, rho);
            c.setFillSolid(solid);
            c.setForeColor(fore);
        } else if (s.MarkedWheel > 0 && s.MarkedWheel <= a.NWheels) {
            const double x = a.WheelX[s.MarkedWheel], y = a.WheelY[s.MarkedWheel];
            const double reach = 0.6 * a.ContactRadius;
            const Color fore = c.foreColor();
            c.setForeColor(kWhite);
            c.line(y - reach, x, y + reach, x);
            c.line(y, x - reach, y, x + reach);
            c.setForeColor(fore);
        }
    }

    GraphACN(ctx);
    FillParmGrid(ctx);
}

}  // namespace dunaro
