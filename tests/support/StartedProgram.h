#pragma once
// The desktop program started for a Qt test, in a temporary program folder (no external library,
// the text export goes there), with its messages answered without a window. Made anew for every
// test function.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "qt/DesktopProgram.h"
#include "qt/UnattendedDialogs.h"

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

// Saves a picture of a window into the folder named by DUNARO_SCREENSHOT_DIR, when it is set, so
// that a person can look at what the tests drove (QT_QPA_PLATFORM=offscreen works).
inline bool saveScreenshot(QWidget& w, const char* file) {
    const QByteArray dir = qgetenv("DUNARO_SCREENSHOT_DIR");
    if (dir.isEmpty()) return true;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    return w.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(file));
}

}  // namespace dunaro::testing
