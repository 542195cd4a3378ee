// One edit dialog end to end in the real main window: a click on a parameter row opens the input
// box (answered by the test), and the grid shows the new value.
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "support/ScriptedDialogs.h"
#include "support/StartedProgram.h"

namespace dunaro {

class ParameterDialogTest : public QObject {
    Q_OBJECT

private slots:
    void percentRowTakesTheTypedValue() {
        testing::ScriptedDialogs dialogs;
        testing::StartedProgram app;
        QVERIFY(app.start(&dialogs));
        DesktopProgram& program = app.program;

        auto* grid = program.mainWindow().findChild<QTableWidget*>("grdParms");
        QVERIFY(grid->isEnabled());
        dialogs.inputs.push_back("90");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1, 1)).center());
        QCOMPARE(QString::fromStdString(dialogs.prompts.back().title), QString("Changing Percent on Main Gears"));
        QCOMPARE(grid->item(1, 1)->text(), QString("90.00"));
        QCOMPARE(program.state().ac.PctGWMainGears, 90.0);
    }
};

}  // namespace dunaro

QTEST_MAIN(dunaro::ParameterDialogTest)
#include "ParameterDialogTest.moc"
