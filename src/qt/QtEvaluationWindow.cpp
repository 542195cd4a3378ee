#include "qt/QtEvaluationWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include "qt/QtChartView.h"
#include "qt/QtReportLines.h"
#include "qt/QtReportRenderer.h"
#include "qt/QtText.h"

namespace dunaro {

namespace {

// The aircraft picker: a search field over the names, the list of those that match.
std::optional<size_t> pickFrom(QWidget* parent, const std::vector<std::string>& names) {
    QDialog dialog(parent);
    dialog.setObjectName("dlgPickAircraft");
    dialog.setWindowTitle("Add Aircraft");
    auto* search = new QLineEdit(&dialog);
    search->setObjectName("txtSearch");
    search->setPlaceholderText("Type part of a name");
    auto* list = new QListWidget(&dialog);
    list->setObjectName("lstAircraft");
    for (size_t i = 0; i < names.size(); ++i) {
        auto* item = new QListWidgetItem(toQt(names[i]), list);
        item->setData(Qt::UserRole, static_cast<qulonglong>(i));
    }
    list->setCurrentRow(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    QObject::connect(search, &QLineEdit::textChanged, &dialog, [list](const QString& text) {
        QListWidgetItem* first = nullptr;
        for (int r = 0; r < list->count(); ++r) {
            QListWidgetItem* item = list->item(r);
            const bool shown = item->text().contains(text, Qt::CaseInsensitive);
            item->setHidden(!shown);
            if (shown && first == nullptr) first = item;
        }
        list->setCurrentItem(first);
    });
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(search);
    layout->addWidget(list);
    layout->addWidget(buttons);
    dialog.resize(360, 480);
    if (dialog.exec() != QDialog::Accepted || list->currentItem() == nullptr || list->currentItem()->isHidden()) return std::nullopt;
    return static_cast<size_t>(list->currentItem()->data(Qt::UserRole).toULongLong());
}

void fillTable(QTableWidget* w, const EvaluationTable& t, bool editable) {
    // The same rows again (a cell edited): the cell the user is in and the part of the table shown
    // stay, so that the next keys go on from there.
    const bool sameRows = w->rowCount() == static_cast<int>(t.cells.size());
    const int row = w->currentRow(), column = w->currentColumn(), scrolled = w->verticalScrollBar()->value();
    w->clear();
    w->setColumnCount(static_cast<int>(t.titles.size()));
    w->setRowCount(static_cast<int>(t.cells.size()));
    QStringList titles;
    for (const std::string& title : t.titles) titles << toQt(title);
    w->setHorizontalHeaderLabels(titles);
    for (size_t r = 0; r < t.cells.size(); ++r)
        for (size_t c = 0; c < t.cells[r].size(); ++c) {
            auto* item = new QTableWidgetItem(toQt(t.cells[r][c]));
            const bool textColumn = editable ? c == 0 : c <= 1;
            item->setTextAlignment(textColumn ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            if (!editable || c == 0) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (static_cast<int>(r) == t.markedRow) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setBackground(QColor(225, 225, 225));
            }
            w->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    w->resizeColumnsToContents();
    if (sameRows && row >= 0 && row < w->rowCount() && column >= 0 && column < w->columnCount()) {
        w->setCurrentCell(row, column);
        w->verticalScrollBar()->setValue(scrolled);
    }
}

}  // namespace

QtEvaluationWindow::QtEvaluationWindow(QWidget* parent)
    : QtEvaluationWindowBase(parent), report_(new QTextBrowser(this)), traffic_(new QTableWidget(this)),
      layers_(new QTableWidget(this)), results_(new QTableWidget(this)), pages_(new QTabWidget(this)),
      pavementPages_(new QStackedWidget(this)), shares_(new QtChartView(this)), curve_(new QtChartView(this)),
      pcrChart_(new QtChartView(this)) {
    setObjectName("frmEvaluation");
    setWindowTitle("Pavement Evaluation");
    resize(1000, 960);

    const auto field = [this](EvaluationField f, const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        fields_[f] = edit;
        connect(edit, &QLineEdit::textEdited, this, [this, f] {
            if (fieldEdited_) fieldEdited_(f);
        });
        connect(edit, &QLineEdit::returnPressed, this, [this] {
            if (buttons_.at(EvaluationButton::cmdEvaluate)->isEnabled()) click(EvaluationButton::cmdEvaluate);
        });
        return edit;
    };
    const auto choiceBox = [this](EvaluationChoice c, const char* name) {
        auto* box = new QComboBox(this);
        box->setObjectName(name);
        choices_[c] = box;
        connect(box, &QComboBox::currentIndexChanged, this, [this, c] {
            if (choiceChanged_) choiceChanged_(c);
        });
        return box;
    };
    const auto label = [this](EvaluationText t, const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        labels_[t] = l;
        return l;
    };

    auto* pavement = new QGroupBox("Pavement", this);
    auto* pavementLayout = new QVBoxLayout(pavement);
    auto* form = new QGridLayout;
    form->addWidget(new QLabel("Rating", this), 0, 0);
    form->addWidget(choiceBox(EvaluationChoice::cboRating, "cboRating"), 0, 1);
    form->addWidget(new QLabel("Type", this), 1, 0);
    form->addWidget(choiceBox(EvaluationChoice::cboPavement, "cboPavement"), 1, 1);
    form->addWidget(new QLabel("Life, years", this), 0, 2);
    form->addWidget(field(EvaluationField::txtLife, "txtLife"), 0, 3);
    form->addWidget(new QLabel("Alpha factors", this), 1, 2);
    form->addWidget(choiceBox(EvaluationChoice::cboAlpha, "cboAlpha"), 1, 3);
    form->addWidget(new QLabel("Tire pressure category", this), 0, 4);
    form->addWidget(choiceBox(EvaluationChoice::cboTire, "cboTire"), 0, 5);
    for (const int column : {1, 3, 5}) form->setColumnStretch(column, 1);
    pavementLayout->addLayout(form);

    // A PCN's pavement.
    auto* pcn = new QWidget(this);
    auto* pcnForm = new QGridLayout(pcn);
    pcnForm->setContentsMargins(0, 0, 0, 0);
    pcnForm->addWidget(label(EvaluationText::lblThickness, "lblThickness"), 0, 0);
    pcnForm->addWidget(field(EvaluationField::txtThickness, "txtThickness"), 0, 1);
    pcnForm->addWidget(label(EvaluationText::lblCbr, "lblCbr"), 1, 0);
    pcnForm->addWidget(field(EvaluationField::txtCbr, "txtCbr"), 1, 1);
    pcnForm->addWidget(label(EvaluationText::lblK, "lblK"), 0, 2);
    pcnForm->addWidget(field(EvaluationField::txtK, "txtK"), 0, 3);
    pcnForm->addWidget(label(EvaluationText::lblStrength, "lblStrength"), 1, 2);
    pcnForm->addWidget(field(EvaluationField::txtStrength, "txtStrength"), 1, 3);
    pcnForm->setRowStretch(2, 1);

    // A PCR's pavement: the layers from the top, the subgrade, the concrete's strength.
    auto* pcr = new QWidget(this);
    auto* pcrLayout = new QHBoxLayout(pcr);
    pcrLayout->setContentsMargins(0, 0, 0, 0);
    auto* layerSide = new QVBoxLayout;
    layers_->setObjectName("grdLayers");
    layers_->setSelectionBehavior(QAbstractItemView::SelectRows);
    layers_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    layers_->verticalHeader()->setDefaultSectionSize(layers_->fontMetrics().height() + 6);
    layers_->setMinimumHeight(5 * (layers_->fontMetrics().height() + 6));
    connect(layers_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (settingLayers_ || !layerEdited_) return;
        const int row = item->row(), column = item->column();
        const std::string text = item->text().toStdString();
        QTimer::singleShot(0, this, [this, row, column, text] { layerEdited_(row, static_cast<LayerColumn>(column), text); });
    });
    auto* removeLayer = new QShortcut(QKeySequence::Delete, layers_);
    connect(removeLayer, &QShortcut::activated, this, [this] { click(EvaluationButton::cmdRemoveLayer); });
    layerSide->addWidget(new QLabel("Layers from the top (thickness mm, modulus MPa); the subgrade below them", this));
    layerSide->addWidget(layers_);
    auto* layerButtons = new QHBoxLayout;
    layerButtons->addWidget(choiceBox(EvaluationChoice::cboMaterial, "cboMaterial"));
    layerButtons->addWidget(button(EvaluationButton::cmdAddLayer, "cmdAddLayer", "Add &Layer"));
    layerButtons->addWidget(button(EvaluationButton::cmdRemoveLayer, "cmdRemoveLayer", "Remove La&yer"));
    layerButtons->addStretch(1);
    layerSide->addLayout(layerButtons);
    pcrLayout->addLayout(layerSide, 3);
    auto* subgrade = new QGridLayout;
    subgrade->addWidget(new QLabel("Subgrade modulus, MPa", this), 0, 0);
    subgrade->addWidget(field(EvaluationField::txtSubgradeModulus, "txtSubgradeModulus"), 0, 1);
    subgrade->addWidget(new QLabel("or from its CBR", this), 1, 0);
    subgrade->addWidget(field(EvaluationField::txtSubgradeCbr, "txtSubgradeCbr"), 1, 1);
    subgrade->addWidget(new QLabel("Subgrade Poisson's ratio", this), 2, 0);
    subgrade->addWidget(field(EvaluationField::txtSubgradePoisson, "txtSubgradePoisson"), 2, 1);
    QLabel* conversion = label(EvaluationText::lblSubgrade, "lblSubgrade");
    conversion->setWordWrap(true);
    subgrade->addWidget(conversion, 3, 0, 1, 2);
    subgrade->addWidget(new QLabel("Flexural strength, MPa", this), 4, 0);
    subgrade->addWidget(field(EvaluationField::txtStrengthMpa, "txtStrengthMpa"), 4, 1);
    auto* reference = new QHBoxLayout;
    reference->addWidget(button(EvaluationButton::cmdAcrReference, "cmdAcrReference",
                                "&Use the ACR reference pavement of the current aircraft"));
    reference->addWidget(new QLabel("category", this));
    reference->addWidget(choiceBox(EvaluationChoice::cboAcrCategory, "cboAcrCategory"));
    subgrade->addLayout(reference, 5, 0, 1, 2);
    subgrade->setRowStretch(6, 1);
    pcrLayout->addLayout(subgrade, 2);

    pavementPages_->setObjectName("stkPavement");
    pavementPages_->addWidget(pcn);
    pavementPages_->addWidget(pcr);
    pavementLayout->addWidget(pavementPages_);

    auto* file = new QHBoxLayout;
    file->addWidget(button(EvaluationButton::cmdOpen, "cmdOpen", "&Open..."));
    file->addWidget(button(EvaluationButton::cmdSave, "cmdSave", "&Save"));
    file->addWidget(button(EvaluationButton::cmdSaveAs, "cmdSaveAs", "Save &As..."));
    QLabel* fileLabel = label(EvaluationText::lblFile, "lblFile");
    fileLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    file->addWidget(fileLabel, 1);

    auto* trafficBox = new QGroupBox("Traffic (weights, departures and growth are edited in the table)", this);
    auto* trafficLayout = new QVBoxLayout(trafficBox);
    traffic_->setObjectName("grdTraffic");
    traffic_->setSelectionBehavior(QAbstractItemView::SelectRows);
    traffic_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
    traffic_->verticalHeader()->setDefaultSectionSize(traffic_->fontMetrics().height() + 6);
    connect(traffic_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (settingTraffic_ || !trafficEdited_) return;
        const int row = item->row(), column = item->column();
        const std::string text = item->text().toStdString();
        // The table is filled again by the handler: not while the item is still being changed.
        QTimer::singleShot(0, this, [this, row, column, text] { trafficEdited_(row, static_cast<TrafficColumn>(column), text); });
    });
    auto* paste = new QShortcut(QKeySequence::Paste, traffic_);
    connect(paste, &QShortcut::activated, this, [this] { click(EvaluationButton::cmdPaste); });
    auto* remove = new QShortcut(QKeySequence::Delete, traffic_);
    connect(remove, &QShortcut::activated, this, [this] { click(EvaluationButton::cmdRemove); });
    trafficLayout->addWidget(traffic_);
    auto* trafficButtons = new QHBoxLayout;
    trafficButtons->addWidget(button(EvaluationButton::cmdAdd, "cmdAdd", "A&dd Aircraft..."));
    trafficButtons->addWidget(button(EvaluationButton::cmdRemove, "cmdRemove", "&Remove"));
    trafficButtons->addWidget(button(EvaluationButton::cmdPaste, "cmdPaste", "&Paste Rows"));
    trafficButtons->addWidget(button(EvaluationButton::cmdImport, "cmdImport", "&Import CSV..."));
    trafficButtons->addWidget(button(EvaluationButton::cmdExportTraffic, "cmdExportTraffic", "Export &Traffic..."));
    trafficButtons->addStretch(1);
    trafficLayout->addLayout(trafficButtons);

    auto* run = new QHBoxLayout;
    run->addWidget(button(EvaluationButton::cmdEvaluate, "cmdEvaluate", "E&valuate"));
    run->addWidget(button(EvaluationButton::cmdStop, "cmdStop", "S&top"));
    run->addWidget(label(EvaluationText::lblProgress, "lblProgress"), 1);

    QLabel* message = label(EvaluationText::lblMessage, "lblMessage");
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QLabel* code = label(EvaluationText::lblCode, "lblCode");
    QFont large = code->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 2.2);
    code->setFont(large);
    code->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QLabel* result = label(EvaluationText::lblResult, "lblResult");
    result->setWordWrap(true);

    report_->setObjectName("txtReport");
    setUpReportLines(*report_);
    results_->setObjectName("grdResults");
    results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results_->setSelectionBehavior(QAbstractItemView::SelectRows);
    results_->verticalHeader()->hide();
    shares_->setObjectName("picShares");
    curve_->setObjectName("picDamageCurve");
    pcrChart_->setObjectName("picPcr");
    auto* shareScroll = new QScrollArea(this);
    shareScroll->setWidget(shares_);
    shareScroll->setWidgetResizable(true);
    pages_->setObjectName("tabResults");
    pages_->addTab(report_, "Summary");
    pages_->addTab(results_, "Aircraft");
    pages_->addTab(shareScroll, "Damage Shares");
    pages_->addTab(curve_, "CDF against Weight");
    // A PCR's chart, between the shares and the curve while it has one.
    pages_->insertTab(pages_->indexOf(curve_), pcrChart_, "");
    pages_->setTabVisible(pages_->indexOf(pcrChart_), false);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(button(EvaluationButton::cmdExportCsv, "cmdExportCsv", "Export &CSV..."));
    bottom->addWidget(button(EvaluationButton::cmdSavePdf, "cmdSavePdf", "Save as P&DF..."));
    bottom->addWidget(button(EvaluationButton::cmdPrint, "cmdPrint", "Pri&nt..."));
    bottom->addStretch(1);
    bottom->addWidget(closeButton());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pavement);
    layout->addLayout(file);
    layout->addWidget(trafficBox, 2);
    layout->addLayout(run);
    layout->addWidget(message);
    layout->addWidget(code);
    layout->addWidget(result);
    layout->addWidget(pages_, 3);
    layout->addLayout(bottom);
}

void QtEvaluationWindow::closeEvent(QCloseEvent* e) {
    if (closeRequested_ && !closeRequested_()) {
        e->ignore();
        return;
    }
    e->accept();
}

// ---- EvaluationView

std::string QtEvaluationWindow::fieldText(EvaluationField f) const { return fields_.at(f)->text().toStdString(); }
void QtEvaluationWindow::setFieldText(EvaluationField f, std::string_view text) { fields_.at(f)->setText(toQt(text)); }
void QtEvaluationWindow::setFieldEnabled(EvaluationField f, bool enabled) { fields_.at(f)->setEnabled(enabled); }

void QtEvaluationWindow::setChoices(EvaluationChoice c, const std::vector<std::string>& items) {
    QComboBox* box = choices_.at(c);
    const QSignalBlocker quiet(box);
    const int index = box->currentIndex();
    box->clear();
    for (const std::string& item : items) box->addItem(toQt(item));
    box->setCurrentIndex(std::min(std::max(index, 0), box->count() - 1));
}

int QtEvaluationWindow::choice(EvaluationChoice c) const { return choices_.at(c)->currentIndex(); }

void QtEvaluationWindow::setChoice(EvaluationChoice c, int index) {
    const QSignalBlocker quiet(choices_.at(c));
    choices_.at(c)->setCurrentIndex(index);
}

void QtEvaluationWindow::setChoiceEnabled(EvaluationChoice c, bool enabled) { choices_.at(c)->setEnabled(enabled); }

void QtEvaluationWindow::setText(EvaluationText t, std::string_view text) { labels_.at(t)->setText(toQt(text)); }

std::string QtEvaluationWindow::text(EvaluationText t) const { return labels_.at(t)->text().toStdString(); }

void QtEvaluationWindow::setEnabled(EvaluationButton b, bool enabled) { buttons_.at(b)->setEnabled(enabled); }
bool QtEvaluationWindow::isEnabled(EvaluationButton b) const { return buttons_.at(b)->isEnabled(); }

void QtEvaluationWindow::setTraffic(const EvaluationTable& table) {
    settingTraffic_ = true;
    fillTable(traffic_, table, true);
    settingTraffic_ = false;
}

std::vector<int> QtEvaluationWindow::selectedTrafficRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : traffic_->selectionModel()->selectedRows()) rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void QtEvaluationWindow::setResults(const EvaluationTable& table) { fillTable(results_, table, false); }

void QtEvaluationWindow::setSummary(const std::vector<ReportField>& lines) { showReportLines(*report_, lines); }

void QtEvaluationWindow::setPcrPavementShown(bool pcr) {
    // The pavement takes the height of the page shown, not of the taller one.
    for (int i = 0; i < pavementPages_->count(); ++i) {
        const QSizePolicy::Policy policy = i == (pcr ? 1 : 0) ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        pavementPages_->widget(i)->setSizePolicy(policy, policy);
    }
    pavementPages_->setCurrentIndex(pcr ? 1 : 0);
    pavementPages_->adjustSize();
}

void QtEvaluationWindow::setLayers(const EvaluationTable& table) {
    settingLayers_ = true;
    fillTable(layers_, table, true);
    settingLayers_ = false;
}

std::vector<int> QtEvaluationWindow::selectedLayerRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : layers_->selectionModel()->selectedRows()) rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void QtEvaluationWindow::setShareChart(const Chart& chart) { shares_->setChart(chart); }
void QtEvaluationWindow::setDamageCurve(const Chart& chart) { curve_->setChart(chart); }

void QtEvaluationWindow::setPcrChart(const Chart& chart, std::string_view pageTitle) {
    pcrChart_->setChart(chart);
    const int page = pages_->indexOf(pcrChart_);
    pages_->setTabText(page, toQt(pageTitle));
    pages_->setTabVisible(page, chart.hasData());
}

std::optional<size_t> QtEvaluationWindow::pickAircraft(const std::vector<std::string>& names) { return pickFrom(this, names); }

std::string QtEvaluationWindow::askOpenFile(std::string_view title, std::string_view filter) {
    return askOpenFileName(this, title, filter);
}

std::string QtEvaluationWindow::clipboardText() const { return QGuiApplication::clipboard()->text().toStdString(); }

}  // namespace dunaro
