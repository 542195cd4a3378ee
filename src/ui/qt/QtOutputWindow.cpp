/*
 * Shows a text in a read-only box and keeps the given string beside it, so that reading it back
 * returns the original line ends.
 */
#include "ui/qt/QtOutputWindow.h"

#include <QFontDatabase>
#include <QVBoxLayout>

namespace dunaro {

// Qt::Window keeps this a top-level window even with a parent. The text box and layout are its
// children and are deleted with it.
QtOutputWindow::QtOutputWindow(QWidget* parent) : QWidget(parent, Qt::Window), txtOutput_(new QPlainTextEdit(this)) {
    setObjectName("frmACN");
    setWindowTitle("ICAO ACN Computation, Detailed Output ");
    txtOutput_->setObjectName("txtOutput");
    txtOutput_->setReadOnly(true);
    txtOutput_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtOutput_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtOutput_);
    resize(720, 560);
}

void QtOutputWindow::setText(std::string_view text) {
    text_ = std::string(text);
    // The texts end their lines with CR LF; the text box wants line feeds.
    QString t = QString::fromStdString(text_);
    t.replace("\r\n", "\n");
    txtOutput_->setPlainText(t);
}

std::string QtOutputWindow::text() const { return text_; }

}  // namespace dunaro
