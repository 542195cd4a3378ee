#pragma once
// The window ports without a window, for the command line: the window logic runs unchanged,
// messages go to standard error, questions are answered No (nothing is changed or rewritten)
// and the gear picture draws nothing.
#include <iostream>

#include "ui/main/Canvas.h"
#include "ui/main/HeadlessMainView.h"

namespace dunaro::cli {

// A message text for a terminal: CR LF line ends become plain line feeds.
inline std::string withLineFeeds(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out.push_back(text[i]);
    return out;
}

class CliView : public HeadlessMainView {
public:
    Answer messageBox(std::string_view title, std::string_view text, Buttons buttons, Icon) override {
        std::cerr << (title.empty() ? std::string() : std::string(title) + ":\n") << withLineFeeds(text) << '\n';
        switch (buttons) {
        case Buttons::YesNo:
        case Buttons::YesNoCancel: return Answer::No;
        case Buttons::RetryCancel: return Answer::Cancel;
        default: return Answer::Ok;
        }
    }
    std::string inputBox(std::string_view, std::string_view) override { return {}; }
};

// A picture that draws nothing.
class NullCanvas : public Canvas {
public:
    void clear() override {}
    void setScale(double l, double t, double w, double h) override { l_ = l, t_ = t, w_ = w, h_ = h; }
    double scaleLeft() const override { return l_; }
    double scaleTop() const override { return t_; }
    double scaleWidth() const override { return w_; }
    double scaleHeight() const override { return h_; }
    double outerWidth() const override { return 4000; }
    double outerHeight() const override { return 3000; }
    void setBackColor(Color c) override { back_ = c; }
    Color backColor() const override { return back_; }
    void setForeColor(Color c) override { fore_ = c; }
    Color foreColor() const override { return fore_; }
    void setFillColor(Color c) override { fill_ = c; }
    Color fillColor() const override { return fill_; }
    void setFillSolid(bool s) override { solid_ = s; }
    bool fillSolid() const override { return solid_; }
    void setDrawMode(DrawMode) override {}
    void line(double, double, double, double) override {}
    void circle(double, double, double) override {}
    void pie(double, double, double, double, double) override {}
    void text(double, double, std::string_view) override {}
    double textWidth(std::string_view s) const override { return static_cast<double>(s.size()) * w_ / 400; }
    double textHeight(std::string_view) const override { return h_ / 200; }
    void copyToClipboard() override {}

private:
    double l_ = 0, t_ = 0, w_ = 1, h_ = 1;
    Color back_ = kWhite, fore_ = kBlack, fill_ = kBlack;
    bool solid_ = false;
};

}  // namespace dunaro::cli
