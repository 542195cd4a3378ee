/*
 * Shows a titled Qt window and returns the event loop's exit code.
 */
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("DUNARO 2.0 - Computer Program for ACN Calculation (Draft, February 2008)");
    window.show();
    return app.exec();
}
