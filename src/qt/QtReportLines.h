#pragma once
// A box of label-value lines on screen (the Pavement Strength window's check, the Pavement
// Evaluation window's summary): the labels in bold in a column of their own, the values wrapping
// with the box's width, so that no line is cut at its right edge; the text selectable, and the
// box reached by Tab and left again by it.
#include <QTextBrowser>
#include <vector>

#include "logic/report/ReportDocument.h"

namespace dunaro {

void setUpReportLines(QTextBrowser& box);
// The lines in the box; an empty label continues the line before.
void showReportLines(QTextBrowser& box, const std::vector<ReportField>& lines);

}  // namespace dunaro
