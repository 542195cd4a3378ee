// The ACR window of the real desktop program: opened from the main window's menu, the eight
// ACRs of one aircraft computed beside its ACNs, their charts and report on the window's own
// pages, the window following a selection in the main window at once, the table whole at the
// window's smallest, and a run stopped by its button, by Esc and by closing the window.
//
// With DUNARO_SCREENSHOT_DIR set, the test also saves pictures of the window (acr.png,
// acr-weight.png, acr-small.png) into that folder.
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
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
#include "qt/QtChartView.h"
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
    // A run of the C-5 (its ratings against gross weight take about a second) with stop done a
    // moment after it started.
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
        // The unfinished ratings against gross weight are not shown, nor exported.
        find<QTabWidget>(acrWindow(), "tabPages")->setCurrentIndex(static_cast<int>(AcrPage::Weight));
        QVERIFY(!find<QPushButton>(acrWindow(), "cmdExport")->isEnabled());
        QCOMPARE(find<QPushButton>(acrWindow(), "cmdCompute")->text(), QString("&Compute"));
    }

private slots:
    void init() {
        app_ = std::make_unique<testing::StartedProgram>();
        QVERIFY(app_->start());
        select("B737-800");
    }
    void cleanup() { app_.reset(); }

    void theEightAcrsShowBesideTheAcnsWithTheirChartsAndReport() {
        openAcr();  // no ACN run in the main window: the window computes the ACNs itself
        QCOMPARE(acrWindow().windowTitle(), QString("ACR - B737-800"));
        click(acrWindow(), "cmdCompute");  // the run ends before the click returns
        QCOMPARE(message(), QString("ACR Computation Finished"));

        NoRunControl quiet;
        const AcrAnalysis expected = analyzeAcr(analysisAircraftOf(app_->program.state()), AcrSettings{}, quiet);
        for (int row = 0; row < acr::kAcrCategories; ++row) {
            const size_t i = static_cast<size_t>(row);
            QCOMPARE(cell(row, 0), QString(QLatin1Char("ABCD"[row])));
            QCOMPARE(cell(row, 2), QString::fromStdString(formatNumber(expected.engine.flexible[i]->acr, "0.0")));
            QVERIFY(!cell(row, 3).isEmpty());
            QCOMPARE(cell(row, 6), QString::fromStdString(formatNumber(expected.engine.rigid[i]->acr, "0.0")));
            QVERIFY(!cell(row, 7).isEmpty());
        }
        QVERIFY(testing::inkedPixels(acrWindow().chartView(AcrChart::picCategories).image()) > 2000);
        QVERIFY(testing::saveScreenshot(acrWindow(), "acr.png"));
        auto* pages = find<QTabWidget>(acrWindow(), "tabPages");
        pages->setCurrentIndex(static_cast<int>(AcrPage::Weight));
        QVERIFY(testing::inkedPixels(acrWindow().chartView(AcrChart::picAcrWeight).image()) > 2000);
        QVERIFY(testing::saveScreenshot(acrWindow(), "acr-weight.png"));

        // "Details": the report on the window's own page, unwrapped; the details window keeps the
        // ACN details.
        click(acrWindow(), "cmdDetails");
        QCOMPARE(pages->currentIndex(), static_cast<int>(AcrPage::Details));
        auto* text = find<QPlainTextEdit>(acrWindow(), "txtDetails");
        QCOMPARE(text->toPlainText(), QString::fromStdString(expected.details).replace("\r\n", "\n"));
        QCOMPARE(text->lineWrapMode(), QPlainTextEdit::NoWrap);
        QVERIFY(!details().isVisible());
    }

    void theWindowFollowsASelectionInTheMainWindowAtOnce() {
        openAcr();
        click(acrWindow(), "cmdCompute");
        // A click in the main window's aircraft list.
        auto* list = main().findChild<QListWidget*>("lstLibFile");
        QVERIFY(list != nullptr);
        const int row = list->currentRow() + 1;
        const QString name = list->item(row)->text();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        QCOMPARE(acrWindow().windowTitle(), "ACR - " + name);
        QTRY_COMPARE(message(), QString("ACR Computation Finished"));
        QVERIFY(app_->program.acr().ratings() != nullptr);
        QCOMPARE(QString::fromStdString(app_->program.acr().ratings()->engine.gear.name), name);
    }

    void theTableIsWholeAtTheWindowsSmallest() {
        openAcr();
        click(acrWindow(), "cmdCompute");
        acrWindow().resize(200, 200);
        QApplication::processEvents();
        auto* table = find<QTableWidget>(acrWindow(), "grdAcr");
        const QFontMetrics m(table->horizontalHeader()->font());
        for (int c = 0; c < table->columnCount(); ++c)
            for (const QString& line : table->horizontalHeaderItem(c)->text().split('\n'))
                QVERIFY2(table->columnWidth(c) >= m.horizontalAdvance(line), qPrintable(line));
        QVERIFY(table->viewport()->width() >= table->horizontalHeader()->length());
        QVERIFY(testing::saveScreenshot(acrWindow(), "acr-small.png"));
    }

    void eachPageExportsWhatItShows() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        acrWindow().setFileChooser([&](std::string_view, std::string_view, std::string_view suggested) {
            return dir.filePath(QString::fromUtf8(suggested.data(), static_cast<qsizetype>(suggested.size()))).toStdString();
        });
        openAcr();
        click(acrWindow(), "cmdCompute");
        auto* pages = find<QTabWidget>(acrWindow(), "tabPages");
        click(acrWindow(), "cmdExport");
        QFile ratings(dir.filePath("B737-800 ACR.csv"));
        QVERIFY(ratings.open(QIODevice::ReadOnly));
        QVERIFY(ratings.readAll().contains("\r\ncategory,subgrade_mpa,flex_acr,flex_acn,"));
        pages->setCurrentIndex(static_cast<int>(AcrPage::Weight));
        click(acrWindow(), "cmdExport");
        QFile weight(dir.filePath("B737-800 ACR against weight.csv"));
        QVERIFY(weight.open(QIODevice::ReadOnly));
        const QByteArray curves = weight.readAll();
        QVERIFY(curves.contains("\r\nweight_lb,flex_acr_A,") && curves.contains("\r\nweight_lb,flex_acn_A,"));
        const QByteArray dump = qgetenv("DUNARO_SCREENSHOT_DIR");
        for (const AcrPage page : {AcrPage::Ratings, AcrPage::Weight, AcrPage::Details}) {
            pages->setCurrentIndex(static_cast<int>(page));
            QCOMPARE(find<QPushButton>(acrWindow(), "cmdExport")->isEnabled(), page != AcrPage::Details);
            click(acrWindow(), "cmdSavePdf");
        }
        for (const char* name : {"B737-800 ACR.pdf", "B737-800 ACR against weight.pdf", "B737-800 ACR details.pdf"}) {
            QFile pdf(dir.filePath(name));
            QVERIFY2(pdf.open(QIODevice::ReadOnly), name);
            QVERIFY(pdf.readAll().startsWith("%PDF-"));
            if (!dump.isEmpty()) QFile::copy(dir.filePath(name), QDir(QString::fromLocal8Bit(dump)).filePath(name));
        }
    }

    void theStopButtonStopsARun() {
        stopTheC5With([this] { click(acrWindow(), "cmdCompute"); });
    }

    void closingTheWindowStopsARun() {
        stopTheC5With([this] { acrWindow().close(); });
        QVERIFY(!acrWindow().isVisible());
    }

    void escStopsARunAndThenClosesTheWindow() {
        stopTheC5With([this] { QTest::keyClick(&acrWindow(), Qt::Key_Escape); });
        QVERIFY(acrWindow().isVisible());
        QTest::keyClick(&acrWindow(), Qt::Key_Escape);
        QVERIFY(!acrWindow().isVisible());
    }
};

}  // namespace dunaro

QTEST_MAIN(dunaro::AcrWindowTest)
#include "AcrWindowTest.moc"
