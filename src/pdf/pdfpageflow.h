#pragma once

#include "core/documents/documentlines.h"

#include <QFont>

#include <memory>

class QPainter;
class QPdfWriter;
class QTextLayout;

// Prints a document's blocks down the pages of a PDF: every line wrapped to the page width,
// its further rows under the text after its label; a block that does not fit on the rest of a
// page moves to the next one whole when it fits there, a longer one breaks where the page ends;
// a block that starts a page does so. A page never begins with an empty line.
class PdfPageFlow
{
public:
    // `painter` is active on `writer` and stays so while this prints.
    PdfPageFlow(QPdfWriter &writer, QPainter &painter, const QFont &font);

    void print(const DocumentLines::Block &block);

private:
    // A printed row: one row of a laid-out line, or an empty line.
    struct Row
    {
        const QTextLayout *layout = nullptr;
        int line = 0;
        bool blank() const { return layout == nullptr; }
    };

    // One source line laid out in rows; nothing for an empty line.
    std::unique_ptr<QTextLayout> layOut(const QString &source) const;
    void print(const Row &row);
    void newPage();
    bool fits(qreal height) const;

    QPdfWriter &m_writer;
    QPainter &m_painter;
    const QFont m_font;
    const qreal m_rowHeight;
    // The top of the next row on this page; 0 while nothing is printed on it.
    qreal m_y = 0;
};
