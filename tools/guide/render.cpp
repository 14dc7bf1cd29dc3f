// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/guide/render.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <cmath>
#include <utility>
#include <vector>

#include "tools/guide/picture_table.h"

namespace guide {
namespace {

constexpr int kDpi = 300;          // the PDF writer's device units per inch
constexpr double kScreenDpi = 96;  // what an image's pixel counts at
constexpr double kMarginMm = 20;
constexpr double kFooterMm = 10;  // below the text, for the page number
constexpr double kBodyPoints = 11;
const char* const kFace = "Liberation Sans";

// An inch is 25.4 mm, so the 10 mm footer comes to 10 / 25.4 * 300, about 118 units.
double deviceOfMm(double mm) { return mm / 25.4 * kDpi; }

struct Heading {
    QString text;
    int page;  // 1 is the first page of the PDF
};

// Shared by the documents and the page numbers painted under them, so both are set in the same
// face and size.
QFont bodyFont() {
    QFont f(QString::fromLatin1(kFace));
    f.setPointSizeF(kBodyPoints);
    return f;
}

// Every image of the document read from the folder and added as its
// resource, and at most `maxWidth` wide in screen pixels where that is set.
void loadImages(QTextDocument& doc, const QDir& folder, double maxWidth, QStringList* errors) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.charFormat().isImageFormat()) continue;
            QTextImageFormat image = f.charFormat().toImageFormat();
            const QString name = image.name();
            const QImage pixels(folder.filePath(name));
            // A missing image is noted and the loop goes on, so one run names all that are
            // missing.
            if (pixels.isNull()) {
                *errors << QStringLiteral("no image %1 in %2").arg(name, folder.path());
                continue;
            }
            // Stored under the very name the Markdown uses, since the layout asks for the image by
            // that name.
            doc.addResource(QTextDocument::ImageResource, QUrl(name), pixels);
            // Images are only ever shrunk. With a limit of 600, a 1200 × 800 picture becomes 600 ×
            // 400, and one 500 wide keeps its size.
            if (maxWidth <= 0 || pixels.width() <= maxWidth) continue;
            image.setWidth(maxWidth);
            image.setHeight(maxWidth * pixels.height() / pixels.width());
            // The format above is a copy; the new size reaches the document only through a cursor
            // that selects the fragment.
            QTextCursor c(&doc);
            c.setPosition(f.position());
            c.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
            c.setCharFormat(image);
        }
}

// Tables ruled thinly across the page's width, for paper. Lengths of the
// formats are in the writer's device units.
void ruleTables(QTextFrame* frame) {
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            QTextTableFormat f = table->format();
            f.setBorder(deviceOfMm(0.2));
            f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            // Collapsed borders and no spacing let neighbouring cells share one thin rule instead
            // of drawing two side by side.
            f.setBorderCollapse(true);
            f.setCellPadding(deviceOfMm(0.4));
            f.setCellSpacing(0);
            f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            table->setFormat(f);
        }
        // Goes on into each child, table or not, so tables nested inside other frames are ruled
        // too.
        ruleTables(child);
    }
}

// The first level 1 heading, or an empty string if there is none. Must be read before
// removeTitle() takes that heading out.
QString title(const QTextDocument& doc) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() == 1) return b.text();
    return {};
}

// Each chapter on a page of its own, but the first, which follows the
// introduction.
void chaptersOnNewPages(QTextDocument& doc) {
    QTextCursor c(&doc);
    bool first = true;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().headingLevel() != 2) continue;
        // exchange() hands back the old value, so just the first level 2 heading is passed over.
        if (std::exchange(first, false)) continue;
        // setBlockFormat() replaces the whole format, so the heading's own is copied and amended.
        // A fresh one would lose the heading level, which chapters() needs later to find the
        // block.
        QTextBlockFormat f = b.blockFormat();
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        c.setPosition(b.position());
        c.setBlockFormat(f);
    }
}

// For the PDF, where the contents page already shows the title; the body then starts with the
// introduction.
void removeTitle(QTextDocument& doc) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() == 1) {
            QTextCursor c(b);
            c.select(QTextCursor::BlockUnderCursor);
            // The selection normally takes in the break before the block. The first block has
            // none, so the break after it is selected instead; otherwise an empty paragraph would
            // stay at the top.
            if (b == doc.begin()) c.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
            c.removeSelectedText();
            return;
        }
}

// Takes page numbers from the laid-out positions, so the body must have its final images, tables
// and page breaks by now. Pages are equal strips of `pageHeight`, and `firstPage` is the number of
// the body's first one.
std::vector<Heading> chapters(const QTextDocument& doc, double pageHeight, int firstPage) {
    std::vector<Heading> out;
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() == 2) {
            const double top = layout->blockBoundingRect(b).top();
            // The small addend absorbs rounding. With pages 3000 high, a heading at 5999.999
            // belongs to the third strip; plain floor() would give the second. With firstPage 2 it
            // is listed on page 4.
            out.push_back({b.text(), firstPage + static_cast<int>(std::floor(top / pageHeight + 1e-6))});
        }
    return out;
}

// The title and the chapters with their page numbers, right-aligned.
void writeContents(QTextDocument& contents, const QString& heading, const QString& docTitle,
                   const std::vector<Heading>& list) {
    // writePdf() fills the same document twice, so the earlier text has to go first.
    contents.clear();
    QTextCursor c(&contents);
    QTextCharFormat big;
    big.setFontPointSize(kBodyPoints * 2);
    big.setFontWeight(QFont::Bold);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setBottomMargin(deviceOfMm(12));
    c.setBlockFormat(centred);
    c.insertText(docTitle, big);

    QTextCharFormat sub;
    sub.setFontPointSize(kBodyPoints * 1.4);
    sub.setFontWeight(QFont::Bold);
    QTextBlockFormat left;
    left.setBottomMargin(deviceOfMm(4));
    c.insertBlock(left);
    c.insertText(heading, sub);

    QTextTableFormat tf;
    tf.setBorder(0);
    tf.setCellPadding(deviceOfMm(0.8));
    tf.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    tf.setColumnWidthConstraints(
        {QTextLength(QTextLength::PercentageLength, 88), QTextLength(QTextLength::PercentageLength, 12)});
    // With no chapters there are no rows, and the loop below never touches `table`.
    QTextTable* table = c.insertTable(static_cast<int>(list.size()), 2, tf);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        table->cellAt(i, 0).firstCursorPosition().insertText(list[i].text);
        QTextCursor n = table->cellAt(i, 1).firstCursorPosition();
        n.setBlockFormat(right);
        n.insertText(QString::number(list[i].page));
    }
}

// Setting the writer as paint device makes the layout measure in its 300 units per inch, the same
// units as `page`. The margin is zero because the writer's page layout already has margins. The
// caller's `parent` owns the result.
QTextDocument* paperDocument(QPdfWriter& writer, QSizeF page, QObject* parent) {
    auto* doc = new QTextDocument(parent);
    doc->documentLayout()->setPaintDevice(&writer);
    doc->setDefaultFont(bodyFont());
    doc->setDocumentMargin(0);
    doc->setPageSize(page);
    return doc;
}

// `pageNumber` and `first` belong to the caller and carry over from one document to the next, so
// numbering runs on through contents and body.
void paintPages(QPainter& p, QPdfWriter& writer, QTextDocument& doc, double pageHeight, int& pageNumber, bool& first) {
    const int pages = doc.pageCount();
    for (int i = 0; i < pages; ++i) {
        // The writer opens with a page ready, so a new one is asked for only before the second and
        // later pages; otherwise the PDF would begin with a blank sheet.
        if (!first) writer.newPage();
        first = false;
        // An image moved to the next page may start a fraction of a device
        // unit above its top; the clip leaves that sliver to the next page.
        const QRectF clip(0, i * pageHeight, writer.width(), pageHeight - 2);
        p.save();
        // Moves strip i of the document up to the top of the sheet. The clip is set after the
        // move, so it is in document coordinates, like the one handed to the layout.
        p.translate(0, -clip.top());
        p.setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = clip;
        ctx.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&p, ctx);
        // The shift and clip must be undone before the number is drawn, since the footer lies
        // below `pageHeight`, outside the clip.
        p.restore();
        p.setFont(bodyFont());
        p.setPen(Qt::black);
        p.drawText(QRectF(0, pageHeight, writer.width(), writer.height() - pageHeight),
                   Qt::AlignHCenter | Qt::AlignBottom, QString::number(pageNumber++));
    }
}

bool writeHtml(const RenderRequest& r, const QString& markdown, QStringList* errors) {
    QTextDocument doc;
    doc.setMarkdown(markdown);
    const QDir folder(r.folder);
    // The limit of 0 leaves images at full size; the style sheet added below fits them to the
    // browser's width.
    loadImages(doc, folder, 0, errors);
    doc.setMetaInformation(QTextDocument::DocumentTitle, title(doc));
    QString html = doc.toHtml();
    // Both replacements look for the exact tags toHtml() writes. Where a tag is not found, the
    // text stays as it was and nothing is reported.
    html.replace(QStringLiteral("<html>"), QStringLiteral("<html lang=\"%1\">").arg(r.language));
    html.replace(QStringLiteral("</head>"),
                 QStringLiteral("<style>body { max-width: 60em; margin: auto; padding: 1em; }"
                                " img { max-width: 100%; height: auto; }"
                                " td, th { padding: 0.2em 0.5em; }</style></head>"));
    QFile out(folder.filePath(r.htmlName));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(html.toUtf8()) < 0) {
        *errors << QStringLiteral("cannot write %1").arg(out.fileName());
        return false;
    }
    // True even when images were missing: those are only in `errors`, which is what renderGuide()
    // judges by.
    return true;
}

bool writePdf(const RenderRequest& r, const QString& markdown, QStringList* errors) {
    const QDir folder(r.folder);
    QPdfWriter writer(folder.filePath(r.pdfName));
    writer.setResolution(kDpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
    writer.setCreator(QStringLiteral("make-guide"));
    // A4 leaves 257 mm between the margins; the text gets 247 of them and the page number the
    // rest.
    const double pageHeight = writer.height() - deviceOfMm(kFooterMm);
    const QSizeF page(writer.width(), pageHeight);

    // Declared after the writer, so the documents it owns are destroyed before the device their
    // layouts refer to.
    QObject owner;
    QTextDocument* body = paperDocument(writer, page, &owner);
    body->setMarkdown(markdown);
    // Read before removeTitle(), as the contents page and the PDF's properties both need it.
    const QString docTitle = title(*body);
    writer.setTitle(docTitle);
    removeTitle(*body);
    // Screen pixels that fill most of the text's width: a window at about
    // 150 dots an inch, its captions still legible on paper.
    loadImages(*body, folder, 0.85 * writer.width() * kScreenDpi / kDpi, errors);
    // Rules and page breaks, like the image sizes before them, move the text, so they come before
    // chapters() reads any position.
    ruleTables(body->rootFrame());
    chaptersOnNewPages(*body);

    // The contents' own length decides where the chapters start; its
    // numbers do not change that length.
    QTextDocument* contents = paperDocument(writer, page, &owner);
    writeContents(*contents, r.contentsTitle, docTitle, chapters(*body, pageHeight, 1));
    // If the contents fill one page, the body starts on page 2, and a chapter listed on page 1 by
    // the first pass is listed on page 2 by the second.
    const int firstBodyPage = contents->pageCount() + 1;
    writeContents(*contents, r.contentsTitle, docTitle, chapters(*body, pageHeight, firstBodyPage));

    QPainter p;
    if (!p.begin(&writer)) {
        *errors << QStringLiteral("cannot write %1").arg(folder.filePath(r.pdfName));
        return false;
    }
    int number = 1;
    bool first = true;
    // Contents first, then body, with one counter: the printed numbers then agree with those
    // worked out from `firstBodyPage`.
    paintPages(p, writer, *contents, pageHeight, number, first);
    paintPages(p, writer, *body, pageHeight, number, first);
    // The PDF is complete only once painting ends, so end() is called here, where its failure can
    // still be reported.
    if (!p.end()) {
        *errors << QStringLiteral("cannot finish %1").arg(folder.filePath(r.pdfName));
        return false;
    }
    return true;
}

}  // namespace

// With the markers kept, running this on its own output gives the same text again, because old
// rows are dropped before new ones go in. That lets the `rows` command leave an up-to-date file
// unwritten.
QString withPictureRows(const QString& markdown, const QString& icons, bool keepMarkers) {
    QStringList out;
    bool inTable = false, header = false;
    for (const QString& line : markdown.split(QLatin1Char('\n'))) {
        const QString t = line.trimmed();
        if (t == QLatin1String("<!-- pictures -->")) {
            inTable = header = true;
            if (keepMarkers) out << line;
            continue;
        }
        if (t == QLatin1String("<!-- /pictures -->")) {
            inTable = false;
            // The rows go in at the closing marker, after the header lines already copied.
            out << pictureRows(icons);
            if (keepMarkers) out << line;
            continue;
        }
        // Inside the table, lines are copied up to and including the header's rule; those after it
        // match neither branch and so vanish.
        if (!inTable) {
            out << line;
        } else if (header) {
            out << line;
            // The header ends with its rule, "|---|---|".
            if (t.startsWith(QLatin1String("|-")) || t.startsWith(QLatin1String("| -"))) header = false;
        }
    }
    // split() keeps empty parts, so blank lines and a final newline survive the round trip.
    return out.join(QLatin1Char('\n'));
}

bool renderGuide(const RenderRequest& request, QStringList* errors) {
    QFile in(request.markdownFile);
    if (!in.open(QIODevice::ReadOnly)) {
        *errors << QStringLiteral("cannot read %1").arg(request.markdownFile);
        return false;
    }
    // The table of pictures first, from the sheets, while its markers are
    // there; then the sources' own comments (the licence header) go, since
    // Qt's Markdown reader would show an HTML comment as text.
    QString markdown = withPictureRows(QString::fromUtf8(in.readAll()), QStringLiteral("img"));
    // The lazy match ends each comment at its own "-->"; a greedy one would swallow all the text
    // between the first comment and the last. The dot must also match newlines, as the licence
    // header spans several lines.
    markdown.remove(
        QRegularExpression(QStringLiteral("<!--.*?-->\\n?"), QRegularExpression::DotMatchesEverythingOption));
    // Success is judged by whether the list grew, so entries the caller already had in it do not
    // count as failures.
    const int before = errors->size();
    // Both outputs are attempted whatever happens to the first, so one run reports the faults of
    // both.
    writeHtml(request, markdown, errors);
    writePdf(request, markdown, errors);
    // Each output loads the images for itself, so a missing one is reported twice.
    errors->removeDuplicates();
    return errors->size() == before;
}

}  // namespace guide
