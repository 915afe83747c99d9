#pragma once

#include <QList>
#include <QString>

// A generated document line by line: the text its file holds, and the blocks of lines a printed
// page keeps together (a term with its facts, a question with its choices). Each line keeps the
// end it has in the file.
class DocumentLines
{
public:
    enum class LineEnd {
        CrLf,
        // An extra CR before the CR LF, as word processors of the time expected.
        CrCrLf,
    };

    struct Line
    {
        QString text;
        LineEnd end = LineEnd::CrLf;
    };

    struct Block
    {
        QList<Line> lines;
        // Printed from the top of a new page.
        bool startsPage = false;
    };

    // The lines appended from here on form a new block.
    void startBlock(bool startsPage = false);
    void append(const QString &text, LineEnd end = LineEnd::CrLf);
    // The blocks of `other` after these, each still a block of its own.
    void append(const DocumentLines &other);

    const QList<Block> &blocks() const { return m_blocks; }
    // The file's text: every line followed by its end.
    QString text() const;

private:
    QList<Block> m_blocks;
};
