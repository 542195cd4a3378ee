#include "qt/QtStrengthWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "qt/QtCanvas.h"
#include "qt/QtText.h"

namespace dunaro {

namespace {

QFont fixedFont(double points) {
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(points);
    return f;
}

// A cell that sorts by its key: numbers in order, a cell without a number after them, and cells
// of a text column by their text.
class KeyedItem : public QTableWidgetItem {
public:
    KeyedItem(const QString& text, double key) : QTableWidgetItem(text), key_(key) {}
    bool operator<(const QTableWidgetItem& other) const override {
        const auto* o = dynamic_cast<const KeyedItem*>(&other);
        if (o != nullptr && !(std::isnan(key_) && std::isnan(o->key_))) {
            if (std::isnan(key_) || std::isnan(o->key_)) return !std::isnan(key_);
            return key_ < o->key_;
        }
        return text().compare(other.text(), Qt::CaseInsensitive) < 0;
    }

private:
    double key_;
};

constexpr int kRowIndex = Qt::UserRole;  // the row's index in the contents set, on its first cell

}  // namespace

QtStrengthWindow::QtStrengthWindow(QWidget* parent)
    : QtStrengthWindowBase(parent), aircraft_(new QLabel(this)), weightUnits_{new QLabel(this), new QLabel(this)},
      message_(new QLabel(this)), verdict_(new QLabel(this)), progress_(new QLabel(this)), report_(new QPlainTextEdit(this)), chart_(new QtCanvas(this)),
      pages_(new QTabWidget(this)), curve_(new QTableWidget(this)), fleet_(new QTableWidget(this)) {
    setObjectName("frmStrength");
    setWindowTitle("Pavement Strength");
    resize(900, 720);

    const auto field = [this](StrengthField f, const char* name, const QString& placeholder = {}) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setPlaceholderText(placeholder);
        fields_[f] = edit;
        return edit;
    };
    QLineEdit* code = field(StrengthField::txtCode, "txtCode", "e.g. PCN 80/R/B/W/T or PCR 760/R/B/W/T");
    QLineEdit* weight = field(StrengthField::txtWeight, "txtWeight");
    QLineEdit* from = field(StrengthField::txtFrom, "txtFrom");
    QLineEdit* to = field(StrengthField::txtTo, "txtTo");
    QLineEdit* step = field(StrengthField::txtStep, "txtStep");
    for (QLineEdit* e : {code, weight})
        connect(e, &QLineEdit::returnPressed, this, [this] {
            if (buttons_.at(StrengthButton::cmdCheck)->isEnabled()) click(StrengthButton::cmdCheck);
        });
    for (QLineEdit* e : {from, to, step})
        connect(e, &QLineEdit::returnPressed, this, [this] {
            if (buttons_.at(StrengthButton::cmdTable)->isEnabled()) click(StrengthButton::cmdTable);
        });
    code->setMinimumWidth(220);

    aircraft_->setObjectName("lblAircraft");
    aircraft_->setWordWrap(true);
    weightUnits_[0]->setObjectName("lblWeightUnit");
    weightUnits_[1]->setObjectName("lblTableWeightUnit");
    message_->setObjectName("lblMessage");
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    progress_->setObjectName("lblProgress");
    verdict_->setObjectName("lblVerdict");
    QFont bold = verdict_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    verdict_->setFont(bold);
    report_->setObjectName("txtReport");
    report_->setReadOnly(true);
    report_->setFont(fixedFont(8.5));
    report_->setLineWrapMode(QPlainTextEdit::NoWrap);
    chart_->setObjectName("picChart");
    chart_->setMinimumHeight(280);
    chart_->installEventFilter(this);
    pages_->setObjectName("tabPages");
    curve_->setObjectName("grdCurve");
    fleet_->setObjectName("grdFleet");
    for (QTableWidget* t : {curve_, fleet_}) {
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->verticalHeader()->hide();
        t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 4);
        t->setWordWrap(false);
    }

    auto* top = new QGridLayout;
    top->addWidget(new QLabel("Strength code:", this), 0, 0);
    top->addWidget(code, 0, 1);
    top->addWidget(new QLabel("Gross weight:", this), 0, 2);
    top->addWidget(weight, 0, 3);
    top->addWidget(weightUnits_[0], 0, 4);
    top->addWidget(button(StrengthButton::cmdCheck, "cmdCheck", "&Check"), 0, 5);
    top->addWidget(button(StrengthButton::cmdFleet, "cmdFleet", "&Fleet"), 0, 6);
    top->addWidget(button(StrengthButton::cmdStop, "cmdStop", "S&top"), 0, 7);
    top->setColumnStretch(1, 2);
    top->setColumnStretch(3, 1);

    auto* checkPage = new QWidget(this);
    auto* checkLayout = new QVBoxLayout(checkPage);
    report_->setMinimumHeight(170);
    checkLayout->addWidget(verdict_, 0);
    checkLayout->addWidget(report_, 0);
    checkLayout->addWidget(chart_, 1);
    pages_->addTab(checkPage, "Check");

    auto* curvePage = new QWidget(this);
    auto* curveLayout = new QVBoxLayout(curvePage);
    auto* range = new QHBoxLayout;
    for (const auto& [label, edit] : {std::pair{"From:", from}, std::pair{"To:", to}, std::pair{"Step:", step}}) {
        range->addWidget(new QLabel(label, this));
        range->addWidget(edit);
    }
    range->addWidget(weightUnits_[1]);
    range->addWidget(button(StrengthButton::cmdTable, "cmdTable", "&Table"));
    range->addStretch(1);
    curveLayout->addLayout(range);
    curveLayout->addWidget(curve_);
    pages_->addTab(curvePage, "ACN Table");
    pages_->addTab(fleet_, "Fleet");

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(button(StrengthButton::cmdCopy, "cmdCopy", "C&opy"));
    bottom->addWidget(button(StrengthButton::cmdExport, "cmdExport", "&Export CSV..."));
    bottom->addWidget(button(StrengthButton::cmdPrint, "cmdPrint", "&Print..."));
    bottom->addWidget(button(StrengthButton::cmdSavePdf, "cmdSavePdf", "Save as P&DF..."));
    bottom->addStretch(1);
    bottom->addWidget(closeButton());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(aircraft_);
    layout->addLayout(top);
    layout->addWidget(progress_);
    layout->addWidget(message_);
    layout->addWidget(pages_, 1);
    layout->addLayout(bottom);
}

QTableWidget* QtStrengthWindow::table(StrengthTable t) const { return t == StrengthTable::grdCurve ? curve_ : fleet_; }

bool QtStrengthWindow::eventFilter(QObject* watched, QEvent* e) {
    if (watched == chart_ && e->type() == QEvent::Resize && chartResized_) chartResized_();
    return QWidget::eventFilter(watched, e);
}

// ---- StrengthView

std::string QtStrengthWindow::fieldText(StrengthField f) const { return fields_.at(f)->text().toStdString(); }
void QtStrengthWindow::setFieldText(StrengthField f, std::string_view text) { fields_.at(f)->setText(toQt(text)); }

void QtStrengthWindow::setText(StrengthText t, std::string_view text) {
    switch (t) {
    case StrengthText::lblAircraft: aircraft_->setText(toQt(text)); break;
    case StrengthText::lblWeightUnit:
        for (QLabel* l : weightUnits_) l->setText(toQt(text));
        break;
    case StrengthText::lblMessage: message_->setText(toQt(text)); break;
    case StrengthText::lblVerdict: verdict_->setText(toQt(text)); break;
    case StrengthText::txtReport: report_->setPlainText(toQt(text)); break;
    case StrengthText::lblProgress: progress_->setText(toQt(text)); break;
    case StrengthText::tabCurve: pages_->setTabText(static_cast<int>(StrengthPage::Curve), toQt(text)); break;
    }
}

std::string QtStrengthWindow::text(StrengthText t) const {
    switch (t) {
    case StrengthText::lblAircraft: return aircraft_->text().toStdString();
    case StrengthText::lblWeightUnit: return weightUnits_[0]->text().toStdString();
    case StrengthText::lblMessage: return message_->text().toStdString();
    case StrengthText::lblVerdict: return verdict_->text().toStdString();
    case StrengthText::txtReport: return report_->toPlainText().toStdString();
    case StrengthText::lblProgress: return progress_->text().toStdString();
    case StrengthText::tabCurve: return pages_->tabText(static_cast<int>(StrengthPage::Curve)).toStdString();
    }
    return {};
}

void QtStrengthWindow::setEnabled(StrengthButton b, bool enabled) { buttons_.at(b)->setEnabled(enabled); }
bool QtStrengthWindow::isEnabled(StrengthButton b) const { return buttons_.at(b)->isEnabled(); }

Canvas& QtStrengthWindow::chart() { return *chart_; }

void QtStrengthWindow::setTable(StrengthTable t, const TableContents& contents) {
    QTableWidget* w = table(t);
    w->setSortingEnabled(false);
    w->clear();
    w->setColumnCount(static_cast<int>(contents.titles.size()));
    w->setRowCount(static_cast<int>(contents.cells.size()));
    QStringList titles;
    for (const std::string& title : contents.titles) titles << toQt(title);
    w->setHorizontalHeaderLabels(titles);
    for (size_t r = 0; r < contents.cells.size(); ++r)
        for (size_t c = 0; c < contents.cells[r].size(); ++c) {
            const double key = r < contents.keys.size() && c < contents.keys[r].size() ? contents.keys[r][c] : std::nan("");
            auto* item = new KeyedItem(toQt(contents.cells[r][c]), key);
            item->setTextAlignment(std::isnan(key) && c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            if (c == 0) item->setData(kRowIndex, static_cast<int>(r));
            w->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    w->resizeColumnsToContents();
    // The user sorts the fleet table by clicking a column title; a new table starts unsorted.
    if (t == StrengthTable::grdFleet) {
        w->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        w->setSortingEnabled(true);
    }
}

std::vector<int> QtStrengthWindow::rowOrder(StrengthTable t) const {
    const QTableWidget* w = table(t);
    std::vector<int> rows;
    for (int r = 0; r < w->rowCount(); ++r)
        if (const QTableWidgetItem* item = w->item(r, 0)) rows.push_back(item->data(kRowIndex).toInt());
    return rows;
}

StrengthPage QtStrengthWindow::page() const { return static_cast<StrengthPage>(pages_->currentIndex()); }
void QtStrengthWindow::showPage(StrengthPage p) { pages_->setCurrentIndex(static_cast<int>(p)); }

void QtStrengthWindow::setClipboardText(std::string_view text) { QGuiApplication::clipboard()->setText(toQt(text)); }

std::string QtStrengthWindow::askSaveFile(std::string_view title, std::string_view filter, std::string_view suggestedName) {
    return QFileDialog::getSaveFileName(this, toQt(title), QDir::home().filePath(toQt(suggestedName)), toQt(filter)).toStdString();
}

bool QtStrengthWindow::printReport(const PrintedReport& report, const std::string& pdfPath) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    if (pdfPath.empty()) {
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() != QDialog::Accepted) return false;
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdfPath));
    }
    QPainter p;
    if (!p.begin(&printer)) return false;
    paintReport(p, p.viewport(), report);
    const bool done = p.end();
    return done && (pdfPath.empty() || QFileInfo(QString::fromStdString(pdfPath)).size() > 0);
}

void QtStrengthWindow::paintReport(QPainter& p, const QRect& page, const PrintedReport& report) {
    QFont title = font();
    title.setPointSizeF(14);
    title.setBold(true);
    p.setFont(title);
    int y = p.fontMetrics().height();
    p.drawText(0, y, toQt(report.title));
    y += p.fontMetrics().height();

    // The lines in a fixed-pitch font small enough for the widest to fit the page.
    QFont lines = fixedFont(9);
    p.setFont(lines);
    int widest = 1;
    for (const std::string& line : report.lines) widest = std::max(widest, p.fontMetrics().horizontalAdvance(toQt(line)));
    if (widest > page.width()) {
        lines.setPointSizeF(0.97 * 9.0 * page.width() / widest);  // a little room for the rounding of font sizes
        p.setFont(lines);
    }
    for (const std::string& line : report.lines) {
        y += p.fontMetrics().lineSpacing();
        p.drawText(0, y, toQt(line));
    }

    // The chart below, as wide as the page.
    const QImage& image = chart_->image();
    y += 2 * p.fontMetrics().lineSpacing();
    const int height = std::min(page.height() - y, page.width() * image.height() / std::max(1, image.width()));
    if (height > 0) p.drawImage(QRect(0, y, height * image.width() / std::max(1, image.height()), height), image);
}

}  // namespace dunaro
