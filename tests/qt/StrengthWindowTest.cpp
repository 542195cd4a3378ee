// The Pavement Strength window of the real desktop program: opened from the main window's menu
// with the focus in the code field, a code typed and checked (a PCN against the ACN, a PCR against
// the ACR), each page's export, the report written as a PDF of several pages, the fleet table
// sorted by its numbers, Esc and closing the window during a run, the window at its smallest and
// larger; and the menu bar above the described layout, whose mnemonic no described control uses.
//
// With DUNARO_SCREENSHOT_DIR set, the test also saves pictures of the window (strength.png,
// strength-pcr.png, strength-fleet.png, strength-small.png) and the PDF (strength.pdf) into that
// folder.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <memory>

#include "logic/main/AircraftSelection.h"
#include "qt/DesktopProgram.h"
#include "qt/QtChartView.h"
#include "qt/QtFileDialogs.h"
#include "support/StartedProgram.h"
#include "support/FileDialogAnswer.h"
#include "support/WidgetLookup.h"

namespace dunaro {

class StrengthWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing::StartedProgram> app_;
    QTemporaryDir dir_;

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
    void showPage(StrengthPage p) { find<QTabWidget>(strength(), "tabPages")->setCurrentIndex(static_cast<int>(p)); }
    QString report() { return find<QTextBrowser>(strength(), "txtReport")->toPlainText(); }
    QString message() { return find<QLabel>(strength(), "lblMessage")->text(); }
    QString readFile(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll());
    }

private slots:
    void init() {
        app_ = std::make_unique<testing::StartedProgram>();
        QVERIFY(app_->start());
        selectRecordFromCode(app_->program.context(), findRecordByName(app_->program.state().library, "B747-400"));
        QVERIFY(dir_.isValid());
        strength().setFileChooser([this](std::string_view, std::string_view, std::string_view suggested) {
            return dir_.filePath(QString::fromUtf8(suggested.data(), static_cast<qsizetype>(suggested.size()))).toStdString();
        });
    }
    void cleanup() { app_.reset(); }

    void aCodeTypedWhereTheFocusIsIsCheckedWithItsChart() {
        openStrength();
        QCOMPARE(strength().windowTitle(), QString("Pavement Strength - B747-400"));
        QCOMPARE(find<QLineEdit>(strength(), "txtWeight")->text(), QString("877,000"));
        // Typed at once, without a click: the focus is in the code field.
        QTRY_VERIFY(strength().isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), find<QLineEdit>(strength(), "txtCode"));
        QTest::keyClicks(QApplication::focusWidget(), "PCN 60/R/C/W/T");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the run ends before the key returns
        QCOMPARE(message(), QString());
        QCOMPARE(find<QLabel>(strength(), "lblVerdict")->text(), QString("\u2717  Not permitted on PCN 60/R/C/W/T at 877,000 lbs"));
        QVERIFY2(report().contains("Verdict:") && report().contains("not permitted"), qPrintable(report()));
        QVERIFY(report().contains("Maximum allowable weight (ACN = PCN):"));
        QVERIFY(testing::inkedPixels(strength().chartView(StrengthChart::picChart).image()) > 2000);
        QCOMPARE(find<QTableWidget>(strength(), "grdCurve")->rowCount(), 11);
        QVERIFY(find<QPushButton>(strength(), "cmdCheck")->isEnabled());
        QVERIFY(!find<QPushButton>(strength(), "cmdStop")->isEnabled());

        // The lines of the check are reached by Tab.
        auto* lines = find<QTextBrowser>(strength(), "txtReport");
        bool reached = false;
        for (int i = 0; i < 12 && !reached; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached = QApplication::focusWidget() == lines;
        }
        QVERIFY(reached);

        // A code that cannot be read says which field is wrong and clears the check.
        typeCode("PCN 60/R/E/W/T");
        QTest::keyClick(find<QLineEdit>(strength(), "txtCode"), Qt::Key_Return);
        QCOMPARE(message(), QString("The strength code cannot be read: the subgrade category \"E\" is not one of A, B, C, D."));
        QCOMPARE(report(), QString());
        QVERIFY(!find<QPushButton>(strength(), "cmdSavePdf")->isEnabled());
        typeCode("PCN 60/R/C/W/T");
        click("cmdCheck");
        QVERIFY(testing::saveScreenshot(strength(), "strength.png"));
    }

    void aPcrIsCheckedAgainstTheAcr() {
        openStrength();
        typeCode("PCR 580/R/C/W/T");
        click("cmdCheck");
        QCOMPARE(message(), QString());
        QCOMPARE(find<QLabel>(strength(), "lblVerdict")->text(),
                 QString("\u2717  Not permitted on PCR 580/R/C/W/T at 877,000 lbs (397,801 kg)"));
        QVERIFY2(report().contains("ACR on rigid pavement, subgrade C:") && report().contains("ACR / PCR:"), qPrintable(report()));
        auto* pages = find<QTabWidget>(strength(), "tabPages");
        QCOMPARE(pages->tabText(static_cast<int>(StrengthPage::Curve)), QString("ACR Table"));
        QCOMPARE(find<QTableWidget>(strength(), "grdCurve")->rowCount(), 11);
        QVERIFY(testing::saveScreenshot(strength(), "strength-pcr.png"));
    }

    void eachPageExportsWhatItShows() {
        openStrength();
        typeCode("80/F/B/W/T");
        click("cmdCheck");
        click("cmdFleet");
        showPage(StrengthPage::Check);
        click("cmdExport");
        const QString check = readFile(dir_.filePath("B747-400 against PCN 80-F-B-W-T.csv"));
        QVERIFY2(check.contains("\r\nname,weight_lb,acn,") && check.contains("\r\n\"B747-400\",877000,"), qPrintable(check));
        showPage(StrengthPage::Curve);
        click("cmdExport");
        QVERIFY(readFile(dir_.filePath("B747-400 ACN table.csv")).contains("\r\nweight_lb,flex_acn_A,"));
        showPage(StrengthPage::Fleet);
        click("cmdExport");
        QVERIFY(readFile(dir_.filePath("Fleet PCN 80-F-B-W-T.csv")).contains("# Strength code: PCN 80/F/B/W/T"));
        click("cmdSavePdf");
        QFile fleet(dir_.filePath("Fleet PCN 80-F-B-W-T.pdf"));
        QVERIFY(fleet.open(QIODevice::ReadOnly));
        QVERIFY(fleet.readAll().startsWith("%PDF-"));
        QVERIFY(!QFile::exists(dir_.filePath("B747-400 against PCN 80-F-B-W-T.pdf")));
        const QByteArray dump = qgetenv("DUNARO_SCREENSHOT_DIR");
        if (!dump.isEmpty()) QFile::copy(fleet.fileName(), QDir(QString::fromLocal8Bit(dump)).filePath("strength-fleet.pdf"));
    }

    void theReportIsAPdfOfSeveralPages() {
        openStrength();
        typeCode("PCR 600/F/B/X/T");
        click("cmdCheck");
        click("cmdSavePdf");
        const QString path = dir_.filePath("B747-400 against PCR 600-F-B-X-T.pdf");
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        // The check with its chart on the first page, the table on the next.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 2);
        const QByteArray dump = qgetenv("DUNARO_SCREENSHOT_DIR");
        if (!dump.isEmpty()) QFile::copy(path, QDir(QString::fromLocal8Bit(dump)).filePath("strength.pdf"));
    }

    void theFleetTableSortsByItsNumbersWithItsArrowBesideTheTitles() {
        openStrength();
        typeCode("PCR 600/F/B/X/T");
        click("cmdFleet");
        auto* fleet = find<QTableWidget>(strength(), "grdFleet");
        QCOMPARE(fleet->rowCount(), 135);
        QVERIFY(fleet->isVisible());
        fleet->sortByColumn(3, Qt::DescendingOrder);  // ACR/PCR
        QApplication::processEvents();
        // The chart shows the aircraft in the table's order.
        const Chart& chart = strength().chartView(StrengthChart::picFleet).chart();
        QCOMPARE(chart.bars.size(), size_t{135});
        QCOMPARE(QString::fromStdString(chart.bars.front().label), fleet->item(0, 0)->text());
        for (int r = 1; r < fleet->rowCount(); ++r)
            QVERIFY2(fleet->item(r - 1, 3)->text().toDouble() >= fleet->item(r, 3)->text().toDouble(), qPrintable(QString::number(r)));
        const QFontMetrics m(fleet->horizontalHeader()->font());
        for (int c = 0; c < fleet->columnCount(); ++c) {
            const QString title = fleet->horizontalHeaderItem(c)->text();
            QVERIFY2(fleet->columnWidth(c) >= m.horizontalAdvance(title) + 2 * m.height(), qPrintable(title));
        }
        click("cmdCopy");
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY(copied.contains("\n" + fleet->item(0, 0)->text() + "\t"));
        QVERIFY(testing::inkedPixels(strength().chartView(StrengthChart::picFleet).image()) > 2000);
        QVERIFY(testing::saveScreenshot(strength(), "strength-fleet.png"));
    }

    void escStopsARunAndThenClosesTheWindow() {
        openStrength();
        typeCode("PCR 580/R/C/W/T");
        bool stoppedWhileRunning = false;
        QTimer::singleShot(30, &strength(), [&] {
            stoppedWhileRunning = app_->program.strength().running();
            QTest::keyClick(&strength(), Qt::Key_Escape);
        });
        click("cmdFleet");
        QVERIFY(stoppedWhileRunning);
        QCOMPARE(message(), QString("Stopped; the window shows what it showed before."));
        QVERIFY(strength().isVisible());
        QTest::keyClick(&strength(), Qt::Key_Escape);
        QVERIFY(!strength().isVisible());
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

    void theWindowAtItsSmallestShowsItsWeightsAndGrowsItsCheck() {
        openStrength();
        typeCode("80/F/B/W/T");
        click("cmdCheck");
        strength().resize(200, 200);
        QApplication::processEvents();
        auto* weight = find<QLineEdit>(strength(), "txtWeight");
        QVERIFY2(weight->width() >= weight->fontMetrics().horizontalAdvance(weight->text()) + 8, qPrintable(QString::number(weight->width())));
        QVERIFY(testing::saveScreenshot(strength(), "strength-small.png"));
        auto* lines = find<QTextBrowser>(strength(), "txtReport");
        strength().resize(980, 760);
        QApplication::processEvents();
        const int before = lines->height();
        strength().resize(980, 1000);
        QApplication::processEvents();
        QVERIFY2(lines->height() > before, qPrintable(QString("%1 -> %2").arg(before).arg(lines->height())));
    }

    void theSaveDialogOpensInTheFolderOfTheLastFileSaved() {
        QString seen;
        const auto answer = [&](const QString& file) { testing::answerNextFileDialog(file, seen); };
        answer(dir_.filePath("first.csv"));
        QCOMPARE(QString::fromStdString(askSaveFileName(&strength(), "Export CSV", "CSV files (*.csv)", "a.csv")), dir_.filePath("first.csv"));
        answer(dir_.filePath("second.csv"));
        askSaveFileName(&strength(), "Export CSV", "CSV files (*.csv)", "b.csv");
        QCOMPARE(seen, QDir(dir_.path()).absolutePath());
    }

    void theMenuBarKeepsTheDescribedLayoutAndItsOwnMnemonic() {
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

        // The menu's mnemonic is a letter no control of the main window uses.
        auto* analyses = main().findChild<QMenu*>("mnuAnalyses");
        QVERIFY(analyses != nullptr);
        const QRegularExpression mnemonic("&([^&])");
        const QChar menuKey = mnemonic.match(analyses->title()).captured(1).toUpper().at(0);
        for (QAbstractButton* b : main().client().findChildren<QAbstractButton*>()) {
            const QRegularExpressionMatch m = mnemonic.match(b->text());
            if (m.hasMatch()) QVERIFY2(m.captured(1).toUpper().at(0) != menuKey, qPrintable(b->objectName()));
        }

        // Alt+A is the wheel editor's "&Add", and the plot then says that Add is armed.
        main().activateWindow();
        QTRY_VERIFY(main().isActiveWindow());
        QTest::mouseClick(main().widget(Control::cmdMoveWheel), Qt::LeftButton);
        auto* note = main().findChild<QLabel*>("lblPlotNote");
        QVERIFY(note != nullptr);
        QTRY_VERIFY(note->text().startsWith("Move:"));
        QTest::keyClick(&main(), Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY2(note->text().startsWith("Add:"), qPrintable(note->text()));  // a mnemonic clicks the button as a short animation
        QVERIFY(note->isVisible());
        QCOMPARE(app_->program.state().WheelEditMode, WheelEditStep::Add);
        // Alt with the menu's letter opens the menu and arms nothing.
        QTest::keyClick(&main(), Qt::Key_Escape);
        QTest::keyClick(&main(), menuKey.toLower().toLatin1(), Qt::AltModifier);
        QTRY_VERIFY(analyses->isVisible());
        analyses->close();
    }
};

}  // namespace dunaro

QTEST_MAIN(dunaro::StrengthWindowTest)
#include "StrengthWindowTest.moc"
