#pragma once
// A picture box without pixels: records every drawing operation with the colours in force, so
// tests can check what the plot draws from the data it draws.
#include <cmath>
#include <string>
#include <vector>

#include "logic/ports/Canvas.h"

namespace dunaro::testing {

struct DrawOp {
    enum Kind { Clear, Line, Circle, Pie, Text, Clipboard } kind = Clear;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends; circle/pie centre in x1,y1 and radius in x2
    double a1 = 0, a2 = 0;                  // pie angles
    std::string text;
    Color fore = 0, fill = 0;
    bool solid = false;
    DrawMode mode = DrawMode::CopyPen;
};

// True when the operation's coordinates are (x1, y1, x2, y2) within tol: the two ends of a line,
// or the centre and radius of a circle or pie (x2 the radius, y2 unused and 0).
inline bool at(const DrawOp& op, double x1, double y1, double x2, double y2 = 0, double tol = 1e-9) {
    return std::abs(op.x1 - x1) <= tol && std::abs(op.y1 - y1) <= tol && std::abs(op.x2 - x2) <= tol &&
           std::abs(op.y2 - y2) <= tol;
}

class RecordingCanvas : public Canvas {
public:
    std::vector<DrawOp> ops;
    double outerW = 600, outerH = 400;

    void clear() override { ops.clear(); record(make(DrawOp::Clear)); }
    double outerWidth() const override { return outerW; }
    double outerHeight() const override { return outerH; }
    void line(double x1, double y1, double x2, double y2) override {
        DrawOp op = make(DrawOp::Line);
        op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
        record(op);
    }
    void circle(double cx, double cy, double r) override {
        DrawOp op = make(DrawOp::Circle);
        op.x1 = cx, op.y1 = cy, op.x2 = r;
        record(op);
    }
    void pie(double cx, double cy, double r, double a1, double a2) override {
        DrawOp op = make(DrawOp::Pie);
        op.x1 = cx, op.y1 = cy, op.x2 = r, op.a1 = a1, op.a2 = a2;
        record(op);
    }
    void text(double x, double y, std::string_view s) override {
        DrawOp op = make(DrawOp::Text);
        op.x1 = x, op.y1 = y, op.text = std::string(s);
        record(op);
    }
    // Eight user units per character, one line 12 units high (signed like the scale height).
    double textWidth(std::string_view s) const override { return 8.0 * static_cast<double>(s.size()) * unitX(); }
    double textHeight(std::string_view) const override { return 12.0 * unitX() * (height_ < 0 ? -1 : 1); }
    void copyToClipboard() override { record(make(DrawOp::Clipboard)); }

    std::vector<DrawOp> of(DrawOp::Kind k) const {
        std::vector<DrawOp> out;
        for (const auto& op : ops)
            if (op.kind == k) out.push_back(op);
        return out;
    }
    // The operations of one kind drawn in the given foreground colour.
    std::vector<DrawOp> of(DrawOp::Kind k, Color fore) const {
        std::vector<DrawOp> out;
        for (const auto& op : ops)
            if (op.kind == k && op.fore == fore) out.push_back(op);
        return out;
    }

private:
    static DrawOp make(DrawOp::Kind k) {
        DrawOp op;
        op.kind = k;
        return op;
    }
    double unitX() const { return outerW > 0 && width_ != 0 ? std::abs(width_) / outerW : 1.0; }
    void record(DrawOp op) {
        op.fore = fore_;
        op.fill = fill_;
        op.solid = solid_;
        op.mode = mode_;
        ops.push_back(op);
    }
};

}  // namespace dunaro::testing
