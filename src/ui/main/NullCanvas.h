/*
 * Stands in for a real canvas where no picture is wanted. The scale, colours and fill setting are
 * stored and read back as on a real one, so code that computes from them still works, while the
 * drawing calls have no effect.
 */
#pragma once
// A picture without pixels, for the command line and the benchmarks: the gear plot runs (and
// derives the gear geometry) but nothing is drawn.
#include "ui/main/Canvas.h"

namespace dunaro {

// A picture that draws nothing.
class NullCanvas : public Canvas {
public:
    void clear() override {}
    void setScale(double l, double t, double w, double h) override { l_ = l, t_ = t, w_ = w, h_ = h; }
    double scaleLeft() const override { return l_; }
    double scaleTop() const override { return t_; }
    double scaleWidth() const override { return w_; }
    double scaleHeight() const override { return h_; }
    // A fixed outer size, so that code deriving a scale from the aspect gets 4:3 on each run.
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
    // Each byte counts as 1/400 of the scale width: 10 bytes at width 800 give 20. The height
    // below keeps the scale's sign.
    double textWidth(std::string_view s) const override { return static_cast<double>(s.size()) * w_ / 400; }
    double textHeight(std::string_view) const override { return h_ / 200; }
    void copyToClipboard() override {}

private:
    // Width and height start at 1, so neither is zero before setScale is called.
    double l_ = 0, t_ = 0, w_ = 1, h_ = 1;
    Color back_ = kWhite, fore_ = kBlack, fill_ = kBlack;
    bool solid_ = false;
};

}  // namespace dunaro
