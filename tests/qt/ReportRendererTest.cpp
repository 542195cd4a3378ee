// The one renderer of the reports: a document of a few blocks, a table of many rows and a bar
// chart of many bars, laid out on A4 pages of a PDF; a PDF that cannot be written leaves the old
// file as it was.
//
// With DUNARO_SCREENSHOT_DIR set, the test also saves the PDF (report-layout.pdf) into that folder.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "qt/QtReportRenderer.h"
#include "support/TextPages.h"

namespace dunaro {


class ReportRendererTest : public QObject {
    Q_OBJECT

private:
    // Pages of a PDF Qt wrote.
    static int pages(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return -1;
        const QByteArray bytes = f.readAll();
        return static_cast<int>(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "));
    }
    static ReportDocument document(int rows, int bars) {
        ReportDocument doc;
        doc.titleBlock = {"Layout", "a test of the report layout", programTitle(), "2024-05-01 14:03",
                          {{"Aircraft", "B737-800"}, {"Units", "lbs"}}};
        doc.add(ReportHeading{"A heading"});
        doc.add(ReportParagraph{"A paragraph long enough to wrap on the page, so that the renderer has to break it "
                                "into lines at the width of the page and give it the height of those lines."});
        doc.add(ReportVerdict{"Overload on PCN 80/F/B/W/T", Tone::Warning});
        ReportTable t;
        t.title = "Many rows";
        t.columns = {"Aircraft", "Ratio", "Verdict"};
        t.toneColumn = 2;
        for (int i = 0; i < rows; ++i) {
            t.rows.push_back({"Aircraft " + std::to_string(i), "0." + std::to_string(100 + i), i % 2 ? "permitted" : "overload"});
            t.tones.push_back(i % 2 ? Tone::Good : Tone::Warning);
        }
        doc.add(t);
        Chart c;
        c.title = "Bars";
        c.y = niceAxis("Ratio", 0, 1.2, 6, true);
        for (int i = 0; i < bars; ++i) c.bars.push_back({"Aircraft " + std::to_string(i), 0.5 + 0.005 * i, Tone::Good});
        doc.add(ReportChart{c});
        doc.add(ReportPreformatted{{std::string(200, 'x'), "short"}});
        return doc;
    }

private slots:
    void aLongTableAndManyBarsContinueOnFurtherPages() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString one = dir.filePath("one.pdf"), many = dir.filePath("many.pdf");
        QVERIFY(printReport(nullptr, document(5, 10), one.toStdString()));
        QVERIFY(printReport(nullptr, document(200, 135), many.toStdString()));
        QCOMPARE(pages(one), 1);
        // 200 rows of 9 pt take about four pages, 135 named bars three panels.
        QVERIFY2(pages(many) >= 5, qPrintable(QString::number(pages(many))));
        const QByteArray dump = qgetenv("DUNARO_SCREENSHOT_DIR");
        if (!dump.isEmpty()) QFile::copy(many, QDir(QString::fromLocal8Bit(dump)).filePath("report-layout.pdf"));
    }

    // A table's note is never left alone at the top of a page: whatever the number of rows, the
    // note is on the page of the table's last row, and every row is drawn once.
    void aTablesNoteStaysWithItsLastRow() {
        int carried = 0;  // tables whose last row went on to the next page with the note
        for (int rows = 30; rows <= 130; ++rows) {
            ReportDocument doc = document(0, 0);
            doc.blocks.resize(3);  // the heading, the paragraph and the verdict
            ReportTable t;
            t.title = "Weights";
            t.columns = {"Aircraft", "Max. weight"};
            for (int i = 0; i < rows; ++i) t.rows.push_back({"Row " + std::to_string(i) + " aircraft", std::to_string(1000 + i)});
            t.note = "The note of the weights table, under its last row.";
            doc.add(t);
            testing::TextPages pages;
            QVERIFY(renderReport(pages, doc));
            const int note = pages.pageOf("The note of the weights table");
            const int last = pages.pageOf("Row " + QString::number(rows - 1) + " aircraft");
            QVERIFY2(note >= 0 && note == last, qPrintable(QString("%1 rows: the note on page %2, the last row on page %3")
                                                               .arg(rows).arg(note + 1).arg(last + 1)));
            for (int i = 0; i < rows; ++i) {
                int drawn = 0;
                for (const std::vector<QString>& page : pages.pages)
                    for (const QString& text : page) drawn += text == QString("Row %1 aircraft").arg(i) ? 1 : 0;
                QCOMPARE(drawn, 1);
            }
            if (pages.pageOf("Row " + QString::number(rows - 2) + " aircraft") < last) ++carried;
        }
        QVERIFY(carried > 0);  // the rows tried include the case the note would have been alone
    }

    // Bars named by the library's longest names, which differ only at their ends ("... Body" and
    // "... Wing"), are named in full under the axis.
    void everyBarIsNamedInFull() {
        const QStringList names = {"A380-800 WV001 Body", "A380-800 WV001 Wing", "B747-200B Combi Mixed",
                                   "F28 Friendship Mk1000LPT", "F28 Friendship Mk1000HTP", "12 F28 Friendship Mk1000LPT"};
        for (const int bars : {6, 40, 135}) {
            ReportDocument doc = document(0, 0);
            doc.blocks.clear();
            Chart c;
            c.title = "Bars";
            c.y = niceAxis("Ratio", 0, 1.2, 6, true);
            for (int i = 0; i < bars; ++i)
                c.bars.push_back({names[i % names.size()].toStdString(), 0.5, Tone::Good});
            doc.add(ReportChart{c});
            testing::TextPages pages;
            QVERIFY(renderReport(pages, doc));
            int named = 0;
            for (const std::vector<QString>& page : pages.pages)
                for (const QString& text : page) named += names.contains(text) ? 1 : 0;
            QCOMPARE(named, bars);
        }
    }

    // The title block's labels and values in two columns: a long label wraps in its column
    // instead of running into its value.
    void theTitleBlocksLabelsNeverRunIntoTheirValues() {
        ReportDocument doc;
        doc.titleBlock = {"Pavement Strength", "The ACN of B737-700 against gross weight", programTitle(), "2024-05-01 14:03",
                          {{"Aircraft", "B737-700, the library record"},
                           {"Main window's gross weight", "155,000 lbs"},
                           {"Weights", "11 weights, 77,500 lbs to 155,000 lbs"},
                           {"Rating", "ACN, alphas before 2006"},
                           {"Units", "lbs, psi (English)"}}};
        testing::TextPages pages;
        QVERIFY(renderReport(pages, doc));
        QVERIFY(pages.pageOf("155,000 lbs") == 0);
        QVERIFY2(pages.overlap(0).isEmpty(), qPrintable(pages.overlap(0)));
        testing::TextPages all;
        QVERIFY(renderReport(all, document(200, 135)));
        for (size_t i = 0; i < all.pages.size(); ++i) QVERIFY2(all.overlap(i).isEmpty(), qPrintable(QString::number(i) + ": " + all.overlap(i)));
    }

    void aPdfThatCannotBeWrittenLeavesTheOldFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("old.pdf");
        QVERIFY(printReport(nullptr, document(5, 5), path.toStdString()));
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        const QByteArray before = old.readAll();
        old.close();
        QVERIFY(!printReport(nullptr, document(5, 5), dir.filePath("no such folder/new.pdf").toStdString()));
        QVERIFY(QFile(path).setPermissions(QFileDevice::ReadOwner));
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const bool written = printReport(nullptr, document(50, 5), path.toStdString());
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile again(path);
        QVERIFY(again.open(QIODevice::ReadOnly));
        if (!written) QCOMPARE(again.readAll(), before);
    }
};

}  // namespace dunaro

QTEST_MAIN(dunaro::ReportRendererTest)
#include "ReportRendererTest.moc"
