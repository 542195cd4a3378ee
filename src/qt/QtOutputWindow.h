#pragma once
// The details window frmACN with real widgets: the read-only text box txtOutput in a fixed-pitch
// font (the details texts are laid out in columns of characters), the alpha chart picAlphaCurves
// in the same place, the frame of the two option buttons "Flexible" and "Rigid", and the buttons
// "Unit Conversions", "Show Alpha" and "&Back". It shows what the window logic sets through
// OutputView and forwards the user's actions to the handlers connected with the on... functions.
// Loaded hidden at start; every control's objectName is its design name.
#include <QWidget>
#include <functional>

#include "logic/ports/OutputView.h"

class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace dunaro {

class QtCanvas;

class QtOutputWindow : public QWidget, public OutputView {
    Q_OBJECT
public:
    explicit QtOutputWindow(QWidget* parent = nullptr);

    using Handler = std::function<void()>;
    // The window became the active one (shown, or the user came back to it from another window).
    void onActivate(Handler h) { activate_ = std::move(h); }
    // The window itself, not one of its controls, took the keyboard focus.
    void onGotFocus(Handler h) { gotFocus_ = std::move(h); }
    void onUnitConversions(Handler h) { unitConversions_ = std::move(h); }
    void onShowAlpha(Handler h) { showAlpha_ = std::move(h); }
    // "&Back", and the window's close box.
    void onBack(Handler h) { back_ = std::move(h); }
    // A left click on the chart.
    void onChartClick(Handler h) { chartClick_ = std::move(h); }
    // A mouse press on optPavementType(index), before the press selects it.
    void onPavementTypeMouseDown(std::function<void(int index)> h) { pavementTypeDown_ = std::move(h); }

    // Twips per pixel of the screen: the unit of places and sizes, and of the chart's own scale.
    void setTwipsPerPixel(double twipsPerPixel);

    QtCanvas& alphaCurves() { return *picAlphaCurves_; }

    // OutputView (the window's own QWidget functions stay available beside the ones by control)
    using QWidget::isVisible;
    using QWidget::repaint;
    using QWidget::setVisible;
    void setText(std::string_view text) override;
    std::string text() const override;
    void setCaption(std::string_view text) override;
    std::string caption() const override;
    void moveTo(double left, double top) override;
    void setSize(OutputControl c, double height, double width) override;
    void setVisible(OutputControl c, bool visible) override;
    bool isVisible(OutputControl c) const override;
    void selectPavementType(int index) override;
    int selectedPavementType() const override;
    void showModeless() override;
    void unload() override;
    void repaint(OutputControl c) override;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* widget(OutputControl c) const;
    int toPixels(double twips) const;
    // Puts the frame and the buttons in a row under the text box, which the chart covers.
    void layoutControls();

    QPlainTextEdit* txtOutput_;
    QtCanvas* picAlphaCurves_;
    QGroupBox* framePavementType_;
    QRadioButton* optPavementType_[2];
    QPushButton* cmdUnitConversions_;
    QPushButton* cmdGraphAlpha_;
    QPushButton* cmdBack_;
    std::string text_;  // as given, with its CR LF line ends
    double twipsPerPixel_ = 15;
    bool unloading_ = false;

    Handler activate_, gotFocus_, unitConversions_, showAlpha_, back_, chartClick_;
    std::function<void(int)> pavementTypeDown_;
};

}  // namespace dunaro
