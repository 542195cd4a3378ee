#pragma once
// The desktop program started for a Qt test, in a temporary program folder (no external library,
// the text export goes there), with its messages answered without a window. Made anew for every
// test function.
#include <QTemporaryDir>
#include <QTest>

#include "ui/qt/DesktopProgram.h"
#include "ui/qt/UnattendedDialogs.h"

namespace dunaro::testing {

struct StartedProgram {
    QTemporaryDir folder;
    UnattendedDialogs dialogs;
    DesktopProgram program;

    // Runs the start-up (answering messages with other when given); true once the main window shows.
    bool start(Dialogs* other = nullptr) {
        if (!folder.isValid()) return false;
        program.mainWindow().setDialogs(other != nullptr ? *other : dialogs);
        program.start(folder.path().toStdString());
        return QTest::qWaitForWindowExposed(&program.mainWindow());
    }
    QtMainWindow& window() { return program.mainWindow(); }
};

}  // namespace dunaro::testing
