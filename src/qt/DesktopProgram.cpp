#include "qt/DesktopProgram.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <optional>

#include "logic/main/MainFrame.h"
#include "logic/main/Startup.h"
#include "logic/main/FlexibleCommands.h"
#include "logic/main/AircraftSelection.h"
#include "logic/main/LibraryCommands.h"
#include "logic/main/PccCommands.h"
#include "logic/main/RigidCommands.h"
#include "logic/main/AboutBox.h"
#include "logic/main/GearPlot.h"
#include "logic/main/KeyPreview.h"
#include "logic/main/OutputGridInputs.h"
#include "logic/main/ParameterDialogs.h"
#include "logic/main/SelectedWheelDialogs.h"
#include "logic/main/UnitsSwitch.h"
#include "logic/main/WheelEditor.h"
#include "logic/output/AlphaChart.h"
#include "qt/QtCanvas.h"

namespace dunaro {

DesktopProgram::DesktopProgram() : ctx_{state_, main_, output_, main_.gearCanvas(), &output_.alphaCurves()} {
    connectEvents();
}

void DesktopProgram::connectEvents() {
    QtMainWindow& w = main_;
    // Every event of the main window ends with the windows beside it following what it changed.
    const auto on = [this, &w](Control c, std::function<void()> h) { w.onClick(c, followed(std::move(h))); };
    on(Control::optCalcMode0, [this] { SwitchMode(ctx_, 0); });
    on(Control::optCalcMode1, [this] { SwitchMode(ctx_, 1); });
    on(Control::chkUnitsConversion, [this] { ApplyUnits(ctx_); });
    on(Control::lstACGroup, [this] { GroupClick(ctx_); });
    on(Control::lstLibFile, [this] { AircraftClick(ctx_); });
    w.onMouseDown(Control::lstLibFile, [this] { AircraftListMouseDown(ctx_); });
    on(Control::cmdRedraw, [this] { RedrawClick(ctx_); });

    // Computations.
    on(Control::cmdACNFlexCompute, [this] { FlexibleRunClick(ctx_); });
    on(Control::cmdACNRigidCompute, [this] { RigidRunClick(ctx_); });
    on(Control::cmdACDesign, [this] { AcThicknessClick(ctx_); });
    on(Control::cmdPCCDesign, [this] { PccThicknessClick(ctx_); });
    on(Control::chkNew06Alphas, [this] { New06AlphasClick(ctx_); });
    w.onGridClick(GridId::grdParms, [this](int row, int) {
        ParmGridClick(ctx_, row);
        afterMainWindowEvent();
    });
    w.onGridClick(GridId::grdOutput, [this](int row, int col) {
        OutputGridClick(ctx_, row, col);
        afterMainWindowEvent();
    });

    // Library functions.
    on(Control::cmdSaveACinLibrary, [this] { SaveAircraft(ctx_); });
    on(Control::cmdAddACtoLibrary, [this] { AddAircraft(ctx_); });
    on(Control::cmdRemoveACfromLibrary, [this] { RemoveAircraft(ctx_); });

    // The wheel editor on the gear plot.
    on(Control::cmdAddWheel, [this] { AddWheelClick(ctx_); });
    on(Control::cmdMoveWheel, [this] { MoveWheelClick(ctx_); });
    on(Control::cmdRemoveWheel, [this] { RemoveWheelClick(ctx_); });
    on(Control::cmdSelectWheel, [this] { SelectWheelClick(ctx_); });
    on(Control::lblXSelected, [this] { SelectedXClick(ctx_); });
    on(Control::lblYSelected, [this] { SelectedYClick(ctx_); });
    QtCanvas& gear = w.gearCanvas();
    // Only the left and right buttons take part in the editor.
    const auto button = [](int b) -> std::optional<MouseButton> {
        if (b == Qt::LeftButton) return MouseButton::Left;
        if (b == Qt::RightButton) return MouseButton::Right;
        return std::nullopt;
    };
    QObject::connect(&gear, &QtCanvas::mouseDown, [this, button](int b, double x, double y) {
        if (const auto mb = button(b)) GearMouseDown(ctx_, drag_, *mb, x, y);
        afterMainWindowEvent();
    });
    QObject::connect(&gear, &QtCanvas::mouseMove, [this](int, double x, double y) { GearMouseMove(ctx_, drag_, x, y); });
    QObject::connect(&gear, &QtCanvas::mouseUp, [this, button](int b, double, double) {
        if (const auto mb = button(b)) GearMouseUp(ctx_, drag_, *mb);
        afterMainWindowEvent();
    });
    QObject::connect(&gear, &QtCanvas::doubleClicked, [this](double, double) { GearDblClick(ctx_); });
    w.onClick(Control::cmdExit, [this] { main_.close(); });
    w.onCloseQuery([this] { return QueryUnload(ctx_); });
    w.onResized([this] { PlotGear(ctx_); });

    // Details, about, help and the keys.
    w.onClick(Control::cmdOutputDetails, [this] { OutputDetailsClick(ctx_, details_, detailsPlacement()); });
    w.onClick(Control::cmdAbout, [this] { showAbout(); });
    w.onClick(Control::cmdHelp, [this] { showHelp(); });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &main_);
    QObject::connect(f1, &QShortcut::activated, &main_, [this] { showHelp(); });
    w.onKeyPress([this](int character) { return MainWindowKeyPress(ctx_, character); });

    // The details window.
    QtOutputWindow& d = output_;
    d.onActivate([this] {
        if (details_.loaded) DetailsActivate(ctx_, details_, detailsPlacement());
    });
    d.onGotFocus([this] { DetailsGotFocus(ctx_); });
    d.onPavementTypeMouseDown([this](int index) { PavementTypeMouseDown(ctx_, index); });
    d.onUnitConversions([this] { UnitConversionsClick(ctx_); });
    d.onShowAlpha([this] { ShowAlphaClick(ctx_, details_); });
    d.onChartClick([this] { AlphaCurvesClick(ctx_); });
    d.onBack([this] { BackClick(ctx_, details_); });

    // The analyses beyond the described window, one menu entry each.
    w.addAnalysis("Pavement &Strength...", [this] { strength_.open(); })->setObjectName("mnuPavementStrength");
    connectStrengthWindow();
    w.addAnalysis("A&CR...", [this] { acr_.open(); })->setObjectName("mnuAcr");
    connectAcrWindow();
    w.addAnalysis("Pavement &Evaluation...", [this] { evaluation_.open(); })->setObjectName("mnuPavementEvaluation");
    connectEvaluationWindow();
}

std::function<void()> DesktopProgram::followed(std::function<void()> handler) {
    return [this, handler = std::move(handler)] {
        handler();
        afterMainWindowEvent();
    };
}

void DesktopProgram::afterMainWindowEvent() {
    ShowWheelEditMode(ctx_);
    strength_.mainWindowChanged();
    acr_.mainWindowChanged();
}

void DesktopProgram::connectStrengthWindow() {
    QtStrengthWindow& v = strengthView_;
    StrengthWindow& s = strength_;
    v.onClick(StrengthButton::cmdCheck, [&s] { s.checkClick(); });
    v.onClick(StrengthButton::cmdTable, [&s] { s.tableClick(); });
    v.onClick(StrengthButton::cmdFleet, [&s] { s.fleetClick(); });
    v.onClick(StrengthButton::cmdStop, [&s] { s.stopClick(); });
    v.onClick(StrengthButton::cmdCopy, [&s] { s.copyClick(); });
    v.onClick(StrengthButton::cmdExport, [&s] { s.exportClick(); });
    v.onClick(StrengthButton::cmdPrint, [&s] { s.printClick(); });
    v.onClick(StrengthButton::cmdSavePdf, [&s] { s.savePdfClick(); });
    v.onActivate([&s] { s.activate(); });
    v.onClose([&s] { s.closing(); });
    v.onEscape([&s] { s.escape(); });
    v.onFieldEdited([&s](StrengthField f) { s.fieldEdited(f); });
    v.onPageChanged([&s] { s.pageChanged(); });
    v.onFleetFilterChanged([&s] { s.fleetFilterChanged(); });
    v.onFleetSorted([&s] { s.fleetOrderChanged(); });
    v.onFleetRowActivated([&s](int row) { s.fleetRowActivated(row); });
}

void DesktopProgram::selectAircraft(int record) {
    // As a click in the main window's lists: a changed gear is offered for saving first.
    selectRecordFromCode(ctx_, record);
    afterMainWindowEvent();
    main_.raise();
}

void DesktopProgram::connectAcrWindow() {
    QtAcrWindow& v = acrView_;
    AcrWindow& a = acr_;
    v.onClick(AcrButton::cmdCompute, [&a] { a.computeClick(); });
    v.onClick(AcrButton::cmdDetails, [&a] { a.detailsClick(); });
    v.onClick(AcrButton::cmdCopy, [&a] { a.copyClick(); });
    v.onClick(AcrButton::cmdExport, [&a] { a.exportClick(); });
    v.onClick(AcrButton::cmdPrint, [&a] { a.printClick(); });
    v.onClick(AcrButton::cmdSavePdf, [&a] { a.savePdfClick(); });
    v.onActivate([&a] { a.activate(); });
    v.onClose([&a] { a.closing(); });
    v.onEscape([&a] { a.escape(); });
    v.onPageChanged([&a] { a.pageChanged(); });
}

void DesktopProgram::connectEvaluationWindow() {
    QtEvaluationWindow& v = evaluationView_;
    EvaluationWindow& e = evaluation_;
    const std::pair<EvaluationButton, void (EvaluationWindow::*)()> clicks[] = {
        {EvaluationButton::cmdAdd, &EvaluationWindow::addClick},
        {EvaluationButton::cmdRemove, &EvaluationWindow::removeClick},
        {EvaluationButton::cmdPaste, &EvaluationWindow::pasteClick},
        {EvaluationButton::cmdOpen, &EvaluationWindow::openClick},
        {EvaluationButton::cmdSave, &EvaluationWindow::saveClick},
        {EvaluationButton::cmdSaveAs, &EvaluationWindow::saveAsClick},
        {EvaluationButton::cmdImport, &EvaluationWindow::importClick},
        {EvaluationButton::cmdExportTraffic, &EvaluationWindow::exportTrafficClick},
        {EvaluationButton::cmdEvaluate, &EvaluationWindow::evaluateClick},
        {EvaluationButton::cmdStop, &EvaluationWindow::stopClick},
        {EvaluationButton::cmdExportCsv, &EvaluationWindow::exportCsvClick},
        {EvaluationButton::cmdSavePdf, &EvaluationWindow::savePdfClick},
        {EvaluationButton::cmdPrint, &EvaluationWindow::printClick},
        {EvaluationButton::cmdAddLayer, &EvaluationWindow::addLayerClick},
        {EvaluationButton::cmdRemoveLayer, &EvaluationWindow::removeLayerClick},
        {EvaluationButton::cmdAcrReference, &EvaluationWindow::acrReferenceClick},
    };
    for (const auto& [b, handler] : clicks) v.onClick(b, [&e, handler = handler] { (e.*handler)(); });
    v.onFieldEdited([&e](EvaluationField f) { e.fieldEdited(f); });
    v.onChoiceChanged([&e](EvaluationChoice c) { e.choiceChanged(c); });
    v.onTrafficEdited([&e](int row, TrafficColumn column, const std::string& text) { e.trafficEdited(row, column, text); });
    v.onLayerEdited([&e](int row, LayerColumn column, const std::string& text) { e.layerEdited(row, column, text); });
    v.onActivate([&e] { e.activate(); });
    v.onCloseRequested([&e] { return e.closeRequested(); });
    v.onEscape([&e] { e.escape(); });
}

DetailsPlacement DesktopProgram::detailsPlacement() const {
    const MainFrameGeometry& frame = main_.frame();
    const QPoint corner = main_.frameGeometry().topLeft();
    return {corner.x() * frame.twipsPerPixel, corner.y() * frame.twipsPerPixel, frame.detailsTarget};
}

void DesktopProgram::showAbout() {
    if (about_ == nullptr) about_ = new QtAboutBox(&main_, aboutBoxTexts(querySystemInfo()));
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void DesktopProgram::showHelp() { help_.showFile(QString::fromStdString(helpFilePath(state_))); }

void DesktopProgram::start(const std::string& appFolder) {
    const QScreen* screen = main_.screen() != nullptr ? main_.screen() : QGuiApplication::primaryScreen();
    main_.sizeForScreen(*screen);
    output_.setTwipsPerPixel(main_.frame().twipsPerPixel);
    startProgram(ctx_, appFolder);
    main_.centreOnScreen(*screen);
    // The details window is loaded, hidden, with the main window.
    DetailsLoad(ctx_, details_, detailsPlacement());
    main_.arrangeAndShow();
}

}  // namespace dunaro
