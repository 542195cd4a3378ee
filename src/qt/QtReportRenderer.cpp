/*
 * Lays a report document out on the pages of a printer or PDF device. A cursor, y_, moves down the
 * page as each block measures itself, asks for room and draws; a block that finds too little room
 * opens a new page. The whole layout runs twice with the same arithmetic, first without painting
 * to learn the page count, then painting with that count in the footers. So whatever moves y_ or
 * breaks a page must do so whether or not it paints, or the two passes disagree.
 */
#include "qt/QtReportRenderer.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "qt/QtChartPainter.h"
#include "qt/QtColor.h"
#include "qt/QtText.h"

namespace dunaro {

namespace {

// Type sizes in points: nothing below 9.
constexpr double kBodyPt = 10;
// Also the type of table bodies, title fields, running headers, footers and charts, so a change
// here moves page breaks throughout.
constexpr double kSmallPt = 9;
constexpr double kHeadingPt = 12.5;
constexpr double kTitlePt = 17;
constexpr double kSubjectPt = 12;
constexpr double kVerdictPt = 13;
constexpr double kMonoPt = 9;

// A cell that reads as a number ("1,234", "-", "> 240,000", "~ 12.5") is right-aligned.
bool numericCell(const QString& s) {
    // The whole cell has to match, so "12 mm" and "1e5" count as text, and so does an empty cell.
    static const QRegularExpression number(R"(^\s*([<>~]\s*)?[-+]?[0-9][0-9,]*(\.[0-9]+)?\s*$|^\s*-\s*$)");
    return number.match(s).hasMatch();
}

// The layout of a document on the pages of a device. Run twice: once to count the pages, once
// to paint them (the "of m" of the page numbers).
class Layout {
public:
    // The painter must already be active on device, since its font becomes the base of the
    // proportional type.
    Layout(QPainter& p, QPagedPaintDevice& device, const ReportDocument& doc, int pages, bool paint)
        : p_(p), device_(device), doc_(doc), pages_(pages), paint_(paint) {
        // Device units per point: at 300 dpi this is 300 / 72 = 4.17, so pt(6) is 25 units.
        u_ = device.logicalDpiY() / 72.0;
        page_ = QRectF(0, 0, device.width(), device.height());
        sans_ = QFont(p.font());
        mono_ = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        mono_.setStyleHint(QFont::TypeWriter);
    }

    // Returns the number of the last page. That page still lacks its footer, because a footer is
    // drawn only on leaving a page; finish() adds it.
    int run() {
        startPage();
        titleBlock();
        // Overload resolution picks the place() for the block's type, so a new kind of block needs
        // its own overload.
        for (const ReportBlock& b : doc_.blocks) std::visit([this](const auto& block) { place(block); }, b);
        return pageNumber_;
    }

private:
    QFont font(double pt, bool bold = false, bool mono = false) const {
        QFont f = mono ? mono_ : sans_;
        f.setPointSizeF(pt);
        f.setBold(bold);
        return f;
    }
    // Measured for the device, not the screen, so that widths and heights are in the units the
    // page is drawn in.
    QFontMetricsF metrics(const QFont& f) const { return QFontMetricsF(f, &device_); }
    double pt(double points) const { return points * u_; }
    double bottom() const { return page_.bottom() - footerHeight(); }
    // One line for the footer's text and 0.6 of a line of space above it.
    double footerHeight() const { return metrics(font(kSmallPt)).height() * 1.6; }
    double remaining() const { return bottom() - y_; }
    double gap() const { return metrics(font(kBodyPt)).height() * 0.6; }

    void text(const QRectF& r, int flags, const QString& s, const QFont& f, const QColor& c = Qt::black) {
        if (!paint_) return;
        p_.setFont(f);
        p_.setPen(c);
        p_.drawText(r, flags, s);
    }
    // The rectangle is practically endless downwards, so the height comes from the wrapping alone.
    double wrappedHeight(const QString& s, const QFont& f, double width) const {
        return metrics(f).boundingRect(QRectF(0, 0, width, 1e7), Qt::TextWordWrap, s).height();
    }

    // A new page with its running header; the first page gets the title block instead.
    void newPage() {
        // The footer comes first: after startPage() the page number would already be the next one,
        // and after device_.newPage() the text would land on the wrong sheet.
        footer();
        // The counting pass must not add real pages to the device.
        if (paint_) device_.newPage();
        startPage();
        header();
    }
    void startPage() {
        ++pageNumber_;
        y_ = page_.top();
    }
    void header() {
        const QFont f = font(kSmallPt);
        const double h = metrics(f).height();
        const ReportTitleBlock& t = doc_.titleBlock;
        const QString left = toQt(t.program + " - " + t.title + (t.subject.empty() ? "" : " - " + t.subject));
        // The left text is cut to 78 % of the width, which leaves the rest of the line to the
        // date.
        text(QRectF(page_.left(), y_, page_.width() * 0.8, h), Qt::AlignLeft | Qt::AlignVCenter,
             metrics(f).elidedText(left, Qt::ElideRight, page_.width() * 0.78), f);
        text(QRectF(page_.left(), y_, page_.width(), h), Qt::AlignRight | Qt::AlignVCenter, toQt(t.date), f);
        // The steps down from here must add up to headerHeight(). firstY() relies on it to tell a
        // fresh page from one that already holds something.
        y_ += h * 1.2;
        rule();
        y_ += gap();
    }
    void footer() {
        const QFont f = font(kSmallPt);
        // While counting, pages_ is 0; the larger number keeps the total from falling below the
        // current page.
        text(QRectF(page_.left(), page_.bottom() - metrics(f).height(), page_.width(), metrics(f).height()),
             Qt::AlignRight | Qt::AlignVCenter, QString("Page %1 of %2").arg(pageNumber_).arg(std::max(pages_, pageNumber_)), f);
    }
    void rule(const QColor& c = QColor(0x90, 0x90, 0x90)) {
        if (paint_) {
            p_.setPen(QPen(c, pt(0.6)));
            p_.drawLine(QPointF(page_.left(), y_), QPointF(page_.right(), y_));
        }
    }
    // Room for height on this page, else a new page.
    void need(double height) {
        // On a fresh page a break gains nothing, so a block taller than the page is placed there
        // instead of opening one page after another.
        if (height > remaining() && y_ > firstY()) newPage();
    }
    // Where the first block of the current page starts. On page 1 this holds only once
    // titleBlock() has set titleEnd_.
    double firstY() const { return pageNumber_ == 1 ? titleEnd_ : page_.top() + headerHeight(); }
    double headerHeight() const { return metrics(font(kSmallPt)).height() * 1.2 + gap(); }

    void titleBlock() {
        const ReportTitleBlock& t = doc_.titleBlock;
        const QFont title = font(kTitlePt, true);
        text(QRectF(page_.left(), y_, page_.width(), metrics(title).height()), Qt::AlignLeft | Qt::AlignVCenter,
             toQt(t.title), title);
        const QFont small = font(kSmallPt);
        // Program and date are two small lines centred in the height of the one title line.
        text(QRectF(page_.left(), y_, page_.width(), metrics(title).height()), Qt::AlignRight | Qt::AlignVCenter,
             toQt(t.program + "\n" + t.date), small);
        y_ += metrics(title).height() * 1.15;
        if (!t.subject.empty()) {
            const QFont subject = font(kSubjectPt);
            const double h = wrappedHeight(toQt(t.subject), subject, page_.width());
            text(QRectF(page_.left(), y_, page_.width(), h), Qt::AlignLeft | Qt::TextWordWrap, toQt(t.subject), subject);
            y_ += h;
        }
        y_ += gap() / 2;
        rule(Qt::black);
        y_ += gap() / 2;
        // The fields in two columns of label and value, the labels in bold.
        const QFont label = font(kSmallPt, true), value = font(kSmallPt);
        // A4 with the margins of printReport() is 178 mm or about 505 pt wide, which gives two
        // columns of some 252 pt.
        const bool two = page_.width() > pt(400);
        const double column = two ? page_.width() / 2 : page_.width();
        double labelWidth = 0;
        for (const ReportField& f : t.fields) labelWidth = std::max(labelWidth, metrics(label).horizontalAdvance(toQt(f.label + ":")));
        // Long labels get at most 40 % of the column, about 101 pt of 252, so that the values keep
        // the larger part.
        labelWidth = std::min(labelWidth + pt(6), column * 0.4);
        // The inner loop advances i. Fields fill a row from left to right, and an odd last field
        // stands alone in its row.
        for (size_t i = 0; i < t.fields.size();) {
            double rowHeight = 0;
            for (int c = 0; c < (two ? 2 : 1) && i < t.fields.size(); ++c, ++i) {
                const ReportField& f = t.fields[i];
                const double x = page_.left() + c * column;
                const double w = column - labelWidth - pt(8);
                // A label wider than its column wraps there, never into its value.
                const double labelRoom = labelWidth - pt(4);
                const double h = std::max(wrappedHeight(toQt(f.label + ":"), label, labelRoom), wrappedHeight(toQt(f.value), value, w));
                text(QRectF(x, y_, labelRoom, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, toQt(f.label + ":"), label);
                text(QRectF(x + labelWidth, y_, w, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, toQt(f.value), value);
                // Both fields of a row start at the same height, so the taller one decides where
                // the next row begins.
                rowHeight = std::max(rowHeight, h);
            }
            y_ += rowHeight + pt(2);
        }
        y_ += gap() / 2;
        rule(Qt::black);
        y_ += gap() * 1.5;
        // Taken after the last step of y_, so that the first block on page 1 counts as being at
        // the top.
        titleEnd_ = y_;
    }

    void place(const ReportHeading& b) {
        const QFont f = font(kHeadingPt, true);
        const double h = wrappedHeight(toQt(b.text), f, page_.width());
        // Of the four body lines, the gaps around the heading use 0.6, which leaves about 3.4 for
        // what follows.
        need(h + metrics(font(kBodyPt)).height() * 4);  // a heading stays with what follows it
        y_ += gap() * 0.5;
        text(QRectF(page_.left(), y_, page_.width(), h), Qt::AlignLeft | Qt::TextWordWrap, toQt(b.text), f);
        y_ += h + gap() * 0.5;
    }
    void place(const ReportParagraph& b) {
        const QFont f = font(kBodyPt);
        const double h = wrappedHeight(toQt(b.text), f, page_.width());
        // A paragraph is never split: if it does not fit, it moves to the next page whole.
        need(h);
        text(QRectF(page_.left(), y_, page_.width(), h), Qt::AlignLeft | Qt::TextWordWrap, toQt(b.text), f);
        y_ += h + gap();
    }
    void place(const ReportVerdict& b) {
        const QFont f = font(kVerdictPt, true);
        // The symbol tells the tone even where the print has no colour; a tone without a symbol
        // gets no leading spaces.
        const QString s = (toneSymbol(b.tone).empty() ? QString() : toQt(toneSymbol(b.tone)) + "  ") + toQt(b.text);
        const double bar = pt(4), inset = pt(9);
        // The extra 6 pt are 3 above and 3 below the text; the bar at the left spans them too.
        const double h = wrappedHeight(s, f, page_.width() - inset) + pt(6);
        need(h);
        if (paint_) p_.fillRect(QRectF(page_.left(), y_, bar, h), toneColor(b.tone));
        text(QRectF(page_.left() + inset, y_ + pt(3), page_.width() - inset, h), Qt::AlignLeft | Qt::TextWordWrap, s, f,
             toneColor(b.tone));
        y_ += h + gap();
    }
    void place(const ReportLines& b) {
        const QFont label = font(kBodyPt, true), value = font(kBodyPt);
        double labelWidth = 0;
        for (const ReportField& l : b.lines) labelWidth = std::max(labelWidth, metrics(label).horizontalAdvance(toQt(l.label + ":")));
        // A label wider than 42 % of the page wraps in its column instead of squeezing the values.
        labelWidth = std::min(labelWidth + pt(8), page_.width() * 0.42);
        const double w = page_.width() - labelWidth;
        for (const ReportField& l : b.lines) {
            const double h = std::max(wrappedHeight(toQt(l.label), label, labelWidth - pt(8)), wrappedHeight(toQt(l.value), value, w));
            // Asked for line by line, so a long list may run over several pages but no single line
            // is torn apart.
            need(h);
            // Without a label the left column stays blank, and the value reads on under the one
            // before.
            if (!l.label.empty())
                text(QRectF(page_.left(), y_, labelWidth - pt(8), h), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     toQt(l.label + ":"), label);
            text(QRectF(page_.left() + labelWidth, y_, w, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, toQt(l.value), value);
            y_ += h + pt(1.5);
        }
        y_ += gap();
    }

    // Measures all cells, fits the columns to the page, then draws row by row, repeating the title
    // and column titles on each new page. The lambdas share widths, so rowHeight and drawRow may
    // run only after the widths are final.
    void place(const ReportTable& t) {
        const QFont head = font(kSmallPt, true), body = font(kSmallPt), titleFont = font(kBodyPt, true);
        const size_t n = t.columns.size();
        // Without columns nothing appears, not even title or note. Past this point the sums of the
        // widths are above zero, since every column has padding.
        if (n == 0) return;
        const double cellPad = pt(3);
        // Widths: as wide as the widest text of each column; scaled down (the texts then wrap)
        // when they do not fit the page.
        std::vector<std::vector<QString>> cells;
        for (size_t r = 0; r < t.rows.size(); ++r) {
            std::vector<QString> row;
            for (size_t c = 0; c < t.rows[r].size(); ++c) {
                QString s = toQt(t.rows[r][c]);
                // The symbol is added before the measuring, so the column has room for it. A
                // negative toneColumn matches no column.
                if (static_cast<int>(c) == t.toneColumn && r < t.tones.size() && !toneSymbol(t.tones[r]).empty())
                    s = toQt(toneSymbol(t.tones[r])) + QChar(0x00A0) + s;  // the symbol never apart from its word
                row.push_back(s);
            }
            cells.push_back(std::move(row));
        }
        // Widths: as wide as the widest text of each column. When they do not fit the page, the
        // columns give up what their texts can wrap into, never narrower than their longest word.
        std::vector<double> widths(n, 0), words(n, 0);
        std::vector<bool> right(n, false);
        // Splits at plain spaces only, so a symbol joined by the no-break space is measured
        // together with its word.
        const auto longestWord = [&](const QString& text, const QFont& f) {
            double w = 0;
            for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) w = std::max(w, metrics(f).horizontalAdvance(word));
            return w;
        };
        for (size_t c = 0; c < n; ++c) {
            widths[c] = metrics(head).horizontalAdvance(toQt(t.columns[c]));
            words[c] = longestWord(toQt(t.columns[c]), head);
            int numbers = 0, texts = 0;
            for (const std::vector<QString>& row : cells) {
                // A row may have fewer cells than there are columns; the missing ones are drawn
                // empty.
                if (c >= row.size()) continue;
                const QString& s = row[c];
                widths[c] = std::max(widths[c], metrics(body).horizontalAdvance(s));
                words[c] = std::max(words[c], longestWord(s, body));
                // Empty cells have no say in the column's alignment.
                if (s.isEmpty()) continue;
                (numericCell(s) ? numbers : texts) += 1;
            }
            // The first column stays left-aligned. Others go right only when numbers outnumber
            // texts: three against two do, two against two do not.
            right[c] = c > 0 && numbers > texts;
            // The rounding of the type's metrics never wraps a title.
            widths[c] += 2 * cellPad + pt(1);
            // The same padding goes into both measures, so that a column shrunk to its longest
            // word can still hold it.
            words[c] += 2 * cellPad + pt(1);
        }
        double total = 0, least = 0;
        for (size_t c = 0; c < n; ++c) {
            total += widths[c];
            least += words[c];
        }
        if (total > page_.width()) {
            // Example: widths 300 and 200, longest words 100 and 50, page 400. Room is 250 for a
            // slack of 350, which gives 100 + 200 * 250 / 350 = 243 and 50 + 150 * 250 / 350 =
            // 157, together 400. With no room left, the word widths themselves are scaled to the
            // page.
            const double room = page_.width() - least;
            for (size_t c = 0; c < n; ++c)
                widths[c] = room > 0 ? words[c] + (widths[c] - words[c]) * room / (total - least) : words[c] * page_.width() / least;
            total = page_.width();
        }
        // Wraps at the width drawRow draws in; the two must stay equal or texts outgrow their
        // rows. A row of empty cells still gets one line.
        const auto rowHeight = [&](const std::vector<QString>& cells, const QFont& f) {
            double h = metrics(f).height();
            for (size_t c = 0; c < n && c < cells.size(); ++c) h = std::max(h, wrappedHeight(cells[c], f, widths[c] - 2 * cellPad));
            return h + 2 * pt(1.5);
        };
        std::vector<QString> titles;
        for (const std::string& s : t.columns) titles.push_back(toQt(s));
        const double headHeight = rowHeight(titles, head);
        const double titleHeight = t.title.empty() ? 0 : metrics(titleFont).height() * 1.3;

        // Draws at y_ and moves it down by h without checking the room, so the caller breaks the
        // page first. The index runs over the whole table, which keeps the shading and tones in
        // step across pages.
        const auto drawRow = [&](const std::vector<QString>& cells, const QFont& f, double h, bool header, size_t index) {
            if (paint_) {
                if (header) p_.fillRect(QRectF(page_.left(), y_, std::min(total, page_.width()), h), QColor(0xE4, 0xE4, 0xE4));
                else if (index % 2 == 1) p_.fillRect(QRectF(page_.left(), y_, std::min(total, page_.width()), h), QColor(0xF5, 0xF5, 0xF5));
            }
            double x = page_.left();
            for (size_t c = 0; c < n; ++c) {
                const QString s = c < cells.size() ? cells[c] : QString();
                const bool toned = !header && static_cast<int>(c) == t.toneColumn && index < t.tones.size();
                const QColor colour = toned ? toneColor(t.tones[index]) : QColor(Qt::black);
                const int align = (right[c] && !header ? Qt::AlignRight : (header && right[c] ? Qt::AlignRight : Qt::AlignLeft)) |
                                  Qt::AlignVCenter | Qt::TextWordWrap;
                text(QRectF(x + cellPad, y_, widths[c] - 2 * cellPad, h), align, s, f, colour);
                x += widths[c];
            }
            y_ += h;
        };
        const auto drawHead = [&](bool continued) {
            if (titleHeight > 0)
                text(QRectF(page_.left(), y_, page_.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     toQt(t.title) + (continued ? " (continued)" : ""), titleFont);
            // With drawRow below, this moves y_ by titleHeight + headHeight, the amount reserved
            // in start.
            y_ += titleHeight;
            drawRow(titles, head, headHeight, true, 0);
            if (paint_) {
                p_.setPen(QPen(Qt::black, pt(0.6)));
                p_.drawLine(QPointF(page_.left(), y_), QPointF(page_.left() + std::min(total, page_.width()), y_));
            }
        };

        // The note stays with the table's last row: never alone at the top of a page.
        const QFont noteFont = font(kSmallPt);
        const double noteHeight = t.note.empty() ? 0 : wrappedHeight(toQt(t.note), noteFont, page_.width());
        const double noteRoom = t.note.empty() ? 0 : pt(2) + noteHeight;
        // The title, the column titles and the first rows start on one page; a table of a few rows
        // starts there whole, with its note.
        double start = titleHeight + headHeight;
        // A table without rows takes this branch too, so front() below has a row to return.
        if (cells.size() <= 3) {
            for (const std::vector<QString>& row : cells) start += rowHeight(row, body);
            start += noteRoom;
        } else {
            // An estimate: three times the height of the first row, without measuring the other
            // two.
            start += rowHeight(cells.front(), body) * 3;
        }
        need(start);
        drawHead(false);
        size_t firstOnPage = 0;
        for (size_t r = 0; r < cells.size(); ++r) {
            const double h = rowHeight(cells[r], body);
            // Example: a last row of 20 with 30 for the note and 40 remaining. The row alone would
            // fit, but both need 50, so both go to the next page.
            const bool last = r + 1 == cells.size();
            // The last row goes on with the note when both do not fit, unless it already opens the page.
            if (h > remaining() || (last && r > firstOnPage && h + noteRoom > remaining())) {
                newPage();
                drawHead(true);
                // Row r now opens the page, and moving it again for the note's sake would only
                // leave a page with titles.
                firstOnPage = r;
            }
            drawRow(cells[r], body, h, false, r);
        }
        if (!t.note.empty()) {
            y_ += pt(2);
            need(noteHeight);
            text(QRectF(page_.left(), y_, page_.width(), noteHeight), Qt::AlignLeft | Qt::TextWordWrap, toQt(t.note), noteFont);
            y_ += noteHeight;
        }
        y_ += gap() * 1.5;
    }

    void place(const ReportChart& b) {
        const Chart& c = b.chart;
        // A bar chart names every bar: as many panels as it takes at the type's size.
        const double labelRoom = metrics(font(kSmallPt)).height() * 1.1;
        // For example, 505 pt of width gives 363 pt for names; at 12 pt a name that is 30 bars per
        // panel, so 70 bars make panels of 30, 30 and 10.
        const size_t perPanel = c.bars.empty() ? 0 : std::max<size_t>(10, static_cast<size_t>((page_.width() * 0.72) / labelRoom));
        std::vector<Chart> panels;
        if (c.bars.size() > perPanel && perPanel > 0) {
            for (size_t start = 0; start < c.bars.size(); start += perPanel) {
                // The copy keeps everything else of the chart, so the panels differ only in their
                // bars and title.
                Chart panel = c;
                panel.bars.assign(c.bars.begin() + static_cast<std::ptrdiff_t>(start),
                                  c.bars.begin() + static_cast<std::ptrdiff_t>(std::min(c.bars.size(), start + perPanel)));
                if (start > 0) panel.title += " (continued)";
                panels.push_back(std::move(panel));
            }
        } else {
            panels.push_back(c);
        }
        const double height = page_.width() * 0.62;
        for (const Chart& panel : panels) {
            // Capped at what an otherwise empty page offers, so a wide, low page does not push the
            // chart into the footer.
            const double h = std::min(height, bottom() - firstY());
            need(h);
            if (paint_) paintChart(p_, QRectF(page_.left(), y_, page_.width(), h), panel, kSmallPt);
            y_ += h + gap();
        }
        y_ += gap();
    }

    void place(const ReportPreformatted& b) {
        // The type stays 9 pt high; a block whose widest line does not fit the page is set
        // narrower, down to 70 % of the type's width, and a line still too wide continues on the
        // next, indented.
        QFont f = font(kMonoPt, false, true);
        // One width for the whole block: narrowing single lines would break the alignment of their
        // columns.
        double widest = 0;
        for (const std::string& line : b.lines) widest = std::max(widest, metrics(f).horizontalAdvance(toQt(line)));
        // A widest line of 1200 on a page of 1000 gives 83 %; one of 2000 would need 50 % and
        // stops at 70 %.
        if (widest > page_.width()) f.setStretch(std::max(70, static_cast<int>(100 * page_.width() / widest)));
        const QFontMetricsF m = metrics(f);
        const double h = m.lineSpacing();
        // Characters per line in the narrowed type. The minimum of 20 keeps fit - 4 positive, so
        // each turn of the loop below uses up text.
        const int fit = std::max(20, static_cast<int>(page_.width() / std::max(1.0, m.horizontalAdvance('M'))));
        for (const std::string& line : b.lines) {
            QString rest = toQt(line);
            bool first = true;
            // With fit at 80, a line of 200 characters becomes pieces of 80, 76 and 44, the later
            // ones behind four spaces. An empty line runs once and keeps its height.
            do {
                const QString piece = (first ? QString() : QString("    ")) + rest.left(first ? fit : fit - 4);
                rest = rest.mid(first ? fit : fit - 4);
                need(h);
                text(QRectF(page_.left(), y_, page_.width(), h), Qt::AlignLeft | Qt::AlignVCenter, piece, f);
                y_ += h;
                first = false;
            } while (!rest.isEmpty());
        }
        y_ += gap();
    }

    void place(const ReportPageBreak&) {
        // Does nothing on a fresh page, so two breaks in a row leave no blank page.
        if (y_ > firstY()) newPage();
    }

public:
    // Call once after run() in the painting pass, to give the last page its footer.
    void finish() { footer(); }

private:
    QPainter& p_;
    // The same device the painter draws on; it supplies the metrics and the new pages.
    QPagedPaintDevice& device_;
    const ReportDocument& doc_;
    // Total from the counting pass, 0 during that pass itself.
    int pages_;
    bool paint_;
    double u_ = 1;
    QRectF page_;
    QFont sans_, mono_;
    // Top of the next thing to place, in device units from the top of the printable area.
    double y_ = 0;
    double titleEnd_ = 0;
    int pageNumber_ = 0;
};

}  // namespace

// False when painting cannot start on the device or does not end properly.
bool renderReport(QPagedPaintDevice& device, const ReportDocument& doc) {
    QPainter p;
    if (!p.begin(&device)) return false;
    int pages = 0;
    {
        // Leaves the painter's font untouched, so the second Layout starts from the same type and
        // breaks its pages at the same places.
        Layout count(p, device, doc, 0, false);
        pages = count.run();
    }
    Layout layout(p, device, doc, pages, true);
    layout.run();
    layout.finish();
    return p.end();
}

// An empty pdfPath prints through the dialog, any other writes a PDF there. False means failure,
// or a print dialog that was cancelled.
bool printReport(QWidget* parent, const ReportDocument& doc, const std::string& pdfPath) {
    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(16, 14, 16, 12), QPageLayout::Millimeter);
    if (pdfPath.empty()) {
        QPrinter printer(QPrinter::HighResolution);
        // Set before the dialog opens, so it is the starting choice. Layout reads the page size
        // from the printer afterwards and follows what was chosen.
        printer.setPageLayout(page);
        printer.setDocName(toQt(doc.titleBlock.title + " - " + doc.titleBlock.subject));
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted) return false;
        return renderReport(printer, doc);
    }
    // Data goes to a temporary file that replaces pdfPath only on commit(), so a failed report
    // leaves an existing file as it was.
    QSaveFile file(QString::fromStdString(pdfPath));
    if (!file.open(QIODevice::WriteOnly)) return false;
    {
        // The scope ends the writer before commit() closes the file beneath it.
        QPdfWriter writer(&file);
        writer.setPageLayout(page);
        writer.setResolution(300);
        writer.setCreator(toQt(programTitle()));
        writer.setTitle(toQt(doc.titleBlock.title + " - " + doc.titleBlock.subject));
        if (!renderReport(writer, doc)) {
            file.cancelWriting();
            return false;
        }
    }
    // The file appears under its name only here; a failure to write it out also returns false.
    return file.commit();
}

}  // namespace dunaro
