// The wheel editor and the run buttons through the real main window: a mouse press in the gear
// plot adds a wheel, and "ACN &Flexible" fills the output grid.
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "support/StartedProgram.h"
#include "qt/DesktopProgram.h"
#include "qt/QtCanvas.h"

namespace dunaro {

class GearEditorTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing::StartedProgram> app_;

    QtMainWindow& window() { return app_->program.mainWindow(); }
    QPushButton* button(const char* name) { return window().findChild<QPushButton*>(name); }
    QString cell(const char* grid, int row, int col) {
        const QTableWidgetItem* item = window().findChild<QTableWidget*>(grid)->item(row, col);
        return item == nullptr ? QString() : item->text();
    }

private slots:
    void init() {
        app_ = std::make_unique<testing::StartedProgram>();
        QVERIFY(app_->start());
    }
    void cleanup() { app_.reset(); }

    void pressInThePlotAddsAWheel() {
        QPushButton* add = button("cmdAddWheel");
        QVERIFY(add->isEnabled());
        QTest::mouseClick(add, Qt::LeftButton);
        QtCanvas& plot = window().gearCanvas();
        // A point 20 in to the right of the S-50's wheel, in the plot's user units.
        const QPoint at = plot.toPixel(20, 0).toPoint();
        QTest::mousePress(&plot, Qt::LeftButton, {}, at);
        QTest::mouseRelease(&plot, Qt::LeftButton, {}, at);
        const CurrentAircraft& a = app_->program.state().ac;
        QCOMPARE(a.NWheels, 2);
        QVERIFY(std::abs(a.WheelY[2] - 20) < 1.0);
        QVERIFY(std::abs(a.WheelX[2]) < 1.0);
        QCOMPARE(cell("grdParms", 3, 1), QString("2"));
    }

    void flexibleRunButtonFillsTheOutputGrid() {
        QPushButton* run = button("cmdACNFlexCompute");
        QVERIFY(run->isEnabled());
        QTest::mouseClick(run, Qt::LeftButton);
        QCOMPARE(run->text(), QString("ACN &Flexible"));
        QVERIFY(!cell("grdOutput", 1, 3).trimmed().isEmpty());
        QVERIFY(!cell("grdOutput", 4, 3).trimmed().isEmpty());
        QVERIFY(!app_->program.state().FlexDetails.empty());
        QTest::mouseClick(button("cmdACNRigidCompute"), Qt::LeftButton);
        QVERIFY(!cell("grdOutput", 4, 6).trimmed().isEmpty());
        QVERIFY(testing::saveScreenshot(window(), "main-after-runs.png"));
    }
};

}  // namespace dunaro

QTEST_MAIN(dunaro::GearEditorTest)
#include "GearEditorTest.moc"
