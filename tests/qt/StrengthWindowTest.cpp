// The Pavement Strength window of the real desktop program: opened from the main window's menu,
// a code typed and checked (a PCN against the ACN, a PCR against the ACR), the fleet table sorted
// by its numbers, a run stopped by closing the window, the report written as a PDF; and the menu
// bar above the described layout.
//
// With DUNARO_SCREENSHOT_DIR set, the test also saves pictures of the window (strength.png,
// strength-pcr.png, strength-fleet.png) into that folder.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "logic/main/AircraftSelection.h"
#include "qt/DesktopProgram.h"
#include "qt/QtCanvas.h"
#include "support/StartedProgram.h"
#include "support/WidgetLookup.h"

namespace dunaro {

class StrengthWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing::StartedProgram> app_;

    QtMainWindow& main() { return app_->program.mainWindow(); }
    QtStrengthWindow& strength() { return app_->program.strengthWindow(); }
    template <typename W>
    W* find(QWidget& window, const char* name) {
        return testing::findControl<W>(window, name);
    }
    void click(const char* button) {
        auto* b = find<QPushButton>(strength(), button);
        QVERIFY(b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // "Pavement Strength..." of the main window's Analyses menu.
    void openStrength() {
        auto* entry = main().findChild<QAction*>("mnuPavementStrength");
        QVERIFY(entry != nullptr);
        QCOMPARE(entry->text(), QString("Pavement &Strength..."));
        QVERIFY(entry->isEnabled());
        entry->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&strength()));
    }
    void typeCode(const QString& code) {
        auto* field = find<QLineEdit>(strength(), "txtCode");
        field->clear();
        QTest::keyClicks(field, code);
    }
    QString report() { return find<QPlainTextEdit>(strength(), "txtReport")->toPlainText(); }
    QString message() { return find<QLabel>(strength(), "lblMessage")->text(); }

private slots:
    void init() {
        app_ = std::make_unique<testing::StartedProgram>();
        QVERIFY(app_->start());
        selectRecordFromCode(app_->program.context(), findRecordByName(app_->program.state().library, "B747-400"));
    }
    void cleanup() { app_.reset(); }

    void aCodeTypedIsCheckedWithItsChart() {
        openStrength();
        QCOMPARE(strength().windowTitle(), QString("Pavement Strength - B747-400"));
        QCOMPARE(find<QLineEdit>(strength(), "txtWeight")->text(), QString("877,000"));
        typeCode("PCN 60/R/C/W/T");
        click("cmdCheck");  // the run ends before the click returns
        QCOMPARE(message(), QString());
        QCOMPARE(find<QLabel>(strength(), "lblVerdict")->text(), QString("Not permitted on PCN 60/R/C/W/T at 877,000 lbs"));
        QVERIFY2(report().contains("Verdict:") && report().contains("not permitted"), qPrintable(report()));
        QVERIFY(report().contains("Maximum allowable weight (ACN = PCN):"));
        QVERIFY(testing::inkedPixels(strength().chartCanvas().image()) > 2000);
        QCOMPARE(find<QTableWidget>(strength(), "grdCurve")->rowCount(), 11);
        QVERIFY(find<QPushButton>(strength(), "cmdCheck")->isEnabled());
        QVERIFY(!find<QPushButton>(strength(), "cmdStop")->isEnabled());

        // A bad code says which field is wrong and keeps the report.
        const QString before = report();
        typeCode("PCN 60/R/E/W/T");
        QTest::keyClick(find<QLineEdit>(strength(), "txtCode"), Qt::Key_Return);
        QCOMPARE(message(), QString("The strength code cannot be read: the subgrade category \"E\" is not one of A, B, C, D."));
        QCOMPARE(report(), before);
        QVERIFY(testing::saveScreenshot(strength(), "strength.png"));
    }

    void aPcrIsCheckedAgainstTheAcr() {
        openStrength();
        typeCode("PCR 580/R/C/W/T");
        click("cmdCheck");
        QCOMPARE(message(), QString());
        QCOMPARE(find<QLabel>(strength(), "lblVerdict")->text(), QString("Not permitted on PCR 580/R/C/W/T at 877,000 lbs"));
        QVERIFY2(report().contains("ACR on rigid pavement, subgrade C:") && report().contains("ACR / PCR:"), qPrintable(report()));
        QVERIFY(report().contains("Maximum allowable weight (ACR = PCR):"));
        auto* pages = find<QTabWidget>(strength(), "tabPages");
        QCOMPARE(pages->tabText(static_cast<int>(StrengthPage::Curve)), QString("ACR Table"));
        QCOMPARE(find<QTableWidget>(strength(), "grdCurve")->rowCount(), 11);
        QVERIFY(testing::inkedPixels(strength().chartCanvas().image()) > 2000);
        QVERIFY(testing::saveScreenshot(strength(), "strength-pcr.png"));
    }

    void theReportIsWrittenAsAPdf() {
        openStrength();
        typeCode("80/F/B/W/T");
        click("cmdCheck");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("B747-400 strength.pdf");
        PrintedReport printed{"Pavement Strength - B747-400", {}};
        for (const QString& line : report().split('\n')) printed.lines.push_back(line.toStdString());
        QVERIFY(strength().printReport(printed, path.toStdString()));
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        QVERIFY2(bytes.size() > 10000, qPrintable(QString::number(bytes.size())));  // the text and the chart's image
    }

    void theFleetTableSortsByItsNumbers() {
        openStrength();
        typeCode("80/F/B/W/T");
        click("cmdFleet");
        auto* fleet = find<QTableWidget>(strength(), "grdFleet");
        QCOMPARE(fleet->rowCount(), 135);
        QVERIFY(fleet->isVisible());
        fleet->sortByColumn(2, Qt::DescendingOrder);  // ACN
        for (int r = 1; r < fleet->rowCount(); ++r)
            QVERIFY2(fleet->item(r - 1, 2)->text().toDouble() >= fleet->item(r, 2)->text().toDouble(), qPrintable(QString::number(r)));
        click("cmdCopy");
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied.section('\n', 1, 1).section('\t', 0, 0), fleet->item(0, 0)->text());
        QVERIFY(testing::saveScreenshot(strength(), "strength-fleet.png"));
    }

    void closingTheWindowStopsARun() {
        // Against a PCN and, computing ACRs, against a PCR.
        for (const char* code : {"60/R/C/W/T", "PCR 580/R/C/W/T"}) {
            openStrength();
            typeCode(code);
            bool closedWhileRunning = false;
            QTimer::singleShot(30, &strength(), [&] {
                closedWhileRunning = app_->program.strength().running();
                strength().close();
            });
            click("cmdFleet");
            QVERIFY2(closedWhileRunning, code);
            QVERIFY(!strength().isVisible());
            QCOMPARE(message(), QString("Stopped; the window shows what it showed before."));
            QCOMPARE(find<QTableWidget>(strength(), "grdFleet")->rowCount(), 0);
        }
    }

    void theMenuBarKeepsTheDescribedLayout() {
        // The described controls keep their places in the client area below the menu bar, whose
        // size is the described window size.
        auto* bar = main().findChild<QMenuBar*>("mnuMain");
        QVERIFY(bar != nullptr);
        const MainFrameGeometry& frame = main().frame();
        QCOMPARE(main().client().y(), bar->height());
        QCOMPARE(main().client().width(), static_cast<int>(std::lround(frame.width / frame.twipsPerPixel)));
        QCOMPARE(main().client().height(), static_cast<int>(std::lround(frame.height / frame.twipsPerPixel)));
        QCOMPARE(main().height(), main().client().height() + bar->height());
        const Rect& exit = frame[Control::cmdExit];
        QCOMPARE(main().widget(Control::cmdExit)->x(), static_cast<int>(std::lround(exit.left / frame.twipsPerPixel)));
        // Shrunk below the described minimum, the client snaps back to it.
        main().resize(300, 200);
        QTRY_COMPARE(main().client().width(), 629);
        QTRY_COMPARE(main().client().height(), 500);

        // Alt+A is still the wheel editor's "&Add", not the menu ("A&nalyses").
        int adds = 0;
        main().onClick(Control::cmdAddWheel, [&] { ++adds; });
        main().activateWindow();
        QTRY_VERIFY(main().isActiveWindow());
        QTest::keyClick(&main(), Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(adds, 1);  // a mnemonic clicks the button as a short animation
    }
};

}  // namespace dunaro

QTEST_MAIN(dunaro::StrengthWindowTest)
#include "StrengthWindowTest.moc"
