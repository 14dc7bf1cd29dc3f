// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The guide, from its Markdown to an A4 PDF (a contents page, chapters on
// pages of their own, page numbers) and to HTML, with Qt's own Markdown
// reader. Images are read from the folder the outputs are written to.
#pragma once

#include <QString>
#include <QStringList>

namespace guide {

struct RenderRequest {
    QString markdownFile;   // the path of the guide's Markdown
    QString contentsTitle;  // "Содержание"
    QString language;       // "ru", for the HTML
    QString folder;         // images are relative to it; outputs go there
    QString pdfName;        // "guide.pdf"
    QString htmlName;       // "guide.html"
};

// The text with the rows of the pictures' table filled in from the sheets:
// the lines between "<!-- pictures -->" and "<!-- /pictures -->" keep the
// table's header and lose the rest; the marker lines go unless `keepMarkers`.
QString withPictureRows(const QString& markdown, const QString& icons, bool keepMarkers = false);

// Writes both outputs; false with every reason, such as an image that is not
// there, in `errors`.
bool renderGuide(const RenderRequest& request, QStringList* errors);

}  // namespace guide
