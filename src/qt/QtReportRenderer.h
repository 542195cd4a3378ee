#pragma once
// The one renderer of the program's reports (logic/report/ReportDocument.h) on paper: A4 pages
// with a title block on the first (the report's title and subject, program and version, date and
// the fields that say what was computed), a running header and "Page n of m" on every page, type
// of 9 pt and more, tables whose rows continue on further pages under their repeated column
// titles (a table's note kept on the page of its last row), charts as wide as the page (a bar
// chart with more bars than can be named on one width continues in further panels), and
// fixed-pitch text that continues likewise.
#include <QPagedPaintDevice>
#include <string>

#include "logic/report/ReportDocument.h"

class QWidget;

namespace dunaro {

// Paints the document on the device's pages; false when the device cannot be painted on.
bool renderReport(QPagedPaintDevice& device, const ReportDocument& doc);

// Prints the document on a printer the user chooses (pdfPath empty; false also when the user
// cancelled) or writes it as the PDF file pdfPath, safely: a failed write leaves an old file as it
// was. False when it failed.
bool printReport(QWidget* parent, const ReportDocument& doc, const std::string& pdfPath);

}  // namespace dunaro
