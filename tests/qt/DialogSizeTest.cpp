// The dialogs of the real main window, shown by the real Qt dialogs: each one fits on the screen
// with all its buttons, whatever the length of its text or of what the user typed into it.
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "logic/main/Grids.h"
#include "support/StartedProgram.h"

namespace dunaro {

class DialogSizeTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing::StartedProgram> app_;
    std::unique_ptr<QtDialogs> realDialogs_;
    QStringList seen_;  // the titles of the dialogs that were checked

    QtMainWindow& window() { return app_->window(); }

    // Every modal dialog that opens while run() runs is checked, then answered by answer().
    void whileDialogsOpen(const std::function<void()>& run, const std::function<void(QDialog&)>& answer) {
        QTimer watch;
        QPointer<QWidget> last;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || dialog == last) return;
            last = dialog;
            checkOnScreen(*dialog);
            answer(*dialog);
        });
        watch.start(5);
        run();
    }

    void checkOnScreen(QDialog& dialog) {
        seen_ << dialog.windowTitle();
        static int shown = 0;
        QVERIFY(testing::saveScreenshot(dialog, qPrintable(QString("dialog-%1.png").arg(++shown))));
        const QRect screen = dialog.screen()->availableGeometry();
        const QString name = dialog.windowTitle();
        QVERIFY2(screen.contains(dialog.frameGeometry()), qPrintable(name + " leaves the screen"));
        for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
            if (!b->isVisible()) continue;
            QVERIFY2(screen.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())),
                     qPrintable(b->text() + " of " + name + " is off the screen"));
        }
    }

    void clickParameterRow(int row) {
        auto* grid = window().findChild<QTableWidget*>("grdParms");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, 1)).center());
    }

private slots:
    void init() {
        app_ = std::make_unique<testing::StartedProgram>();
        QVERIFY(app_->start());
        realDialogs_ = std::make_unique<QtDialogs>(&window());
        window().setDialogs(*realDialogs_);
        seen_.clear();
    }
    void cleanup() {
        app_.reset();
        realDialogs_.reset();
    }

    void longPromptsWrapOnTheScreen() {
        // The thickness mode's concrete strength and annual departures rows have the longest
        // prompts; Cancel keeps the old value.
        window().findChild<QRadioButton*>("optCalcMode1")->click();
        for (int row : {ParmRow::ConcreteStrength, ParmRow::FlexAnnDep, ParmRow::RigAnnDep})
            whileDialogsOpen([&] { clickParameterRow(row); }, [](QDialog& d) { d.reject(); });
        QCOMPARE(seen_, QStringList({"Changing Concrete Strength", "Changing Flexible Annual Departures",
                                     "Changing Rigid Annual Departures"}));
    }

    void aLongTypedTextKeepsTheRefusalOnTheScreen() {
        // The input box takes up to 32,767 characters; the refusal echoes what was typed.
        for (const QString& typed : {QString(32767, 'x'), QString("1 ").repeated(16000), QString("<b>12")}) {
            seen_.clear();
            QString shown;
            bool plain = false;
            whileDialogsOpen([&] { clickParameterRow(ParmRow::PctGW); },
                             [&](QDialog& d) {
                                 if (auto* input = qobject_cast<QInputDialog*>(&d)) {
                                     input->setTextValue(typed);
                                     input->accept();
                                     return;
                                 }
                                 auto& box = static_cast<QMessageBox&>(d);
                                 shown = box.text();
                                 plain = box.textFormat() == Qt::PlainText;  // "<b>" is shown, not bold
                                 d.accept();
                             });
            QCOMPARE(seen_, QStringList({"Changing Percent on Main Gears", "Incorrect Data Entry"}));
            QVERIFY2(shown.startsWith(typed.left(3)), qPrintable(shown.left(40)));
            QVERIFY(shown.endsWith(" was entered.\nIt is not a valid number.\n\nPlease retry."));
            QVERIFY(plain);
        }
    }
};

}  // namespace dunaro

QTEST_MAIN(dunaro::DialogSizeTest)
#include "DialogSizeTest.moc"
