#pragma once
// The "ACR" window with real widgets: the aircraft line, the table grdAcr of the ratings by
// subgrade category, the progress and message lines, and "Compute" (the stop button during a
// run), "Details" and "Close". It shows what the window logic sets through AcrView and forwards
// the user's actions to the handlers connected with the on... functions. Modeless, beside the
// main window; the objectNames are the names in AcrText and AcrButton.
#include <map>

#include "logic/ports/AcrView.h"
#include "qt/QtModelessWindow.h"

class QLabel;
class QTableWidget;

namespace dunaro {

using QtAcrWindowBase = QtModelessWindow<AcrView, AcrButton>;

class QtAcrWindow : public QtAcrWindowBase {
    Q_OBJECT
public:
    explicit QtAcrWindow(QWidget* parent = nullptr);

    // AcrView
    void setText(AcrText t, std::string_view text) override;
    std::string text(AcrText t) const override;
    void setCaption(AcrButton b, std::string_view text) override;
    std::string caption(AcrButton b) const override;
    void setEnabled(AcrButton b, bool enabled) override;
    bool isEnabled(AcrButton b) const override;
    void setTable(const std::vector<std::string>& titles, const std::vector<std::vector<std::string>>& cells) override;

private:
    std::map<AcrText, QLabel*> texts_;
    QTableWidget* table_;
};

}  // namespace dunaro
