// The main window's events as the user raises them, counted on their way to the window logic:
// every key and click arrives once, selections made by the logic raise no click of their own, and
// a run keeps answering its stop button and Esc while it lets pending events run.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include "logic/main/AircraftSelection.h"
#include "support/StartedProgram.h"
#include "logic/main/KeyPreview.h"

namespace dunaro {

class EventWiringTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing::StartedProgram> app_;

    QtMainWindow& window() { return app_->program.mainWindow(); }
    ProgramState& state() { return app_->program.state(); }
    template <typename W>
    W* find(const char* name) {
        W* w = window().findChild<W*>(name);
        if (w == nullptr) qWarning("no widget %s", name);
        return w;
    }
    void clickEntry(const char* list, int row) {
        QListWidget* l = find<QListWidget>(list);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
    }
    void clickCell(const char* grid, int row, int col) {
        auto* g = find<QTableWidget>(grid);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(row, col)).center());
    }
    void selectAircraft(const char* name) {
        const int record = findRecordByName(state().library, name);
        QVERIFY(record != 0);
        selectRecordFromCode(app_->program.context(), record);
    }

private slots:
    void init() {
        app_ = std::make_unique<testing::StartedProgram>();
        QVERIFY(app_->start());
        window().activateWindow();
        QTRY_VERIFY(window().isActiveWindow());
    }
    void cleanup() { app_.reset(); }

    // Esc reaches the key preview once, whichever control has the focus, also a button inside a
    // frame (the frame sees the key the button leaves) and none at all.
    void escReachesTheKeyPreviewOnce() {
        int calls = 0;
        window().onKeyPress([&](int character) {
            ++calls;
            return MainWindowKeyPress(app_->program.context(), character);
        });
        state().FlexRunning = true;  // Esc stops only a run under way
        for (const char* holder : {"cmdAddWheel", "cmdSaveACinLibrary", "optCalcMode1", "cmdACNFlexCompute", "lstLibFile",
                                   "chkNew06Alphas", ""}) {
            calls = 0;
            state().StopRequested = false;
            QWidget* target = &window();
            if (*holder != '\0') {
                target = find<QWidget>(holder);
                target->setFocus();
                QTRY_COMPARE(QApplication::focusWidget(), target);
            } else {
                if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
                QTRY_VERIFY(QApplication::focusWidget() == nullptr);
            }
            QTest::keyClick(target, Qt::Key_Escape);
            QVERIFY2(calls == 1, holder);
            QVERIFY2(state().StopRequested, holder);
        }
        state().FlexRunning = false;
        state().StopRequested = false;
    }

    // A user's click on a group lets the group click select the first aircraft from code: the
    // aircraft list raises no click of its own, and a click on the selected entry is one click.
    void selectionFromCodeRaisesNoSecondClick() {
        int aircraftClicks = 0;
        window().onClick(Control::lstLibFile, [&] {
            ++aircraftClicks;
            AircraftClick(app_->program.context());
        });
        clickEntry("lstACGroup", 2);  // Boeing
        QCOMPARE(aircraftClicks, 0);
        QCOMPARE(find<QListWidget>("lstLibFile")->currentRow(), 0);
        clickEntry("lstLibFile", 0);
        QCOMPARE(aircraftClicks, 1);
        clickEntry("lstLibFile", 1);
        QCOMPARE(aircraftClicks, 2);
    }

    // The selected-wheel labels answer a click once.
    void selectedWheelLabelsTakeOneClick() {
        int x = 0, y = 0;
        window().onClick(Control::lblXSelected, [&] { ++x; });
        window().onClick(Control::lblYSelected, [&] { ++y; });
        QTest::mouseClick(find<QLabel>("lblXSelected"), Qt::LeftButton);
        QTest::mouseClick(find<QLabel>("lblYSelected"), Qt::LeftButton);
        QTest::mouseClick(find<QLabel>("lblYSelected"), Qt::RightButton);
        QCOMPARE(x, 1);
        QCOMPARE(y, 1);
    }

    // A second click on the run button while the run lets events run stops it; a click on the
    // parameter grid meanwhile opens no dialog.
    void runButtonStopsTheRunAndGridClicksWait() {
        selectAircraft("B747-400");
        auto* run = find<QPushButton>("cmdACNFlexCompute");
        QString captionDuringRun;
        int answered = -1;
        QTimer::singleShot(0, &window(), [&] {
            captionDuringRun = run->text();
            answered = static_cast<int>(app_->dialogs.shown().size());
            clickCell("grdParms", 0, 1);
            QTest::mouseClick(run, Qt::LeftButton);
        });
        const size_t before = app_->dialogs.shown().size();
        QTest::mouseClick(run, Qt::LeftButton);
        QCOMPARE(captionDuringRun, QString("Stop Flexible"));
        QCOMPARE(answered, static_cast<int>(before));
        QCOMPARE(app_->dialogs.shown().size(), before);
        QVERIFY(!state().FlexRunning);
        QVERIFY(!state().StopRequested);  // the run took the request
        // Category A (CBR 15), the last one computed, was not reached.
        QCOMPARE(state().results.ACNFlex[4], 0.0);
        QCOMPARE(run->text(), QString("ACN &Flexible"));
        QVERIFY(find<QWidget>("lstLibFile")->isEnabled());
    }

    // Esc pressed during a run, while the run lets events run, stops it.
    void escStopsARunningComputation() {
        selectAircraft("B747-400");
        auto* run = find<QPushButton>("cmdACNFlexCompute");
        bool running = false;
        QTimer::singleShot(0, &window(), [&] {
            running = state().FlexRunning;
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus != nullptr ? focus : static_cast<QWidget*>(&window()), Qt::Key_Escape);
        });
        QTest::mouseClick(run, Qt::LeftButton);
        QVERIFY(running);
        QVERIFY(!state().StopRequested);
        QCOMPARE(state().results.ACNFlex[4], 0.0);
    }
};

}  // namespace dunaro

QTEST_MAIN(dunaro::EventWiringTest)
#include "EventWiringTest.moc"
