// The real main window started through the program's start-up, driven by clicks: the wiring from
// the widgets to the window logic and back.
#include <QCheckBox>
#include <QGroupBox>
#include <QMenuBar>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "support/StartedProgram.h"
#include "qt/DesktopProgram.h"
#include "qt/QtCanvas.h"

namespace dunaro {

// Runs each check against its own freshly started program, then compares the widgets with the
// program state behind them. Qt Test calls init() before and cleanup() after each test slot, so a
// test may change weights, units or handlers without affecting the next. Input goes in as
// synthetic mouse and key events on widgets looked up by object name; a few tests write the state
// directly to set up a changed gear. Results are read from the grids and lists, the state, the
// messages recorded by the dialogs, or the pixels of the gear canvas.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing::StartedProgram> app_;

    QtMainWindow& window() { return app_->program.mainWindow(); }
    // Returns null, after a warning with the name, when no child has both this object name and
    // type W. Callers use the pointer at once, so the warning shows which lookup went wrong.
    template <typename W>
    W* find(const char* name) {
        W* w = window().findChild<W*>(name);
        if (w == nullptr) qWarning("no widget %s", name);
        return w;
    }
    QString cell(const char* grid, int row, int col) {
        const QTableWidgetItem* item = find<QTableWidget>(grid)->item(row, col);
        return item == nullptr ? QString() : item->text();
    }
    // A left click on a list entry, where a user would click.
    void clickEntry(const char* list, int row) {
        // The item's rectangle is in viewport coordinates, so the click goes to the viewport and
        // not to the list itself. The row must exist.
        QListWidget* l = find<QListWidget>(list);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
    }

private slots:
    void init() {
        app_ = std::make_unique<testing::StartedProgram>();
        QVERIFY(app_->start());
    }
    // Destroys the program before init() builds the next; assignment alone would construct the new
    // one while the old still lived.
    void cleanup() { app_.reset(); }

    void startShowsGroupsAndTheFirstAircraft() {
        QCOMPARE(window().windowTitle(), QString("DUNARO 2.0 - Computer Program for ACN Calculation (Draft, February 2008)"));
        // Walks the enumerators as integers, both ends included, so it relies on their values
        // being contiguous from lstACGroup to cmdRedraw.
        for (int c = static_cast<int>(Control::lstACGroup); c <= static_cast<int>(Control::cmdRedraw); ++c) {
            QVERIFY2(window().findChild<QWidget*>(controlName(static_cast<Control>(c))) != nullptr,
                     controlName(static_cast<Control>(c)));
        }
        auto* groups = find<QListWidget>("lstACGroup");
        QCOMPARE(groups->count(), 7);
        QCOMPARE(groups->item(0)->text(), QString("Generic"));
        QCOMPARE(groups->item(6)->text(), QString("External Library"));
        QCOMPARE(groups->currentRow(), 0);
        auto* aircraft = find<QListWidget>("lstLibFile");
        QVERIFY(aircraft->currentItem() != nullptr);
        QCOMPARE(aircraft->currentItem()->text(), QString("S-50"));
        QCOMPARE(cell("grdParms", 0, 0), QString(" Gross Weight (lbs)"));
        QCOMPARE(cell("grdParms", 0, 1), QString("50,000"));
        QCOMPARE(find<QTableWidget>("grdParms")->rowCount(), 11);
        QCOMPARE(find<QTableWidget>("grdOutput")->rowCount(), 5);
        QCOMPARE(cell("grdOutput", 0, 3), QString("ACN Flex"));
        // Without an external library file its reader says so; start-up goes on.
        QVERIFY(app_->dialogs.shown().size() == 1);
        // The thickness commands wait for the thickness mode; the progress display for a run.
        QVERIFY(!find<QPushButton>("cmdACDesign")->isEnabled());
        // isHidden() tells whether the widget itself was hidden, whatever the state of its
        // parents.
        QVERIFY(find<QWidget>("ProgressBar1")->isHidden());
        QVERIFY(find<QWidget>("Progress_label")->isHidden());
        QVERIFY(!find<QCheckBox>("chkUnitsConversion")->isChecked());
        QVERIFY(find<QRadioButton>("optCalcMode0")->isChecked());
    }

    void modeOptionSwitchesToThicknessAndBack() {
        auto* thickness = find<QRadioButton>("optCalcMode1");
        QVERIFY(thickness->isEnabled());
        QTest::mouseClick(thickness, Qt::LeftButton);
        // Thickness mode adds one row to the 11 of ACN mode, at index 11.
        QCOMPARE(find<QTableWidget>("grdParms")->rowCount(), 12);
        QCOMPARE(cell("grdParms", 11, 0), QString(" Rc (psi)"));
        QVERIFY(find<QPushButton>("cmdACDesign")->isEnabled());
        QVERIFY(!find<QPushButton>("cmdACNFlexCompute")->isEnabled());
        QVERIFY(!app_->program.state().ACNMode);

        auto* acn = find<QRadioButton>("optCalcMode0");
        QVERIFY(acn->isEnabled());
        QTest::mouseClick(acn, Qt::LeftButton);
        QCOMPARE(find<QTableWidget>("grdParms")->rowCount(), 11);
        QVERIFY(app_->program.state().ACNMode);
    }

    void metricBoxSwitchesTheUnitsShown() {
        auto* metric = find<QCheckBox>("chkUnitsConversion");
        QVERIFY(metric->isEnabled());
        QTest::mouseClick(metric, Qt::LeftButton);
        // 50,000 lb / 2,204.6225 lb per tonne.
        QCOMPARE(cell("grdParms", 0, 0), QString(" Gross Weight (tonnes)"));
        // The quotient is 22.6796, shown rounded to three decimals.
        QCOMPARE(cell("grdParms", 0, 1), QString("22.680"));
        QCOMPARE(cell("grdOutput", 0, 2), QString("CBR t, mm"));
    }

    void aircraftListClickSelectsTheAircraft() {
        auto* aircraft = find<QListWidget>("lstLibFile");
        QVERIFY(aircraft->isEnabled());
        QCOMPARE(aircraft->item(1)->text(), QString("S-30"));
        clickEntry("lstLibFile", 1);
        QCOMPARE(cell("grdParms", 0, 1), QString("30,000"));

        clickEntry("lstACGroup", 2);  // Boeing
        QVERIFY(aircraft->count() > 0);
        QCOMPARE(aircraft->currentRow(), 0);
        QCOMPARE(QString::fromStdString(app_->program.state().ac.ACName), aircraft->item(0)->text());
    }

    void gridClickReachesItsHandler() {
        // No cell has index -1, so a handler that is never called fails the comparisons below.
        int row = -1, col = -1;
        // The handler refers to this function's locals and must not be called after it returns.
        window().onGridClick(GridId::grdOutput, [&](int r, int c) {
            row = r;
            col = c;
        });
        auto* grid = find<QTableWidget>("grdOutput");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 4)).center());
        QCOMPARE(row, 0);
        QCOMPARE(col, 4);
    }

    void closeWaitsForTheSavePrompt() {
        // A changed gear asks before closing; Cancel keeps the window open.
        app_->program.state().ac.GrossWeight = 51000;
        auto* exit = find<QPushButton>("cmdExit");
        QVERIFY(exit->isEnabled());
        QTest::mouseClick(exit, Qt::LeftButton);
        QCOMPARE(app_->dialogs.shown().back(), std::string("Save Current Data?"));
        QVERIFY(window().isVisible());

        // 50,000 is the weight the aircraft started with, so the gear no longer counts as changed
        // and the same button closes the window without asking.
        app_->program.state().ac.GrossWeight = 50000;
        QTest::mouseClick(exit, Qt::LeftButton);
        QVERIFY(!window().isVisible());
    }

    void cancelledSavePromptKeepsTheHighlight() {
        // A changed gear: a click on another entry of either list offers to save it, and the
        // unattended answer is Cancel. The current aircraft stays, and so does its highlight.
        for (const char* name : {"lstLibFile", "lstACGroup"}) {
            // Set again in each pass, so the second list's check does not depend on what the first
            // left behind.
            app_->program.state().ac.GrossWeight = 51000;
            auto* l = find<QListWidget>(name);
            const int before = l->currentRow();
            clickEntry(name, before + 1);
            // Lets queued events run first, so the checks see the highlight the user would end up
            // with.
            QCoreApplication::processEvents();
            QCOMPARE(app_->dialogs.shown().back(), std::string("Save Current Data?"));
            QCOMPARE(l->currentRow(), before);
            // Qt keeps the current row and the selection separately: row 0 could be current while
            // row 1 is still highlighted, so both are checked.
            QCOMPARE(l->selectedItems().size(), 1);
            QCOMPARE(l->selectedItems().front(), l->item(before));
            QCOMPARE(app_->program.state().ac.ACName, std::string("S-50"));
        }
    }

    void everyMnemonicIsTheOnlyOneOfItsKey() {
        // The access keys of all captions of the main window: buttons, check boxes, options,
        // frames and menus.
        QStringList captions;
        for (auto* b : window().findChildren<QAbstractButton*>()) captions << b->text();
        for (auto* g : window().findChildren<QGroupBox*>()) captions << g->title();
        // Takes only the titles on the bar; entries inside a menu do not compete for Alt keys with
        // the window's controls.
        for (auto* m : window().findChildren<QMenuBar*>())
            for (QAction* a : m->actions()) captions << a->text();
        QMap<QChar, QString> owner;
        for (const QString& caption : captions) {
            // "&&" is a literal ampersand. Two spaces replace it in a copy, keeping positions
            // valid for the caption: in "A&&B &C" the search gives 5, and caption[6] is C.
            const qsizetype at = QString(caption).replace("&&", "  ").indexOf('&');
            if (at < 0 || at + 1 >= caption.size()) continue;
            // Lower case makes "&A" and "&a" collide, as they do on the keyboard.
            const QChar key = caption[at + 1].toLower();
            QVERIFY2(!owner.contains(key), qPrintable(caption + " and " + owner.value(key) + " share Alt+" + key));
            owner[key] = caption;
        }

        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        for (const auto& [key, name] : {std::pair{Qt::Key_R, "cmdACNRigidCompute"}, std::pair{Qt::Key_E, "cmdRemoveWheel"}}) {
            QSignalSpy clicks(find<QPushButton>(name), &QPushButton::clicked);
            QTest::keyClick(&window(), key, Qt::AltModifier);
            QTRY_COMPARE(clicks.count(), 1);  // an access key presses the button for a moment
        }
    }

    void gearCanvasKeepsItsDrawingInUserUnits() {
        QtCanvas& canvas = window().gearCanvas();
        canvas.setScale(0, 10, 10, -10);  // 10 x 10 units, Y upward
        canvas.clear();
        QCOMPARE(canvas.image().pixelColor(canvas.image().rect().center()), QColor(0xFF, 0xFF, 0xC0));
        canvas.setFillSolid(true);
        canvas.setFillColor(kBlack);
        canvas.circle(5, 5, 1);
        const QPointF middle = canvas.toPixel(5, 5);
        QCOMPARE(canvas.image().pixelColor(middle.toPoint()), QColor(Qt::black));
        // Drawn twice with the XOR pen, a line leaves the picture as it was.
        const QImage before = canvas.image();
        // XOR with white inverts a colour: the background FFFFC0 becomes 00003F, and a second pass
        // restores it. The diagonal also crosses the black disc.
        canvas.setForeColor(kWhite);
        canvas.setDrawMode(DrawMode::XorPen);
        canvas.line(1, 1, 9, 9);
        // Without this check, a line that drew nothing would pass the comparison below.
        QVERIFY(canvas.image() != before);
        canvas.line(1, 1, 9, 9);
        QCOMPARE(canvas.image(), before);
        canvas.setDrawMode(DrawMode::CopyPen);
        QVERIFY(canvas.textWidth("ACN") > 0);
        QVERIFY(canvas.textHeight("ACN") < 0);  // the sign of the scale height

        QSignalSpy presses(&canvas, &QtCanvas::mouseDown);
        // toPixel() counts from the drawing's corner, the mouse event from the widget's; the
        // contents offset bridges the frame.
        const QPoint at = (canvas.toPixel(2.5, 7.5) + QPointF(canvas.contentsRect().topLeft())).toPoint();
        QTest::mousePress(&canvas, Qt::LeftButton, {}, at);
        QCOMPARE(presses.count(), 1);
        QCOMPARE(presses.at(0).at(0).toInt(), 1);
        // The press lands on a whole pixel, up to half a pixel off. On a 10-unit scale that stays
        // below 0.1 once the canvas is over 50 pixels wide.
        QVERIFY(qAbs(presses.at(0).at(1).toDouble() - 2.5) < 0.1);
        QVERIFY(qAbs(presses.at(0).at(2).toDouble() - 7.5) < 0.1);
    }
};

}  // namespace dunaro

// Supplies main() with a QApplication, which must exist before any widget is created.
QTEST_MAIN(dunaro::MainWindowTest)
#include "MainWindowTest.moc"
