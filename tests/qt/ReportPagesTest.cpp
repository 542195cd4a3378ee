// The reports of the analysis windows as the renderer lays them out on A4 pages: every page of
// the Pavement Strength window (a PCN and a PCR check, the table, the fleet) and of the ACR window
// (the ratings, against weight, the details), each as its window logic builds it, with no text
// running into another and every table's note on the page of its last row.
#include <QTest>

#include "logic/acr/AcrWindow.h"
#include "logic/strength/StrengthWindow.h"
#include "qt/QtReportRenderer.h"
#include "support/FakeAcrView.h"
#include "support/FakeStrengthView.h"
#include "support/TestApp.h"
#include "support/TextPages.h"

namespace dunaro {

class ReportPagesTest : public QObject {
    Q_OBJECT

private:
    // The report laid out: no overlapping texts, each note with its table's last row.
    static void expectReadable(const ReportDocument& report) {
        testing::TextPages pages;
        QVERIFY(renderReport(pages, report));
        for (size_t i = 0; i < pages.pages.size(); ++i)
            QVERIFY2(pages.overlap(i).isEmpty(),
                     qPrintable(QString::fromStdString(report.titleBlock.subject) + QString(", page %1: ").arg(i + 1) + pages.overlap(i)));
        for (const ReportBlock& b : report.blocks) {
            const auto* t = std::get_if<ReportTable>(&b);
            if (t == nullptr || t->note.empty() || t->rows.empty()) continue;
            const int note = pages.pageOf(QString::fromStdString(t->note.substr(0, 30)));
            QVERIFY2(note >= 0 && note == pages.pageOf(QString::fromStdString(t->rows.back().back())),
                     qPrintable(QString::fromStdString(report.titleBlock.subject + ": " + t->title)));
        }
    }

private slots:
    void strengthPages() {
        testing::TestApp app;
        app.useBuiltinLibrary();
        app.select("B737-700");
        testing::FakeStrengthView view;
        StrengthWindow window(app.state, view);
        window.open();
        view.savePath = "report.pdf";
        for (const char* code : {"PCN 80/F/B/W/T", "PCR 600/R/C/X/T"}) {
            view.fields[StrengthField::txtCode] = code;
            window.checkClick();
            for (const StrengthPage page : {StrengthPage::Check, StrengthPage::Curve}) {
                view.shownPage = page;
                window.pageChanged();
                window.savePdfClick();
            }
        }
        window.fleetClick();
        view.shownPage = StrengthPage::Fleet;
        window.pageChanged();
        window.savePdfClick();
        QCOMPARE(view.printed.size(), size_t{5});
        for (const auto& [report, path] : view.printed) expectReadable(report);
    }

    void acrPages() {
        testing::TestApp app;
        app.useBuiltinLibrary();
        app.select("B777-300 ER");
        testing::FakeAcrView view;
        AcrWindow window(app.state, view);
        window.open();
        window.computeClick();
        view.savePath = "report.pdf";
        for (const AcrPage page : {AcrPage::Ratings, AcrPage::Weight, AcrPage::Details}) {
            view.shownPage = page;
            window.pageChanged();
            window.savePdfClick();
        }
        QCOMPARE(view.printed.size(), size_t{3});
        for (const auto& [report, path] : view.printed) expectReadable(report);
    }
};

}  // namespace dunaro

QTEST_MAIN(dunaro::ReportPagesTest)
#include "ReportPagesTest.moc"
