#pragma once
// The auxiliary output window frmACN as the logic sees it: its caption, place and sizes, whether
// it is loaded and shown, the text box txtOutput (which the engines also write their progress
// texts into), the chart picAlphaCurves in the same place, and the option buttons "Flexible" and
// "Rigid". The desktop program implements it with widgets; without a window a TextHolder keeps
// the same state. The chart's drawing goes through its own canvas (AppContext::alphaCurves).
#include <string>
#include <string_view>

namespace dunaro {

// The controls of frmACN whose visibility the logic sets.
enum class OutputControl { frmACN, txtOutput, picAlphaCurves };

class OutputView {
public:
    virtual ~OutputView() = default;

    // The text of txtOutput, with CR LF line ends.
    virtual void setText(std::string_view text) = 0;
    virtual std::string text() const = 0;

    virtual void setCaption(std::string_view text) = 0;
    virtual std::string caption() const = 0;
    // Place of the window's top-left corner on the screen, in twips.
    virtual void moveTo(double left, double top) = 0;
    // Height and width of the window, the text box or the chart, in twips.
    virtual void setSize(OutputControl c, double height, double width) = 0;

    virtual void setVisible(OutputControl c, bool visible) = 0;
    virtual bool isVisible(OutputControl c) const = 0;
    // The selected option of optPavementType: 0 "Flexible", 1 "Rigid". Selecting from code runs
    // no handler.
    virtual void selectPavementType(int index) = 0;
    virtual int selectedPavementType() const = 0;

    // Shows the window modeless (in front of the main window); an activation follows.
    virtual void showModeless() = 0;
    // Unloads the window: it disappears, and its controls are as designed again for the next load
    // (the text box empty and shown, the chart blank and not hidden, "Flexible" selected).
    virtual void unload() = 0;
    // Repaints a control (frmACN the whole window).
    virtual void repaint(OutputControl c) = 0;
};

// The window without a display: the progress texts go somewhere and the window's state is kept,
// so the window logic runs unchanged (the tests).
class TextHolder : public OutputView {
public:
    struct Size {
        double height = 0, width = 0;
    };
    double left = 0, top = 0;
    Size sizes[3];  // by OutputControl
    bool shown = false;  // shown modeless and not unloaded since
    int repaints = 0;

    void setText(std::string_view text) override { text_ = std::string(text); }
    std::string text() const override { return text_; }
    void setCaption(std::string_view text) override { caption_ = std::string(text); }
    std::string caption() const override { return caption_; }
    void moveTo(double l, double t) override {
        left = l;
        top = t;
    }
    void setSize(OutputControl c, double height, double width) override { sizes[static_cast<int>(c)] = {height, width}; }
    void setVisible(OutputControl c, bool visible) override { visible_[static_cast<int>(c)] = visible; }
    bool isVisible(OutputControl c) const override { return visible_[static_cast<int>(c)]; }
    void selectPavementType(int index) override { pavementType_ = index; }
    int selectedPavementType() const override { return pavementType_; }
    void showModeless() override {
        shown = true;
        setVisible(OutputControl::frmACN, true);
    }
    void unload() override { *this = TextHolder{}; }  // as designed, for the next load
    void repaint(OutputControl) override { ++repaints; }

private:
    std::string text_, caption_;
    // As designed: the window hidden, the text box and the chart visible, "Flexible" selected.
    bool visible_[3] = {false, true, true};
    int pavementType_ = 0;
};

}  // namespace dunaro
