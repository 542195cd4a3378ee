#include "qt/QtFileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "qt/QtText.h"

namespace dunaro {

namespace {

// The folder of the last file saved or opened, shared by every window.
QString& lastFolder() {
    static QString folder = QDir::homePath();
    return folder;
}

}  // namespace

std::string askSaveFileName(QWidget* parent, std::string_view title, std::string_view filter, std::string_view suggestedName) {
    const QString path =
        QFileDialog::getSaveFileName(parent, toQt(title), QDir(lastFolder()).filePath(toQt(suggestedName)), toQt(filter));
    if (path.isEmpty()) return {};
    lastFolder() = QFileInfo(path).absolutePath();
    return path.toStdString();
}

std::string askOpenFileName(QWidget* parent, std::string_view title, std::string_view filter) {
    const QString path = QFileDialog::getOpenFileName(parent, toQt(title), lastFolder(), toQt(filter));
    if (path.isEmpty()) return {};
    lastFolder() = QFileInfo(path).absolutePath();
    return path.toStdString();
}

}  // namespace dunaro
