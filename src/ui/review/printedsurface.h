#pragma once

#include <QStringList>
#include <QWidget>

// The surface of a window that text is printed on, as on paper: printed lines are kept and
// painted from the top-left corner, one font line each, so they survive every repaint.
class PrintedSurface : public QWidget
{
    Q_OBJECT

public:
    explicit PrintedSurface(QWidget *parent = nullptr);

    // Appends the lines below those printed so far.
    void printLines(const QStringList &lines);
    void clearPrintedText();
    QStringList printedLines() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList m_lines;
};
