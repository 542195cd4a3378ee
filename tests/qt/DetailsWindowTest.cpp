// The details window, the about box, the help and the keys of the real desktop program, driven by
// clicks and key presses: the wiring from the widgets to the window logic and back.
//
// With DUNARO_SCREENSHOT_DIR set, the test also saves pictures of the details window
// (details.png), the alpha chart (alpha-chart.png, and alpha-chart-06.png with the revised
// alphas), the about box (about.png) and the help window (help.png) into that folder, e.g.
//   DUNARO_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=offscreen build/bin/DetailsWindowTest
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <memory>

#include "support/StartedProgram.h"
#include "support/WidgetLookup.h"
#include "qt/DesktopProgram.h"
#include "qt/QtCanvas.h"

namespace dunaro {

class DetailsWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing::StartedProgram> app_;

    QtMainWindow& main() { return app_->program.mainWindow(); }
    QtOutputWindow& details() { return app_->program.outputWindow(); }
    template <typename W>
    W* find(QWidget& window, const char* name) {
        return testing::findControl<W>(window, name);
    }
    QString shownText() { return find<QPlainTextEdit>(details(), "txtOutput")->toPlainText(); }
    void click(QWidget& window, const char* button) { QTest::mouseClick(find<QPushButton>(window, button), Qt::LeftButton); }
    // A user's click on "&Details": the main window becomes the active one first (QTest's clicks
    // activate no window), then the details window shows and its activation fills it.
    void openDetails() {
        main().activateWindow();
        QTRY_VERIFY(main().isActiveWindow());
        click(main(), "cmdOutputDetails");
        QVERIFY(QTest::qWaitForWindowExposed(&details()));
        QTRY_VERIFY(details().isActiveWindow());
    }

private slots:
    void init() {
        app_ = std::make_unique<testing::StartedProgram>();
        const QString guide = QCoreApplication::applicationDirPath() + "/DUNARO.html";
        QVERIFY(QFile::copy(guide, app_->folder.filePath("DUNARO.html")));
        QVERIFY(app_->start());
    }
    void cleanup() { app_.reset(); }

    void detailsAfterAFlexibleRunShowsTheReport() {
        click(main(), "cmdACNFlexCompute");  // "ACN &Flexible": the run ends before the click returns
        openDetails();
        QCOMPARE(details().windowTitle(), QString("ICAO ACN Computation, Detailed Output "));
        QCOMPARE(shownText().section('\n', 0, 0), QString("Ground Flotation Program Results, English Units"));
        QVERIFY(find<QRadioButton>(details(), "optPavementType0")->isChecked());
        QVERIFY(find<QPlainTextEdit>(details(), "txtOutput")->isVisible());
        QVERIFY(!find<QtCanvas>(details(), "picAlphaCurves")->isVisible());
        // at the main window's top-left corner
        QCOMPARE(details().frameGeometry().topLeft(), main().frameGeometry().topLeft());
        QVERIFY(testing::saveScreenshot(details(), "details.png"));
    }

    void optionButtonsAndTheNoteSwitchTheText() {
        click(main(), "cmdACNFlexCompute");
        openDetails();
        QTest::mouseClick(find<QRadioButton>(details(), "optPavementType1"), Qt::LeftButton);
        QCOMPARE(shownText(), QString());  // no rigid run yet
        QVERIFY(find<QRadioButton>(details(), "optPavementType1")->isChecked());
        click(details(), "cmdUnitConversions");
        QVERIFY(shownText().startsWith("  To Convert From       To       Multiply By\n"));
        QVERIFY(shownText().endsWith("      level of precision."));
        QTest::mouseClick(find<QRadioButton>(details(), "optPavementType0"), Qt::LeftButton);
        QVERIFY(shownText().startsWith("Ground Flotation Program Results"));
    }

    void showAlphaDrawsTheChartAndAClickCopiesIt() {
        openDetails();
        click(details(), "cmdGraphAlpha");
        QtCanvas* chart = find<QtCanvas>(details(), "picAlphaCurves");
        QVERIFY(chart->isVisible());
        QVERIFY(!find<QPlainTextEdit>(details(), "txtOutput")->isVisible());
        QCOMPARE(chart->geometry(), find<QPlainTextEdit>(details(), "txtOutput")->geometry());
        QVERIFY(testing::inkedPixels(chart->image()) > 2000);
        QVERIFY(testing::saveScreenshot(details(), "alpha-chart.png"));

        // Ticking "'06 Alphas" leaves the chart on screen as it is; "Show Alpha" draws the revised
        // curves.
        const QImage designChart = chart->image();
        QTest::mouseClick(find<QCheckBox>(main(), "chkNew06Alphas"), Qt::LeftButton);
        QVERIFY(find<QCheckBox>(main(), "chkNew06Alphas")->isChecked());
        QCOMPARE(chart->image(), designChart);
        click(details(), "cmdGraphAlpha");
        QVERIFY(chart->image() != designChart);
        QVERIFY(testing::saveScreenshot(details(), "alpha-chart-06.png"));

        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(chart, Qt::LeftButton, {}, chart->rect().center());
        QCOMPARE(QGuiApplication::clipboard()->image().size(), chart->image().size());

        // the chart stays when the user comes back to the window ...
        main().activateWindow();
        QTRY_VERIFY(main().isActiveWindow());
        QVERIFY(!chart->isHidden());
        details().activateWindow();
        QTRY_VERIFY(details().isActiveWindow());
        QVERIFY(chart->isVisible());
        // ... until Back, after which Details starts with the text again
        click(details(), "cmdBack");
        QVERIFY(!details().isVisible());
        QVERIFY(!app_->program.details().loaded);
        openDetails();
        QVERIFY(!chart->isVisible());
        QVERIFY(find<QPlainTextEdit>(details(), "txtOutput")->isVisible());
    }

    void aboutBoxShowsTheProgramAndTheSystem() {
        click(main(), "cmdAbout");
        QtAboutBox* box = app_->program.aboutBox();
        QVERIFY(box != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QCOMPARE(box->windowTitle(), QString("About Palomir"));
        QCOMPARE(find<QLabel>(*box, "lblStovern")->text(), QString("DUNARO 2.0 - Feb 2007"));
        QVERIFY(find<QLabel>(*box, "lblSystemValues")->text().contains("kbytes"));
        QVERIFY(find<QLabel>(*box, "lblComments")->text().contains(" & "));  // a doubled ampersand shows as one
        QVERIFY(testing::saveScreenshot(*box, "about.png"));
        click(main(), "cmdAbout");
        QCOMPARE(app_->program.aboutBox(), box);  // the open box is brought to the front, not built again
        click(*box, "Cmd_OK");
        QTRY_VERIFY(app_->program.aboutBox() == nullptr);
    }

    void helpButtonAndF1OpenTheGuide() {
        click(main(), "cmdHelp");
        QtHelpWindow& help = app_->program.helpWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QCOMPARE(help.browser()->documentTitle(), QString("DUNARO 2.0 User Guide"));
        QVERIFY(testing::saveScreenshot(help, "help.png"));
        help.close();
        main().activateWindow();
        QTRY_VERIFY(main().isActiveWindow());
        QTest::keyClick(find<QListWidget>(main(), "lstLibFile"), Qt::Key_F1);
        QTRY_VERIFY(help.isVisible());
    }

    void escStopsAndTypedCharactersAreDiscarded() {
        QListWidget* aircraft = find<QListWidget>(main(), "lstLibFile");
        main().activateWindow();
        QTRY_VERIFY(main().isActiveWindow());
        aircraft->setFocus();
        const int row = aircraft->currentRow();
        QTest::keyClicks(aircraft, "S-4");  // "S-45" is in the list: no search may reach it
        QCOMPARE(aircraft->currentRow(), row);
        QVERIFY(!app_->program.state().StopRequested);
        app_->program.state().FlexRunning = true;  // Esc stops only a run under way
        QTest::keyClick(aircraft, Qt::Key_Escape);
        QVERIFY(app_->program.state().StopRequested);
        app_->program.state().FlexRunning = false;
        app_->program.state().StopRequested = false;
    }
};

}  // namespace dunaro

QTEST_MAIN(dunaro::DetailsWindowTest)
#include "DetailsWindowTest.moc"
