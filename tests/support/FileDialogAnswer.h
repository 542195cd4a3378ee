#pragma once
// A file dialog answered as a user would: the next modal file dialog, a moment after it opened,
// gets the file name typed and is accepted; the folder it opened in is kept for the test to check.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QString>
#include <QTimer>

namespace dunaro::testing {

inline void answerNextFileDialog(const QString& file, QString& openedIn) {
    QTimer::singleShot(50, [&openedIn, file] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        openedIn = dialog->directory().absolutePath();
        if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit")) name->setText(file);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

}  // namespace dunaro::testing
