#pragma once
// The help viewer: a small window that shows the program's user guide (an HTML file next to the
// program) with its contents links. A missing file is reported in the window itself.
#include <QWidget>

class QTextBrowser;

namespace dunaro {

class QtHelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit QtHelpWindow(QWidget* parent = nullptr);

    // Shows the file at its beginning and brings the window to the front.
    void showFile(const QString& path);

    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

}  // namespace dunaro
