#pragma once
// Reports laid out as on paper, for the tests: an A4 PDF writer whose pages are recorded instead
// of written, each as the texts drawn on it in order and where each was drawn, so that a test can
// ask on which page a text went and whether two texts of a page overlap.
#include <QBuffer>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <vector>

namespace dunaro::testing {

// What the writer would write into, made before the writer.
struct TextPagesSink {
    QBuffer sink;
};

// An A4 PDF writer (the margins of printReport's) whose pages are recorded instead of written.
class TextPages : private TextPagesSink, public QPdfWriter {
public:
    TextPages() : QPdfWriter(&sink) {
        setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(16, 14, 16, 12), QPageLayout::Millimeter));
        setResolution(300);
    }
    bool newPage() override {
        pages.emplace_back();
        boxes.emplace_back();
        return true;
    }
    // Two texts of a page that overlap (their boxes share more than a hair); empty when none do.
    QString overlap(size_t page) const {
        const std::vector<QRectF>& b = boxes.at(page);
        for (size_t i = 0; i < b.size(); ++i)
            for (size_t j = i + 1; j < b.size(); ++j) {
                const QRectF shared = b[i].intersected(b[j]);
                if (shared.width() > 2 && shared.height() > 2) return pages[page][i] + " | " + pages[page][j];
            }
        return {};
    }
    // The page whose texts hold text; -1 when none does.
    int pageOf(const QString& text) const {
        for (size_t i = 0; i < pages.size(); ++i)
            for (const QString& s : pages[i])
                if (s.contains(text)) return static_cast<int>(i);
        return -1;
    }

    std::vector<std::vector<QString>> pages{1};
    std::vector<std::vector<QRectF>> boxes{1};  // where each text of pages is, in device pixels

protected:
    QPaintEngine* paintEngine() const override { return &engine_; }

private:
    class Recorder : public QPaintEngine {
    public:
        explicit Recorder(TextPages& owner) : QPaintEngine(AllFeatures), owner_(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & DirtyTransform) transform_ = state.transform();
        }
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            owner_.pages.back().push_back(item.text());
            const QFontMetricsF m(item.font(), &owner_);
            const QRectF box(at.x(), at.y() - item.ascent(), m.horizontalAdvance(item.text()), item.ascent() + item.descent());
            owner_.boxes.back().push_back(transform_.mapRect(box));
        }
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawEllipse(const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPoints(const QPointF*, int) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        Type type() const override { return User; }

    private:
        TextPages& owner_;
        QTransform transform_;
    };
    mutable Recorder engine_{*this};
};

}  // namespace dunaro::testing
