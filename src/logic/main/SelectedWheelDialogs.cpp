#include "logic/main/SelectedWheelDialogs.h"

#include <string>

#include "engine/core/NumberFormat.h"
#include "logic/main/GearPlot.h"
#include "logic/main/InputNumber.h"
#include "logic/main/WheelEditor.h"

namespace dunaro {

namespace {

constexpr double kCoordinateLimit = 1000;  // in, either side of the gear's origin

struct Axis {
    const char* name;         // "X" or "Y"
    const char* description;  // "longitudinal coordinate (X direction)"
    OneBased<double, kMaxWheels> CurrentAircraft::*wheels;
};

void changeSelectedCoordinate(AppContext& ctx, const Axis& axis) {
    ProgramState& s = ctx.state;
    // A computation running works on this gear; the selection stays until it has finished.
    if (s.WheelEditPrev != WheelEditStep::Select || s.FlexRunning || s.RigidRunning) return;
    if (s.SelectedWheel < 1 || s.SelectedWheel > s.ac.NWheels) return;
    const UnitSystem& u = s.units;
    double& coordinate = (s.ac.*axis.wheels)[s.SelectedWheel];
    const double lo = -kCoordinateLimit * u.LengthFactor, hi = kCoordinateLimit * u.LengthFactor;
    const std::string loText = formatNumber(lo, u.LengthFormat), hiText = formatNumber(hi, u.LengthFormat);

    const std::string prompt = std::string("The current ") + axis.description + kCrLf + "of the selected wheel is " +
                               formatNumber(u.LengthFactor * coordinate, u.LengthFormat) + " " + u.LengthUnit + "." +
                               kCrLf + kCrLf + "Enter a new value in the range:" + kCrLf + kCrLf + loText + " to " +
                               hiText + "." + kCrLf + kCrLf + "Click Cancel at any time to retain the old value.";
    double v = 0;
    bool moved = false;
    if (InputNumber(ctx.view, prompt, std::string("Changing Selected Wheel ") + axis.name, v)) {
        if (v < lo || v > hi) {
            ctx.view.messageBox("",
                                std::string(axis.name) + " coordinates cannot be less than " + loText + kCrLf +
                                    "or greater than " + hiText + "." + kCrLf + kCrLf + "The old value has been retained.",
                                Buttons::Ok);
        } else {
            moved = v / u.LengthFactor != coordinate;
            coordinate = v / u.LengthFactor;
        }
    }

    // Whatever the answer, the selection ends: the select button, whose caption is "Dese&lect"
    // now, clears it and redraws the gear.
    s.WheelEditPrev = WheelEditStep::TypedChange;
    ctx.view.setCaption(Control::lblXSelected, "");
    ctx.view.setCaption(Control::lblYSelected, "");
    SelectWheelClick(ctx);
    // A typed coordinate moves the wheel as a drag with "Move" does, so the results of the old
    // gear are cleared in the same way (on screen too) rather than shown beside the new gear.
    if (moved) {
        WheelsChanged(ctx);
    } else {
        PlotGear(ctx);
    }
}

}  // namespace

void SelectedXClick(AppContext& ctx) {
    changeSelectedCoordinate(ctx, {"X", "longitudinal coordinate (X direction)", &CurrentAircraft::WheelX});
}

void SelectedYClick(AppContext& ctx) {
    changeSelectedCoordinate(ctx, {"Y", "lateral coordinate (Y direction)", &CurrentAircraft::WheelY});
}

}  // namespace dunaro
