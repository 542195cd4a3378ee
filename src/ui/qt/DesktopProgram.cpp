/*
 * Connects the window's events to logic functions that work on one shared context. The start-up
 * sizes the window before the program logic runs and shows it once the logic is done.
 */
#include "ui/qt/DesktopProgram.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/MainFrame.h"
#include "app/Startup.h"
#include "library/AircraftSelection.h"
#include "ui/main/GearPlot.h"
#include "ui/main/UnitsSwitch.h"
#include "ui/main/WheelEditor.h"
#include "ui/qt/QtCanvas.h"

namespace dunaro {

// The context is declared last in the class, so the state and both windows already exist when it
// is built from them.
DesktopProgram::DesktopProgram() : ctx_{state_, main_, output_, main_.gearCanvas()} { connectEvents(); }

void DesktopProgram::connectEvents() {
    QtMainWindow& w = main_;
    w.onClick(Control::optCalcMode0, [this] { SwitchMode(ctx_, 0); });
    w.onClick(Control::optCalcMode1, [this] { SwitchMode(ctx_, 1); });
    w.onClick(Control::chkUnitsConversion, [this] { ApplyUnits(ctx_); });
    w.onClick(Control::lstACGroup, [this] { GroupClick(ctx_); });
    w.onClick(Control::lstLibFile, [this] { AircraftClick(ctx_); });
    w.onMouseDown(Control::lstLibFile, [this] { AircraftListMouseDown(ctx_); });
    w.onClick(Control::cmdRedraw, [this] { RedrawClick(ctx_); });
    w.onClick(Control::cmdExit, [this] { main_.close(); });
    w.onCloseQuery([this] { return QueryUnload(ctx_); });
    w.onResized([this] { PlotGear(ctx_); });
}

void DesktopProgram::start(const std::string& appFolder) {
    // The window may have no screen yet; the primary one then takes its place and must exist, as
    // it is dereferenced.
    const QScreen* screen = main_.screen() != nullptr ? main_.screen() : QGuiApplication::primaryScreen();
    main_.sizeForScreen(*screen);
    startProgram(ctx_, appFolder);
    main_.centreOnScreen(*screen);
    main_.arrangeAndShow();
}

}  // namespace dunaro
