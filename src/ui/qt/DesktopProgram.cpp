#include "ui/qt/DesktopProgram.h"

#include <QGuiApplication>
#include <QScreen>
#include <optional>

#include "app/MainFrame.h"
#include "app/Startup.h"
#include "flexible/FlexibleCommands.h"
#include "library/AircraftSelection.h"
#include "library/LibraryCommands.h"
#include "rigid/PccCommands.h"
#include "rigid/RigidCommands.h"
#include "ui/main/GearPlot.h"
#include "ui/main/OutputGridInputs.h"
#include "ui/main/ParameterDialogs.h"
#include "ui/main/SelectedWheelDialogs.h"
#include "ui/main/UnitsSwitch.h"
#include "ui/main/WheelEditor.h"
#include "ui/qt/QtCanvas.h"

namespace dunaro {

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

    // Computations.
    w.onClick(Control::cmdACNFlexCompute, [this] { FlexibleRunClick(ctx_); });
    w.onClick(Control::cmdACNRigidCompute, [this] { RigidRunClick(ctx_); });
    w.onClick(Control::cmdACDesign, [this] { AcThicknessClick(ctx_); });
    w.onClick(Control::cmdPCCDesign, [this] { PccThicknessClick(ctx_); });
    w.onClick(Control::chkNew06Alphas, [this] { New06AlphasClick(ctx_); });
    w.onGridClick(GridId::grdParms, [this](int row, int) { ParmGridClick(ctx_, row); });
    w.onGridClick(GridId::grdOutput, [this](int row, int col) { OutputGridClick(ctx_, row, col); });

    // Library functions.
    w.onClick(Control::cmdSaveACinLibrary, [this] { SaveAircraft(ctx_); });
    w.onClick(Control::cmdAddACtoLibrary, [this] { AddAircraft(ctx_); });
    w.onClick(Control::cmdRemoveACfromLibrary, [this] { RemoveAircraft(ctx_); });

    // The wheel editor on the gear plot.
    w.onClick(Control::cmdAddWheel, [this] { AddWheelClick(ctx_); });
    w.onClick(Control::cmdMoveWheel, [this] { MoveWheelClick(ctx_); });
    w.onClick(Control::cmdRemoveWheel, [this] { RemoveWheelClick(ctx_); });
    w.onClick(Control::cmdSelectWheel, [this] { SelectWheelClick(ctx_); });
    w.onClick(Control::lblXSelected, [this] { SelectedXClick(ctx_); });
    w.onClick(Control::lblYSelected, [this] { SelectedYClick(ctx_); });
    QtCanvas& gear = w.gearCanvas();
    // Only the left and right buttons take part in the editor.
    const auto button = [](int b) -> std::optional<MouseButton> {
        if (b == Qt::LeftButton) return MouseButton::Left;
        if (b == Qt::RightButton) return MouseButton::Right;
        return std::nullopt;
    };
    QObject::connect(&gear, &QtCanvas::mouseDown, [this, button](int b, double x, double y) {
        if (const auto mb = button(b)) GearMouseDown(ctx_, drag_, *mb, x, y);
    });
    QObject::connect(&gear, &QtCanvas::mouseMove, [this](int, double x, double y) { GearMouseMove(ctx_, drag_, x, y); });
    QObject::connect(&gear, &QtCanvas::mouseUp, [this, button](int b, double, double) {
        if (const auto mb = button(b)) GearMouseUp(ctx_, drag_, *mb);
    });
    QObject::connect(&gear, &QtCanvas::doubleClicked, [this](double, double) { GearDblClick(ctx_); });
    w.onClick(Control::cmdExit, [this] { main_.close(); });
    w.onCloseQuery([this] { return QueryUnload(ctx_); });
    w.onResized([this] { PlotGear(ctx_); });
}

void DesktopProgram::start(const std::string& appFolder) {
    const QScreen* screen = main_.screen() != nullptr ? main_.screen() : QGuiApplication::primaryScreen();
    main_.sizeForScreen(*screen);
    startProgram(ctx_, appFolder);
    main_.centreOnScreen(*screen);
    main_.arrangeAndShow();
}

}  // namespace dunaro
