#pragma once
// The "ACR" window with real widgets: the aircraft line, the table grdAcr of the ratings by
// subgrade category, the progress and message lines, and "Compute" (the stop button during a
// run), "Details" and "Close". It shows what the window logic sets through AcrView and forwards
// the user's actions to the handlers connected with the on... functions. Modeless, beside the
// main window; the objectNames are the names in AcrText and AcrButton.
#include <QWidget>
#include <functional>
#include <map>

#include "logic/ports/AcrView.h"
#include "qt/QtDialogs.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace dunaro {

class QtAcrWindow : public QWidget, public AcrView {
    Q_OBJECT
public:
    explicit QtAcrWindow(QWidget* parent = nullptr);

    using Handler = std::function<void()>;
    void onClick(AcrButton b, Handler h) { clickHandlers_[b] = std::move(h); }
    // The window became the active one.
    void onActivate(Handler h) { activate_ = std::move(h); }
    // The window closes ("Close" or its close box).
    void onClose(Handler h) { close_ = std::move(h); }

    // Message boxes go to these dialogs (real Qt dialogs unless replaced).
    void setDialogs(Dialogs& d) { dialogs_ = &d; }

    // AcrView
    Answer messageBox(std::string_view title, std::string_view text, Buttons buttons, Icon icon) override;
    std::string inputBox(std::string_view prompt, std::string_view title) override;
    void setTitle(std::string_view text) override;
    void showWindow() override;
    void setText(AcrText t, std::string_view text) override;
    std::string text(AcrText t) const override;
    void setCaption(AcrButton b, std::string_view text) override;
    std::string caption(AcrButton b) const override;
    void setEnabled(AcrButton b, bool enabled) override;
    bool isEnabled(AcrButton b) const override;
    void setTable(const std::vector<std::string>& titles, const std::vector<std::vector<std::string>>& cells) override;
    void processEvents() override;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QPushButton* button(AcrButton b, const char* name, const QString& caption);

    std::map<AcrText, QLabel*> texts_;
    std::map<AcrButton, QPushButton*> buttons_;
    QTableWidget* table_;
    QtDialogs qtDialogs_{this};
    Dialogs* dialogs_ = &qtDialogs_;

    std::map<AcrButton, Handler> clickHandlers_;
    Handler activate_, close_;
};

}  // namespace dunaro
