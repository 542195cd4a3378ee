#include "qt/QtStrengthWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <cmath>

#include "qt/QtChartView.h"
#include "qt/QtColor.h"
#include "qt/QtReportLines.h"
#include "qt/QtTables.h"
#include "qt/QtText.h"

namespace dunaro {

QtStrengthWindow::QtStrengthWindow(QWidget* parent)
    : QtStrengthWindowBase(parent), weightUnits_{new QLabel(this), new QLabel(this)}, verdict_(new QLabel(this)),
      report_(new QTextBrowser(this)), filter_(new QComboBox(this)), chart_(new QtChartView(this)),
      fleetChart_(new QtChartView(this)), pages_(new QTabWidget(this)), curve_(new QTableWidget(this)),
      fleet_(new QTableWidget(this)) {
    setObjectName("frmStrength");
    setWindowTitle("Pavement Strength");
    resize(980, 760);

    const auto field = [this](StrengthField f, const char* name, const QString& placeholder = {}) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setPlaceholderText(placeholder);
        fields_[f] = edit;
        connect(edit, &QLineEdit::editingFinished, this, [this, f] {
            if (fieldEdited_) fieldEdited_(f);
        });
        return edit;
    };
    QLineEdit* code = field(StrengthField::txtCode, "txtCode", "e.g. PCN 80/R/B/W/T or PCR 760/R/B/W/T");
    QLineEdit* weight = field(StrengthField::txtWeight, "txtWeight");
    QLineEdit* from = field(StrengthField::txtFrom, "txtFrom");
    QLineEdit* to = field(StrengthField::txtTo, "txtTo");
    QLineEdit* step = field(StrengthField::txtStep, "txtStep");
    QLineEdit* search = field(StrengthField::txtSearch, "txtSearch", "part of a name");
    for (QLineEdit* e : {code, weight})
        connect(e, &QLineEdit::returnPressed, this, [this] {
            if (buttons_.at(StrengthButton::cmdCheck)->isEnabled()) click(StrengthButton::cmdCheck);
        });
    for (QLineEdit* e : {from, to, step})
        connect(e, &QLineEdit::returnPressed, this, [this] {
            if (buttons_.at(StrengthButton::cmdTable)->isEnabled()) click(StrengthButton::cmdTable);
        });
    connect(search, &QLineEdit::textChanged, this, [this] {
        if (filterChanged_) filterChanged_();
    });
    code->setMinimumWidth(fontMetrics().horizontalAdvance("PCN 80/R/B/1.75 MPa/T") + 24);
    // A weight field shows the largest weight allowed in full: 10 times the heaviest aircraft.
    const int weightWidth = fontMetrics().horizontalAdvance("88,888,888.888") + 16;
    for (QLineEdit* e : {weight, from, to, step}) e->setMinimumWidth(weightWidth);

    for (const auto& [t, name] : {std::pair{StrengthText::lblMessage, "lblMessage"}, std::pair{StrengthText::lblProgress, "lblProgress"},
                                  std::pair{StrengthText::lblCurveSource, "lblCurveSource"},
                                  std::pair{StrengthText::lblFleetSource, "lblFleetSource"}})
        labels_[t] = textLabel(name);
    labels_[StrengthText::lblAircraft] = textLabel("lblAircraft", true);
    labels_.at(StrengthText::lblMessage)->setTextInteractionFlags(Qt::TextSelectableByMouse);
    weightUnits_[0]->setObjectName("lblWeightUnit");
    weightUnits_[1]->setObjectName("lblTableWeightUnit");
    verdict_->setObjectName("lblVerdict");
    verdict_->setTextFormat(Qt::PlainText);
    verdict_->setWordWrap(true);
    QFont bold = verdict_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    verdict_->setFont(bold);

    // The check's lines: a label column and values that wrap with the box's width; Tab reaches
    // the box, and leaves it again.
    report_->setObjectName("txtReport");
    setUpReportLines(*report_);
    chart_->setObjectName("picChart");
    chart_->setMinimumHeight(fontMetrics().height() * 17);
    fleetChart_->setObjectName("picFleet");
    pages_->setObjectName("tabPages");
    filter_->setObjectName("cboFilter");
    for (const char* name : kFleetFilterNames) filter_->addItem(name);
    connect(filter_, &QComboBox::currentIndexChanged, this, [this] {
        if (filterChanged_) filterChanged_();
    });
    curve_->setObjectName("grdCurve");
    fleet_->setObjectName("grdFleet");
    for (QTableWidget* t : {curve_, fleet_}) setUpResultTable(*t);
    connect(fleet_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this] {
        if (sorted_) sorted_();
    }, Qt::QueuedConnection);
    connect(fleet_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (const QTableWidgetItem* item = fleet_->item(row, 0); item != nullptr && rowActivated_)
            rowActivated_(item->data(kRowIndexRole).toInt());
    });

    const auto buddy = [this](const QString& text, QWidget* w) {
        auto* label = new QLabel(text, this);
        label->setBuddy(w);
        return label;
    };
    auto* top = new QGridLayout;
    top->addWidget(new QLabel("Strength code:", this), 0, 0);
    top->addWidget(code, 0, 1);
    top->addWidget(buddy("&Gross weight:", weight), 0, 2);
    top->addWidget(weight, 0, 3);
    top->addWidget(weightUnits_[0], 0, 4);
    top->addWidget(button(StrengthButton::cmdCheck, "cmdCheck", "&Check"), 0, 5);
    top->addWidget(button(StrengthButton::cmdFleet, "cmdFleet", "&Fleet"), 0, 6);
    top->addWidget(button(StrengthButton::cmdStop, "cmdStop", "&Stop"), 0, 7);
    top->setColumnStretch(1, 2);
    top->setColumnStretch(3, 1);

    auto* checkPage = new QWidget(this);
    auto* checkLayout = new QVBoxLayout(checkPage);
    auto* checkSplit = new QSplitter(Qt::Vertical, checkPage);
    checkSplit->setObjectName("splCheck");
    checkSplit->addWidget(report_);
    checkSplit->addWidget(chart_);
    checkSplit->setStretchFactor(0, 2);
    checkSplit->setStretchFactor(1, 3);
    checkSplit->setChildrenCollapsible(false);
    checkLayout->addWidget(verdict_, 0);
    checkLayout->addWidget(checkSplit, 1);
    pages_->addTab(checkPage, "Check");

    auto* curvePage = new QWidget(this);
    auto* curveLayout = new QVBoxLayout(curvePage);
    auto* range = new QHBoxLayout;
    for (const auto& [label, edit] : {std::pair{"Fro&m:", from}, std::pair{"To:", to}, std::pair{"Ste&p:", step}}) {
        range->addWidget(buddy(label, edit));
        range->addWidget(edit);
    }
    range->addWidget(weightUnits_[1]);
    range->addWidget(button(StrengthButton::cmdTable, "cmdTable", "&Table"));
    range->addStretch(1);
    curveLayout->addLayout(range);
    curveLayout->addWidget(labels_.at(StrengthText::lblCurveSource));
    curveLayout->addWidget(curve_, 1);
    pages_->addTab(curvePage, "ACN Table");

    auto* fleetPage = new QWidget(this);
    auto* fleetLayout = new QVBoxLayout(fleetPage);
    auto* find = new QHBoxLayout;
    find->addWidget(buddy("Searc&h:", search));
    find->addWidget(search, 1);
    find->addWidget(buddy("Sho&w:", filter_));
    find->addWidget(filter_);
    find->addStretch(1);
    fleetLayout->addWidget(labels_.at(StrengthText::lblFleetSource));
    fleetLayout->addLayout(find);
    auto* fleetSplit = new QSplitter(Qt::Vertical, fleetPage);
    fleetSplit->setObjectName("splFleet");
    auto* chartScroll = new QScrollArea(fleetPage);
    chartScroll->setWidget(fleetChart_);
    chartScroll->setWidgetResizable(true);
    fleetSplit->addWidget(fleet_);
    fleetSplit->addWidget(chartScroll);
    chartScroll->setMinimumHeight(fontMetrics().height() * 16);
    fleetSplit->setStretchFactor(0, 1);
    fleetSplit->setStretchFactor(1, 1);
    fleetSplit->setChildrenCollapsible(false);
    fleetLayout->addWidget(fleetSplit, 1);
    pages_->addTab(fleetPage, "Fleet");
    connect(pages_, &QTabWidget::currentChanged, this, [this] {
        if (pageChanged_) pageChanged_();
    });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(button(StrengthButton::cmdCopy, "cmdCopy", "C&opy"));
    bottom->addWidget(button(StrengthButton::cmdExport, "cmdExport", "&Export CSV..."));
    bottom->addWidget(button(StrengthButton::cmdPrint, "cmdPrint", "P&rint..."));
    bottom->addWidget(button(StrengthButton::cmdSavePdf, "cmdSavePdf", "Save as P&DF..."));
    bottom->addStretch(1);
    bottom->addWidget(closeButton());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labels_.at(StrengthText::lblAircraft));
    layout->addLayout(top);
    layout->addWidget(labels_.at(StrengthText::lblProgress));
    layout->addWidget(labels_.at(StrengthText::lblMessage));
    layout->addWidget(pages_, 1);
    layout->addLayout(bottom);
}

QTableWidget* QtStrengthWindow::table(StrengthTable t) const { return t == StrengthTable::grdCurve ? curve_ : fleet_; }

QtChartView& QtStrengthWindow::chartView(StrengthChart c) const { return c == StrengthChart::picChart ? *chart_ : *fleetChart_; }

// ---- StrengthView

std::string QtStrengthWindow::fieldText(StrengthField f) const { return fields_.at(f)->text().toStdString(); }
void QtStrengthWindow::setFieldText(StrengthField f, std::string_view text) { fields_.at(f)->setText(toQt(text)); }
void QtStrengthWindow::focusField(StrengthField f) { fields_.at(f)->setFocus(Qt::OtherFocusReason); }
FleetFilter QtStrengthWindow::fleetFilter() const { return static_cast<FleetFilter>(std::max(0, filter_->currentIndex())); }

void QtStrengthWindow::setText(StrengthText t, std::string_view text) {
    switch (t) {
    case StrengthText::lblWeightUnit:
        for (QLabel* l : weightUnits_) l->setText(toQt(text));
        break;
    case StrengthText::tabCurve: pages_->setTabText(static_cast<int>(StrengthPage::Curve), toQt(text)); break;
    default: labels_.at(t)->setText(toQt(text)); break;
    }
}

std::string QtStrengthWindow::text(StrengthText t) const {
    switch (t) {
    case StrengthText::lblWeightUnit: return weightUnits_[0]->text().toStdString();
    case StrengthText::tabCurve: return pages_->tabText(static_cast<int>(StrengthPage::Curve)).toStdString();
    default: return labels_.at(t)->text().toStdString();
    }
}

void QtStrengthWindow::setVerdict(std::string_view text, Tone tone) {
    const std::string_view symbol = toneSymbol(tone);
    verdict_->setText(text.empty() || symbol.empty() ? toQt(text) : toQt(symbol) + "  " + toQt(text));
    QPalette p = verdict_->palette();
    p.setColor(QPalette::WindowText, toneColor(tone));
    verdict_->setPalette(p);
}

void QtStrengthWindow::setReportLines(const std::vector<ReportField>& lines) { showReportLines(*report_, lines); }

void QtStrengthWindow::setEnabled(StrengthButton b, bool enabled) { buttons_.at(b)->setEnabled(enabled); }
bool QtStrengthWindow::isEnabled(StrengthButton b) const { return buttons_.at(b)->isEnabled(); }

void QtStrengthWindow::setChart(StrengthChart c, const Chart& chart) { chartView(c).setChart(chart); }

void QtStrengthWindow::setTable(StrengthTable t, const TableContents& contents) {
    // The user sorts the fleet table by clicking a column title; a new table starts unsorted.
    fillResultTable(*table(t), contents, t == StrengthTable::grdFleet);
}

std::vector<int> QtStrengthWindow::rowOrder(StrengthTable t) const { return resultRowOrder(*table(t)); }

StrengthPage QtStrengthWindow::page() const { return static_cast<StrengthPage>(pages_->currentIndex()); }
void QtStrengthWindow::showPage(StrengthPage p) { pages_->setCurrentIndex(static_cast<int>(p)); }

}  // namespace dunaro
