#include "qt/QtAcrWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "qt/QtText.h"

namespace dunaro {

QtAcrWindow::QtAcrWindow(QWidget* parent) : QtAcrWindowBase(parent), table_(new QTableWidget(this)) {
    setObjectName("frmAcr");
    setWindowTitle("ACR");
    resize(820, 280);

    for (const auto& [t, name] : {std::pair{AcrText::lblAircraft, "lblAircraft"}, std::pair{AcrText::lblProgress, "lblProgress"},
                                  std::pair{AcrText::lblMessage, "lblMessage"}}) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        label->setWordWrap(true);
        texts_[t] = label;
    }
    texts_.at(AcrText::lblMessage)->setTextInteractionFlags(Qt::TextSelectableByMouse);

    table_->setObjectName("grdAcr");
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    table_->setWordWrap(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button(AcrButton::cmdCompute, "cmdCompute", "&Compute"));
    buttons->addWidget(button(AcrButton::cmdDetails, "cmdDetails", "&Details"));
    buttons->addStretch(1);
    buttons->addWidget(closeButton());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(texts_.at(AcrText::lblAircraft));
    layout->addWidget(table_);
    layout->addWidget(texts_.at(AcrText::lblProgress));
    layout->addWidget(texts_.at(AcrText::lblMessage));
    layout->addStretch(1);
    layout->addLayout(buttons);
}

// ---- AcrView

void QtAcrWindow::setText(AcrText t, std::string_view text) { texts_.at(t)->setText(toQt(text)); }
std::string QtAcrWindow::text(AcrText t) const { return texts_.at(t)->text().toStdString(); }

void QtAcrWindow::setCaption(AcrButton b, std::string_view text) { buttons_.at(b)->setText(toQt(text)); }
std::string QtAcrWindow::caption(AcrButton b) const { return buttons_.at(b)->text().toStdString(); }

void QtAcrWindow::setEnabled(AcrButton b, bool enabled) { buttons_.at(b)->setEnabled(enabled); }
bool QtAcrWindow::isEnabled(AcrButton b) const { return buttons_.at(b)->isEnabled(); }

void QtAcrWindow::setTable(const std::vector<std::string>& titles, const std::vector<std::vector<std::string>>& cells) {
    table_->setColumnCount(static_cast<int>(titles.size()));
    table_->setRowCount(static_cast<int>(cells.size()));
    QStringList headers;
    for (const std::string& title : titles) headers << QString::fromStdString(title);
    table_->setHorizontalHeaderLabels(headers);
    for (size_t r = 0; r < cells.size(); ++r)
        for (size_t c = 0; c < cells[r].size(); ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(cells[r][c]));
            // The category letter on the left, the numbers on the right.
            item->setTextAlignment(c == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    // Every row in sight: the table is as high as its header and rows.
    table_->setFixedHeight(table_->horizontalHeader()->sizeHint().height() + table_->verticalHeader()->length() +
                           2 * table_->frameWidth());
}

}  // namespace dunaro
