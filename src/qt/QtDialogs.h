#pragma once
// Message boxes and the input box with Qt's standard dialogs.
#include <QWidget>

#include "logic/ports/Dialogs.h"

namespace dunaro {

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent) : parent_(parent) {}
    Answer messageBox(std::string_view title, std::string_view text, Buttons buttons, Icon icon) override;
    std::string inputBox(std::string_view prompt, std::string_view title) override;

private:
    QWidget* parent_;
};

}  // namespace dunaro
