// dunaro, the desktop program.
//
//   dunaro                     opens the main window.
//   dunaro --screenshot FILE   starts as usual, saves a picture of the main window to FILE (PNG,
//                              or any format named by its extension) and ends with status 0; the
//                              start-up's messages go to the error stream instead of message
//                              boxes. Works without a display (QT_QPA_PLATFORM=offscreen).
//   dunaro --select NAME       makes the named library aircraft the current one after start-up
//                              (for example: --select B747-400 --screenshot gear.png).
#include <QApplication>
#include <QCommandLineParser>
#include <iostream>

#include "logic/main/AircraftSelection.h"
#include "qt/DesktopProgram.h"
#include "qt/UnattendedDialogs.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("DUNARO");
    QCommandLineParser parser;
    parser.setApplicationDescription("DUNARO 2.0 - ACN and pavement thickness computation");
    parser.addHelpOption();
    const QCommandLineOption screenshot("screenshot", "Save a picture of the main window after start-up to <file> and exit.",
                                        "file");
    parser.addOption(screenshot);
    const QCommandLineOption select("select", "Make the library aircraft <name> the current one after start-up.", "name");
    parser.addOption(select);
    parser.process(app);

    dunaro::DesktopProgram program;
    dunaro::UnattendedDialogs unattended;
    const bool takeScreenshot = parser.isSet(screenshot);
    if (takeScreenshot) program.mainWindow().setDialogs(unattended);

    program.start(QCoreApplication::applicationDirPath().toStdString());
    if (parser.isSet(select)) {
        const std::string name = parser.value(select).toStdString();
        const int record = dunaro::findRecordByName(program.state().library, name);
        if (record == 0) {
            std::cerr << "dunaro: no aircraft named \"" << name << "\" in the library\n";
            return 2;
        }
        dunaro::selectRecordFromCode(program.context(), record);
    }

    if (takeScreenshot) {
        // Let the window lay itself out and paint before it is grabbed.
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        const QString file = parser.value(screenshot);
        if (!program.mainWindow().grab().save(file)) {
            std::cerr << "dunaro: cannot write " << file.toStdString() << "\n";
            return 1;
        }
        return 0;
    }
    return app.exec();
}
