#pragma once
// The auxiliary window frmACN: for now its read-only text box with a fixed-pitch font (the
// details texts are laid out in columns of characters). Loaded hidden at start.
#include <QPlainTextEdit>
#include <QWidget>

#include "ui/output/OutputView.h"

namespace dunaro {

class QtOutputWindow : public QWidget, public OutputView {
    Q_OBJECT
public:
    explicit QtOutputWindow(QWidget* parent = nullptr);

    void setText(std::string_view text) override;
    std::string text() const override;

private:
    QPlainTextEdit* txtOutput_;
    std::string text_;  // as given, with its CR LF line ends
};

}  // namespace dunaro
