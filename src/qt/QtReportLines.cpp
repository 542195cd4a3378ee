/*
 * Shows label-value pairs in a text browser as one HTML table, with labels and values escaped, so
 * a value such as "a < b" appears as written.
 */
#include "qt/QtReportLines.h"

#include "qt/QtText.h"

namespace dunaro {

void setUpReportLines(QTextBrowser& box) {
    box.setOpenLinks(false);
    box.setTabChangesFocus(true);
    box.setFocusPolicy(Qt::StrongFocus);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.setLineWrapMode(QTextEdit::WidgetWidth);
    // Room for at least six lines of the box's font.
    box.setMinimumHeight(box.fontMetrics().lineSpacing() * 6);
}

void showReportLines(QTextBrowser& box, const std::vector<ReportField>& lines) {
    QString html = "<table cellspacing='0' cellpadding='1'>";
    for (const ReportField& l : lines)
        html += "<tr><td style='padding-right:12px' valign='top'><b>" + toQt(l.label).toHtmlEscaped() + (l.label.empty() ? "" : ":") +
                "</b></td><td valign='top'>" + toQt(l.value).toHtmlEscaped() + "</td></tr>";
    // No lines clear the box.
    box.setHtml(lines.empty() ? QString() : html + "</table>");
}

}  // namespace dunaro
