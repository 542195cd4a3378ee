// The ACR window of the real desktop program: opened from the main window's menu, the eight
// ACRs of one aircraft computed beside its ACNs, their report in the details window, and a run
// stopped by its button and by closing the window.
//
// With DUNARO_SCREENSHOT_DIR set, the test also saves a picture of the window (acr.png) into that
// folder.
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include "engine/core/NumberFormat.h"
#include "logic/main/AircraftSelection.h"
#include "logic/main/RunSupport.h"
#include "qt/DesktopProgram.h"
#include "support/StartedProgram.h"
#include "support/WidgetLookup.h"

namespace dunaro {

class AcrWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing::StartedProgram> app_;

    QtMainWindow& main() { return app_->program.mainWindow(); }
    QtAcrWindow& acrWindow() { return app_->program.acrWindow(); }
    QtOutputWindow& details() { return app_->program.outputWindow(); }
    template <typename W>
    W* find(QWidget& window, const char* name) {
        return testing::findControl<W>(window, name);
    }
    void click(QWidget& window, const char* button) {
        auto* b = find<QPushButton>(window, button);
        QVERIFY(b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void select(const char* name) {
        selectRecordFromCode(app_->program.context(), findRecordByName(app_->program.state().library, name));
    }
    // "ACR..." of the main window's Analyses menu.
    void openAcr() {
        auto* entry = main().findChild<QAction*>("mnuAcr");
        QVERIFY(entry != nullptr);
        QCOMPARE(entry->text(), QString("A&CR..."));
        QVERIFY(entry->isEnabled());
        entry->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&acrWindow()));
    }
    QString cell(int row, int column) { return find<QTableWidget>(acrWindow(), "grdAcr")->item(row, column)->text(); }
    QString message() { return find<QLabel>(acrWindow(), "lblMessage")->text(); }
    // A run of the C-5 (about half a second) with stop done a moment after it started.
    void stopTheC5With(const std::function<void()>& stop) {
        select("C-5");
        openAcr();
        bool stoppedWhileRunning = false;
        QTimer::singleShot(30, &acrWindow(), [&] {
            stoppedWhileRunning = app_->program.acr().running();
            QCOMPARE(find<QPushButton>(acrWindow(), "cmdCompute")->text(), QString("&Stop"));
            stop();
        });
        click(acrWindow(), "cmdCompute");  // returns when the run has ended
        QVERIFY(stoppedWhileRunning);
        QVERIFY(!app_->program.acr().running());
        QCOMPARE(message(), QString("ACR Computation Stopped: the ratings it did not finish are empty."));
        QCOMPARE(cell(3, 6), QString());  // rigid D, the last to be computed
        QCOMPARE(find<QPushButton>(acrWindow(), "cmdCompute")->text(), QString("&Compute"));
    }

private slots:
    void init() {
        app_ = std::make_unique<testing::StartedProgram>();
        QVERIFY(app_->start());
        select("B737-800");
    }
    void cleanup() { app_.reset(); }

    void theEightAcrsShowBesideTheAcnsAndTheirReportInTheDetailsWindow() {
        click(main(), "cmdACNFlexCompute");  // the flexible ACNs; the run ends before the click returns
        openAcr();
        QCOMPARE(acrWindow().windowTitle(), QString("ACR - B737-800"));
        click(acrWindow(), "cmdCompute");  // the run ends before the click returns
        QCOMPARE(message(), QString("ACR Computation Finished"));

        NoRunControl quiet;
        const AcrAnalysis expected = analyzeAcr(analysisAircraftOf(app_->program.state()), AcrSettings{}, quiet);
        const CategoryResults& acns = app_->program.state().results;
        for (int row = 0; row < acr::kAcrCategories; ++row) {
            const size_t i = static_cast<size_t>(row);
            QCOMPARE(cell(row, 0), QString(QLatin1Char("ABCD"[row])));
            QCOMPARE(cell(row, 2), QString::fromStdString(formatNumber(expected.engine.flexible[i]->acr, "0.0")));
            QCOMPARE(cell(row, 3), QString::fromStdString(formatNumber(acns.ACNFlex[acr::kAcrCategories - row], "0.0")));
            QCOMPARE(cell(row, 6), QString::fromStdString(formatNumber(expected.engine.rigid[i]->acr, "0.0")));
            QCOMPARE(cell(row, 7), QString());  // no rigid ACN run
        }
        QVERIFY(testing::saveScreenshot(acrWindow(), "acr.png"));

        // "Details" from the window the user works in: the report in the details window, and its
        // option buttons bring back the ACN details.
        acrWindow().activateWindow();
        QTRY_VERIFY(acrWindow().isActiveWindow());
        click(acrWindow(), "cmdDetails");
        QTRY_VERIFY(details().isActiveWindow());
        auto* text = find<QPlainTextEdit>(details(), "txtOutput");
        QCOMPARE(text->toPlainText(), QString::fromStdString(expected.details).replace("\r\n", "\n"));
        QTest::mouseClick(find<QRadioButton>(details(), "optPavementType0"), Qt::LeftButton);
        QVERIFY(text->toPlainText().startsWith("Ground Flotation Program Results"));
    }

    void theStopButtonStopsARun() {
        stopTheC5With([this] { click(acrWindow(), "cmdCompute"); });
    }

    void closingTheWindowStopsARun() {
        stopTheC5With([this] { acrWindow().close(); });
        QVERIFY(!acrWindow().isVisible());
    }
};

}  // namespace dunaro

QTEST_MAIN(dunaro::AcrWindowTest)
#include "AcrWindowTest.moc"
