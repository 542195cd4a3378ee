#include "qt/QtChartPainter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "qt/QtColor.h"
#include "qt/QtText.h"

namespace dunaro {

namespace {

constexpr double kSampleLengthPt = 26;  // a legend's line sample
constexpr double kMarkerPt = 5.5;       // the size of a marker
constexpr double kGapPt = 5;
constexpr QColor kGridColor(0xDD, 0xDD, 0xDD);

Qt::PenStyle penStyle(LineStyle s) {
    switch (s) {
    case LineStyle::Dash: return Qt::DashLine;
    case LineStyle::Dot: return Qt::DotLine;
    case LineStyle::DashDot: return Qt::DashDotLine;
    case LineStyle::DashDotDot: return Qt::DashDotDotLine;
    case LineStyle::Solid: break;
    }
    return Qt::SolidLine;
}

// The painting context: points to pixels, the type and its metrics.
struct Ink {
    QPainter& p;
    double u;  // pixels per point
    QFont font, bold;

    QFontMetricsF metrics() const { return QFontMetricsF(p.font(), p.device()); }
    double lineHeight() const { return metrics().height(); }
    double width(const QString& s) const { return metrics().horizontalAdvance(s); }
    QPen pen(const SeriesStyle& s) const {
        QPen pen(toQColor(s.color), std::max(0.4, s.widthPt) * u, penStyle(s.line));
        pen.setCapStyle(s.line == LineStyle::Solid ? Qt::SquareCap : Qt::FlatCap);
        pen.setJoinStyle(Qt::RoundJoin);
        return pen;
    }
};

void drawMarker(Ink& ink, QPointF c, const SeriesStyle& s, bool filled) {
    if (s.marker == MarkerShape::None) return;
    const double r = kMarkerPt * ink.u / 2;
    QPen pen(toQColor(s.color), std::max(0.8, 0.8 * ink.u));
    ink.p.setPen(pen);
    ink.p.setBrush(filled ? QBrush(toQColor(s.color)) : QBrush(Qt::white));
    switch (s.marker) {
    case MarkerShape::Circle: ink.p.drawEllipse(c, r, r); break;
    case MarkerShape::Square: ink.p.drawRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r)); break;
    case MarkerShape::Triangle:
        ink.p.drawPolygon(QPolygonF({QPointF(c.x(), c.y() - r * 1.2), QPointF(c.x() + r, c.y() + r * 0.8),
                                     QPointF(c.x() - r, c.y() + r * 0.8)}));
        break;
    case MarkerShape::Diamond:
        ink.p.drawPolygon(QPolygonF({QPointF(c.x(), c.y() - r * 1.3), QPointF(c.x() + r * 1.3, c.y()),
                                     QPointF(c.x(), c.y() + r * 1.3), QPointF(c.x() - r * 1.3, c.y())}));
        break;
    case MarkerShape::Cross:
        ink.p.drawLine(QPointF(c.x() - r, c.y() - r), QPointF(c.x() + r, c.y() + r));
        ink.p.drawLine(QPointF(c.x() - r, c.y() + r), QPointF(c.x() + r, c.y() - r));
        break;
    case MarkerShape::None: break;
    }
    ink.p.setBrush(Qt::NoBrush);
}

// A bar's fill: the tone's colour, and for a warning or a fault a hatching that survives black
// and white.
QBrush barBrush(Tone tone) {
    switch (tone) {
    case Tone::Good: return QBrush(toneColor(tone).lighter(170));
    case Tone::Warning: return QBrush(toneColor(tone), Qt::BDiagPattern);
    case Tone::Bad: return QBrush(toneColor(tone), Qt::DiagCrossPattern);
    case Tone::Neutral:
    case Tone::Muted: break;
    }
    return QBrush(QColor(0xB0, 0xB0, 0xB0));
}

void drawBar(Ink& ink, const QRectF& r, Tone tone) {
    ink.p.fillRect(r, Qt::white);
    ink.p.fillRect(r, barBrush(tone));
    ink.p.setPen(QPen(tone == Tone::Neutral || tone == Tone::Muted ? QColor(0x80, 0x80, 0x80) : toneColor(tone), 0.6 * ink.u));
    ink.p.drawRect(r);
}

struct LegendEntry {
    enum Kind { Line, Marker, Bar } kind = Line;
    SeriesStyle style;
    Tone tone = Tone::Neutral;
    QString text;
};

std::vector<LegendEntry> legendOf(const Chart& c) {
    std::vector<LegendEntry> entries;
    for (const ChartSeries& s : c.series) entries.push_back({LegendEntry::Line, s.style, Tone::Neutral, toQt(s.name)});
    for (const ChartMarker& m : c.markers) entries.push_back({LegendEntry::Marker, m.style, Tone::Neutral, toQt(m.label)});
    for (const ReferenceLine& r : c.references) entries.push_back({LegendEntry::Line, r.style, Tone::Neutral, toQt(r.label)});
    for (const auto& [tone, text] : c.barLegend) entries.push_back({LegendEntry::Bar, {}, tone, toQt(text)});
    return entries;
}

void drawLegendEntry(Ink& ink, const LegendEntry& e, QPointF at) {
    const double h = ink.lineHeight();
    const double sample = kSampleLengthPt * ink.u;
    const QPointF mid(at.x() + sample / 2, at.y() + h / 2);
    switch (e.kind) {
    case LegendEntry::Line:
        ink.p.setPen(ink.pen(e.style));
        ink.p.drawLine(QPointF(at.x(), mid.y()), QPointF(at.x() + sample, mid.y()));
        drawMarker(ink, mid, e.style, false);
        break;
    case LegendEntry::Marker: drawMarker(ink, mid, e.style, true); break;
    case LegendEntry::Bar: drawBar(ink, QRectF(at.x() + sample * 0.2, at.y() + h * 0.15, sample * 0.6, h * 0.7), e.tone); break;
    }
    ink.p.setPen(Qt::black);
    ink.p.drawText(QRectF(at.x() + sample + kGapPt * ink.u, at.y(), 1e6, h), Qt::AlignLeft | Qt::AlignVCenter, e.text);
}

// Where the legend goes and how it is laid out: a column beside the plot, or below it rows of
// entries each as wide as its text.
struct LegendLayout {
    bool right = true;
    double width = 0, height = 0;
    std::vector<QPointF> at;  // each entry's top-left corner, from the legend's
};

double entryWidth(Ink& ink, const LegendEntry& e) { return kSampleLengthPt * ink.u + 3 * kGapPt * ink.u + ink.width(e.text); }

LegendLayout layoutLegend(Ink& ink, const std::vector<LegendEntry>& entries, const QRectF& area) {
    LegendLayout l;
    if (entries.empty()) return l;
    const double h = ink.lineHeight() * 1.15;
    double widest = 0;
    for (const LegendEntry& e : entries) widest = std::max(widest, entryWidth(ink, e));
    // Beside the plot when that leaves the plot at least twice the legend's width and the column
    // fits the height.
    if (area.width() - widest >= 2 * widest && h * static_cast<double>(entries.size()) <= area.height() * 0.8) {
        l.right = true;
        l.width = widest;
        for (size_t i = 0; i < entries.size(); ++i) l.at.emplace_back(0, h * static_cast<double>(i));
        l.height = h * static_cast<double>(entries.size());
        return l;
    }
    l.right = false;
    l.width = area.width();
    double x = 0, y = 0;
    for (const LegendEntry& e : entries) {
        const double w = entryWidth(ink, e);
        if (x > 0 && x + w > area.width()) {
            x = 0;
            y += h;
        }
        l.at.emplace_back(x, y);
        x += w;
    }
    l.height = y + h + 2 * kGapPt * ink.u;
    return l;
}

void drawLegend(Ink& ink, const std::vector<LegendEntry>& entries, const LegendLayout& l, QPointF origin) {
    for (size_t i = 0; i < entries.size(); ++i) drawLegendEntry(ink, entries[i], origin + l.at[i]);
}

// Every k-th label of n at a spacing of `spacing` so that labels `size` high do not overlap.
int labelStride(double spacing, double size) { return spacing <= 0 ? 1 : std::max(1, static_cast<int>(std::ceil(size / spacing))); }

}  // namespace

void paintChart(QPainter& p, const QRectF& area, const Chart& c, double fontPt) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setClipRect(area);
    p.fillRect(area, Qt::white);
    Ink ink{p, p.device()->logicalDpiY() / 72.0, p.font(), p.font()};
    ink.font.setPointSizeF(fontPt);
    ink.bold = ink.font;
    ink.bold.setBold(true);
    ink.bold.setPointSizeF(fontPt * 1.1);
    const double pad = kGapPt * ink.u;

    // The title.
    p.setFont(ink.bold);
    p.setPen(Qt::black);
    const double titleHeight = c.title.empty() ? 0 : ink.lineHeight() * 1.3;
    // A bar chart may be wider than its window shows: its title stays at the left.
    if (!c.title.empty())
        p.drawText(QRectF(area.left() + kGapPt * ink.u, area.top(), area.width() - 2 * kGapPt * ink.u, titleHeight),
                   (c.bars.empty() ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter, toQt(c.title));
    p.setFont(ink.font);
    const double h = ink.lineHeight();

    // The legend, the axes' margins and the plot.
    const std::vector<LegendEntry> entries = legendOf(c);
    const QRectF body(area.left() + pad, area.top() + titleHeight, area.width() - 2 * pad, area.height() - titleHeight - pad);
    const LegendLayout legend = layoutLegend(ink, entries, body);
    const bool bars = !c.bars.empty();
    double yLabels = 0;
    for (const ChartTick& t : c.y.ticks) yLabels = std::max(yLabels, ink.width(toQt(t.label)));
    double barLabels = 0;
    for (const ChartBar& b : c.bars) barLabels = std::max(barLabels, ink.width(toQt(b.label)));
    // The names run down from the axis, each whole where the chart is tall enough (as on paper):
    // they take what a plot of eight lines' height leaves, and at least 30 % of the height.
    barLabels = std::min(barLabels, std::max(body.height() * 0.3, body.height() - 14 * h));
    const double tick = 3 * ink.u;
    const double left = (c.y.title.empty() ? 0 : h * 1.2) + yLabels + tick + pad;
    const double below = tick + (bars ? barLabels + pad : h * 1.2) + (c.x.title.empty() ? 0 : h * 1.2) +
                         (c.hasData() && !c.note.empty() ? h * 1.2 : 0);
    QRectF plot(body.left() + left, body.top() + h * 0.6, body.width() - left - (legend.right ? legend.width + pad : pad),
                body.height() - h * 0.6 - below - (legend.right ? 0 : legend.height));
    if (plot.width() < 10 * ink.u || plot.height() < 10 * ink.u) {
        p.restore();
        return;
    }
    const auto X = [&](double v) { return plot.left() + (v - c.x.min) / (c.x.max - c.x.min) * plot.width(); };
    const auto Y = [&](double v) { return plot.bottom() - (v - c.y.min) / (c.y.max - c.y.min) * plot.height(); };

    // Grid, axes, their numbers and titles.
    QPen thin(kGridColor, 0.5 * ink.u);
    const int yStride = c.y.ticks.size() < 2 ? 1 : labelStride(plot.height() / static_cast<double>(c.y.ticks.size() - 1), h);
    for (size_t i = 0; i < c.y.ticks.size(); ++i) {
        const ChartTick& t = c.y.ticks[i];
        const double y = Y(t.value);
        p.setPen(thin);
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        if (static_cast<int>(i) % yStride != 0) continue;
        p.setPen(Qt::black);
        p.drawText(QRectF(plot.left() - tick - pad / 2 - yLabels, y - h / 2, yLabels, h), Qt::AlignRight | Qt::AlignVCenter,
                   toQt(t.label));
    }
    if (!bars) {
        double lastRight = -1e300;
        for (const ChartTick& t : c.x.ticks) {
            const double x = X(t.value);
            p.setPen(thin);
            p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
            p.setPen(QPen(Qt::black, 0.7 * ink.u));
            p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + tick));
            const QString label = toQt(t.label);
            const double w = ink.width(label);
            // Inside the chart's area, right of the y axis's numbers (the lowest sits at the
            // corner), and never into the label before.
            const double left = std::min(std::max(x - w / 2, plot.left() - tick), area.right() - w - pad / 2);
            if (left < lastRight + pad) continue;
            p.drawText(QRectF(left, plot.bottom() + tick, w, h), Qt::AlignCenter, label);
            lastRight = left + w;
        }
    }
    p.setPen(QPen(Qt::black, 0.8 * ink.u));
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    if (!c.x.title.empty())
        p.drawText(QRectF(plot.left(), plot.bottom() + tick + (bars ? barLabels + pad : h * 1.2), plot.width(), h),
                   Qt::AlignCenter, toQt(c.x.title));
    if (!c.y.title.empty()) {
        p.save();
        p.translate(body.left() + h * 0.1, plot.center().y());
        p.rotate(-90);
        p.drawText(QRectF(-plot.height() / 2, 0, plot.height(), h), Qt::AlignCenter, toQt(c.y.title));
        p.restore();
    }

    if (!c.hasData()) {
        p.drawText(plot, Qt::AlignCenter | Qt::TextWordWrap, toQt(c.note));
        p.restore();
        return;
    }
    if (!c.note.empty())
        p.drawText(QRectF(body.left(), plot.bottom() + below - h * 1.2, body.width(), h * 1.2), Qt::AlignLeft | Qt::AlignVCenter,
                   toQt(c.note));

    // The bars, named below the axis: every one when they have the room, else every k-th.
    if (bars) {
        const double slot = plot.width() / static_cast<double>(c.bars.size());
        const int stride = labelStride(slot, h);
        for (size_t i = 0; i < c.bars.size(); ++i) {
            const ChartBar& b = c.bars[i];
            const double x0 = plot.left() + slot * static_cast<double>(i);
            if (b.value) {
                const double top = Y(std::min(*b.value, c.y.max));
                drawBar(ink, QRectF(x0 + slot * 0.15, top, slot * 0.7, Y(std::max(c.y.min, 0.0)) - top), b.tone);
            }
            if (static_cast<int>(i) % stride != 0) continue;
            p.save();
            p.setPen(Qt::black);
            p.translate(x0 + slot / 2 + h / 2, plot.bottom() + tick);
            p.rotate(90);
            const QString label = ink.metrics().elidedText(toQt(b.label), Qt::ElideRight, barLabels);
            p.drawText(QRectF(0, 0, barLabels, h), Qt::AlignLeft | Qt::AlignVCenter, label);
            p.restore();
        }
    }

    // The lines, the reference lines and the marks, inside the plot.
    p.save();
    p.setClipRect(plot.adjusted(-ink.u, -ink.u, ink.u, ink.u));
    for (const ReferenceLine& r : c.references) {
        p.setPen(ink.pen(r.style));
        if (r.vertical) p.drawLine(QPointF(X(r.value), plot.top()), QPointF(X(r.value), plot.bottom()));
        else p.drawLine(QPointF(plot.left(), Y(r.value)), QPointF(plot.right(), Y(r.value)));
    }
    // The bold lines over the others, the legend keeping the series' order.
    std::vector<const ChartSeries*> drawn;
    for (const ChartSeries& s : c.series) drawn.push_back(&s);
    std::stable_sort(drawn.begin(), drawn.end(), [](const ChartSeries* a, const ChartSeries* b) { return a->style.widthPt < b->style.widthPt; });
    for (const ChartSeries* series : drawn) {
        const ChartSeries& s = *series;
        for (const std::vector<ChartPoint>& piece : s.pieces) {
            QPolygonF line;
            for (const ChartPoint& pt : piece) line << QPointF(X(pt.x), Y(pt.y));
            p.setPen(ink.pen(s.style));
            p.drawPolyline(line);
            for (const QPointF& pt : line) drawMarker(ink, pt, s.style, false);
        }
    }
    for (const ChartMarker& m : c.markers) drawMarker(ink, QPointF(X(m.at.x), Y(m.at.y)), m.style, true);
    p.restore();

    drawLegend(ink, entries, legend,
               legend.right ? QPointF(plot.right() + pad, plot.top()) : QPointF(body.left(), body.bottom() - legend.height + pad));
    p.restore();
}

double widthToNameEveryBar(const QPaintDevice& device, const Chart& c, double fontPt) {
    if (c.bars.empty()) return 0;
    QFont f;
    f.setPointSizeF(fontPt);
    const QFontMetricsF m(f, &device);
    // The bars' slots, the axis's numbers and title, and the legend beside the plot.
    double legend = 0;
    for (const auto& [tone, text] : c.barLegend) legend = std::max(legend, m.horizontalAdvance(toQt(text)));
    for (const ReferenceLine& r : c.references) legend = std::max(legend, m.horizontalAdvance(toQt(r.label)));
    return static_cast<double>(c.bars.size()) * m.height() * 1.1 + 3 * legend + 20 * m.averageCharWidth();
}

}  // namespace dunaro
