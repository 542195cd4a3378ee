/*
 * Shows a local HTML file in a text browser that fills its own top-level window; calling showFile
 * again reuses the same window.
 */
#include "qt/QtHelpWindow.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace dunaro {

QtHelpWindow::QtHelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    setObjectName("helpWindow");
    setWindowTitle("DUNARO Help");
    browser_->setObjectName("helpBrowser");
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);  // the guide links only within itself
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(760, 600);
}

void QtHelpWindow::showFile(const QString& path) {
    if (QFileInfo::exists(path)) {
        browser_->setSource(QUrl::fromLocalFile(path));
        browser_->moveCursor(QTextCursor::Start);
    } else {
        // The path is escaped because the message is HTML: a character such as & or < in a folder
        // name must show as text.
        browser_->setHtml(QString("<h2>Help file not found</h2><p>The help file <b>%1</b> does not exist.</p>")
                              .arg(path.toHtmlEscaped()));
    }
    show();
    raise();
    activateWindow();
}

}  // namespace dunaro
