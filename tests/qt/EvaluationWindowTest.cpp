// The Pavement Evaluation window of the real desktop program: opened from the main window's menu,
// five aircraft picked from the library through the searchable picker, their departures typed in
// the table, a code obtained, nothing stale after an edit, the file saved and opened again, and
// unsaved changes asked about on close.
//
// With DUNARO_SCREENSHOT_DIR set, the test also saves pictures of the window (evaluation.png,
// evaluation-shares.png, evaluation-curve.png) into that folder.
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <memory>

#include "engine/aircraft/AircraftRecord.h"
#include "logic/main/AircraftSelection.h"
#include "qt/DesktopProgram.h"
#include "qt/QtChartView.h"
#include "qt/QtFileDialogs.h"
#include "qt/QtReportRenderer.h"
#include "support/ScriptedDialogs.h"
#include "support/StartedProgram.h"
#include "support/TextPages.h"
#include "support/FileDialogAnswer.h"
#include "support/WidgetLookup.h"

namespace dunaro {

class EvaluationWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing::StartedProgram> app_;
    testing::ScriptedDialogs dialogs_;

    QtEvaluationWindow& window() { return app_->program.evaluationWindow(); }
    template <typename W>
    W* find(const char* name) {
        return testing::findControl<W>(window(), name);
    }
    void click(const char* button) {
        auto* b = find<QPushButton>(button);
        QVERIFY(b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void type(const char* field, const QString& text) {
        auto* edit = find<QLineEdit>(field);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    QString label(const char* name) { return find<QLabel>(name)->text(); }
    // "Add Aircraft...": the picker searched for part of the name, the match taken with Enter.
    void add(const QString& search, const QString& departures, const QString& shown) {
        QTimer::singleShot(0, this, [search] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr && dialog->objectName() == "dlgPickAircraft");
            QTest::keyClicks(dialog->findChild<QLineEdit*>("txtSearch"), search);
            QTest::keyClick(dialog->findChild<QListWidget*>("lstAircraft"), Qt::Key_Return);
        });
        click("cmdAdd");
        auto* traffic = find<QTableWidget>("grdTraffic");
        const int row = traffic->rowCount() - 1;
        traffic->item(row, 2)->setText(departures);  // as the user's edit of the cell leaves it
        QCoreApplication::processEvents();           // the window takes the edit once the cell is left
        QCOMPARE(traffic->item(row, 2)->text(), shown);
    }

    // The report laid out on A4 pages: no text on a page runs into another.
    static void expectNoOverlaps(const ReportDocument& report) {
        testing::TextPages pages;
        QVERIFY(renderReport(pages, report));
        for (size_t i = 0; i < pages.pages.size(); ++i)
            QVERIFY2(pages.overlap(i).isEmpty(), qPrintable(QString("page %1: ").arg(i + 1) + pages.overlap(i)));
    }

private slots:
    void init() {
        app_ = std::make_unique<testing::StartedProgram>();
        QVERIFY(app_->start());
        window().setDialogs(dialogs_);
        auto* entry = app_->window().findChild<QAction*>("mnuPavementEvaluation");
        QVERIFY(entry != nullptr);
        QCOMPARE(entry->text(), QString("Pavement &Evaluation..."));
        entry->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
    }
    void cleanup() {
        dialogs_.answers = {Answer::No};  // discard what a test left unsaved
        window().close();
        app_.reset();
    }

    void fiveAircraftGiveACodeThatIsSavedAndOpenedAgain() {
        QCOMPARE(window().windowTitle(), QString("Pavement Evaluation - untitled"));
        type("txtThickness", "40");
        type("txtCbr", "7");
        add("737-800", "5000", "5,000");
        add("A320-200 Twin", "4000", "4,000");
        add("777-300 ER", "300", "300");
        add("B747-400", "150", "150");
        add("A300-B2 SB", "1200.5", "1,200.5");
        auto* traffic = find<QTableWidget>("grdTraffic");
        QCOMPARE(traffic->rowCount(), 5);
        QCOMPARE(traffic->item(2, 0)->text(), QString("B777-300 ER"));
        QCOMPARE(find<QComboBox>("cboTire")->itemText(0), QString("Automatic: X"));

        click("cmdEvaluate");  // the run ends before the click returns
        QVERIFY2(label("lblCode").startsWith("PCN ") && label("lblCode").endsWith("/F/C/X/T"), qPrintable(label("lblCode")));
        QVERIFY2(label("lblResult").contains("critical aircraft B777-300 ER (row 3)"), qPrintable(label("lblResult")));
        // The summary's lines wrap with the box, at any width: none is cut at its right edge.
        auto* summary = find<QAbstractScrollArea>("txtReport");
        const int shownWidth = window().width();
        for (const int width : {shownWidth, 700, shownWidth}) {
            window().resize(width, window().height());
            QCoreApplication::processEvents();
            QCOMPARE(summary->horizontalScrollBar()->maximum(), 0);
        }
        QVERIFY(find<QTextEdit>("txtReport")->toPlainText().contains("Critical aircraft:"));
        auto* results = find<QTableWidget>("grdResults");
        QCOMPARE(results->rowCount(), 5);
        QVERIFY(results->item(2, 1)->font().bold());
        QVERIFY(!results->item(0, 1)->font().bold());
        auto* shares = find<QtChartView>("picShares");
        QCOMPARE(shares->chart().bars.size(), size_t{5});
        auto* curve = find<QtChartView>("picDamageCurve");
        QCOMPARE(curve->chart().series.size(), size_t{1});
        QVERIFY(testing::saveScreenshot(window(), "evaluation.png"));
        auto* pages = find<QTabWidget>("tabResults");
        pages->setCurrentIndex(2);
        QVERIFY(testing::inkedPixels(shares->image()) > 500);
        QVERIFY(testing::saveScreenshot(window(), "evaluation-shares.png"));
        pages->setCurrentIndex(3);
        QVERIFY(testing::inkedPixels(curve->image()) > 500);
        QVERIFY(testing::saveScreenshot(window(), "evaluation-curve.png"));
        const QString code = label("lblCode");

        // An edit clears the result, visibly.
        type("txtThickness", "41");
        QCOMPARE(label("lblCode"), QString());
        QCOMPARE(results->rowCount(), 0);
        QCOMPARE(label("lblResult"), QString("The inputs changed since the last evaluation: click Evaluate."));
        QVERIFY(window().windowTitle().endsWith(" *"));
        type("txtThickness", "40");

        QTemporaryDir dir;
        const std::string path = dir.filePath("apron.json").toStdString();
        QVERIFY(app_->program.evaluation().saveFile(path));
        QCOMPARE(window().windowTitle(), QString("Pavement Evaluation - apron.json"));
        window().close();  // nothing unsaved: no question
        QVERIFY(!window().isVisible());
        QVERIFY(dialogs_.boxes.empty());

        app_->program.evaluation().open();
        QVERIFY(app_->program.evaluation().openFile(path));
        QCOMPARE(traffic->rowCount(), 5);
        QCOMPARE(find<QLineEdit>("txtThickness")->text(), QString("40.00"));
        click("cmdEvaluate");
        QCOMPARE(label("lblCode"), code);

        // The report as a PDF, as "Save as PDF..." writes it.
        const QString pdf = qEnvironmentVariableIsSet("DUNARO_SCREENSHOT_DIR")
                                ? QDir(qEnvironmentVariable("DUNARO_SCREENSHOT_DIR")).filePath("evaluation.pdf")
                                : dir.filePath("apron.pdf");
        QVERIFY(window().printReport(app_->program.evaluation().report(), pdf.toStdString()));
        expectNoOverlaps(app_->program.evaluation().report());
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF-"));
    }

    // A PCR: the B777-300 ER's reference pavement on C filled in, five aircraft added, the PCR and
    // its chart of the damage across the wander shown, the file saved and opened again.
    void theAcrReferencePavementGivesAPcr() {
        selectRecordFromCode(app_->program.context(), findRecordByName(app_->program.state().library, "B777-300 ER"));
        find<QComboBox>("cboRating")->setCurrentIndex(1);
        QVERIFY(find<QTableWidget>("grdLayers")->isVisible());
        QVERIFY(!find<QLineEdit>("txtThickness")->isVisible());
        find<QComboBox>("cboAcrCategory")->setCurrentIndex(2);
        click("cmdAcrReference");
        auto* layers = find<QTableWidget>("grdLayers");
        QCOMPARE(layers->rowCount(), 2);
        QCOMPARE(layers->item(0, 0)->text(), QString("Asphalt"));
        QCOMPARE(layers->item(1, 0)->text(), QString("Crushed aggregate base"));
        QCOMPARE(find<QLineEdit>("txtSubgradeModulus")->text(), QString("80"));
        add("737-800", "5000", "5,000");
        add("A320-200 Twin", "4000", "4,000");
        add("777-300 ER", "1825", "1,825");
        add("B747-400", "150", "150");
        add("A330-300 std", "600", "600");

        click("cmdEvaluate");
        QVERIFY2(label("lblCode").startsWith("PCR ") && label("lblCode").endsWith("/F/C/X/T"), qPrintable(label("lblCode")));
        auto* pages = find<QTabWidget>("tabResults");
        auto* wander = find<QtChartView>("picPcr");
        const int page = pages->indexOf(wander);
        QVERIFY(pages->isTabVisible(page));
        QCOMPARE(pages->tabText(page), QString("Damage across the Wander"));
        QCOMPARE(wander->chart().series.size(), size_t{6});
        QVERIFY(testing::saveScreenshot(window(), "evaluation-pcr.png"));
        pages->setCurrentIndex(page);
        QVERIFY(testing::inkedPixels(wander->image()) > 500);
        QVERIFY(testing::saveScreenshot(window(), "evaluation-pcr-wander.png"));
        const QString code = label("lblCode");

        // A layer edited in its cell clears the result.
        layers->item(1, 1)->setText("900");
        QCoreApplication::processEvents();
        QCOMPARE(label("lblCode"), QString());
        QVERIFY(!pages->isTabVisible(page));

        QTemporaryDir dir;
        const std::string path = dir.filePath("runway.json").toStdString();
        QVERIFY(app_->program.evaluation().saveFile(path));
        QVERIFY(app_->program.evaluation().openFile(path));
        QCOMPARE(layers->item(1, 1)->text(), QString("900.0"));
        QCOMPARE(find<QComboBox>("cboRating")->currentIndex(), 1);
        click("cmdEvaluate");
        QVERIFY(label("lblCode").startsWith("PCR "));
        QVERIFY(label("lblCode") != code);  // the thinner base carries less
        const QString pdf = qEnvironmentVariableIsSet("DUNARO_SCREENSHOT_DIR")
                                ? QDir(qEnvironmentVariable("DUNARO_SCREENSHOT_DIR")).filePath("evaluation-pcr.pdf")
                                : dir.filePath("runway.pdf");
        QVERIFY(window().printReport(app_->program.evaluation().report(), pdf.toStdString()));
        expectNoOverlaps(app_->program.evaluation().report());
    }

    // Open... and Import CSV... ask in the folder of the last file saved or opened, as the save
    // dialogs of every window do.
    void theOpenDialogStartsInTheFolderOfTheLastFile() {
        QTemporaryDir dir;
        QFile(dir.filePath("apron.json")).open(QIODevice::WriteOnly);
        QString seen;
        const auto answer = [&](const QString& file) { testing::answerNextFileDialog(file, seen); };
        answer(dir.filePath("results.csv"));
        askSaveFileName(&window(), "Export Results (CSV)", "CSV files (*.csv)", "results.csv");
        answer(dir.filePath("apron.json"));
        QCOMPARE(QString::fromStdString(window().askOpenFile("Open Evaluation", "Evaluation files (*.json)")), dir.filePath("apron.json"));
        QCOMPARE(seen, QDir(dir.path()).absolutePath());
    }

    // The departures of several rows typed one under the other from the keyboard (type, Enter,
    // Down): each edit fills the table again, and the next keys go on in the cell below, not
    // into the aircraft column where they would be lost.
    void departuresTypedDownTheColumnAreAllKept() {
        add("737-800", "0", "0");
        add("A320-200 Twin", "0", "0");
        add("B747-400", "0", "0");
        auto* traffic = find<QTableWidget>("grdTraffic");
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        traffic->setFocus();
        traffic->setCurrentCell(0, 2);
        // Each key to the widget with the focus: the table, or the cell's editor it opened.
        const auto key = [](Qt::Key k) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus != nullptr);
            QTest::keyClick(focus, k);
            QCoreApplication::processEvents();
        };
        for (const char* departures : {"5000", "4000", "300"}) {
            for (const char* c = departures; *c != 0; ++c) key(static_cast<Qt::Key>(Qt::Key_0 + (*c - '0')));
            key(Qt::Key_Return);
            key(Qt::Key_Down);
        }
        QCOMPARE(traffic->item(0, 2)->text(), QString("5,000"));
        QCOMPARE(traffic->item(1, 2)->text(), QString("4,000"));
        QCOMPARE(traffic->item(2, 2)->text(), QString("300"));
    }

    void unsavedChangesAreAskedAboutOnClose() {
        type("txtThickness", "30");
        dialogs_.answers = {Answer::Cancel, Answer::Cancel};
        const size_t asked = dialogs_.boxes.size();
        QTest::keyClick(&window(), Qt::Key_Escape);  // Esc closes the window as Close does
        QCOMPARE(dialogs_.boxes.size(), asked + 1);
        QVERIFY(window().isVisible());
        window().close();
        QVERIFY(window().isVisible());
        QCOMPARE(dialogs_.boxes.back().buttons, Buttons::YesNoCancel);
        dialogs_.answers = {Answer::No};
        window().close();
        QVERIFY(!window().isVisible());
    }
};

}  // namespace dunaro

QTEST_MAIN(dunaro::EvaluationWindowTest)
#include "EvaluationWindowTest.moc"
