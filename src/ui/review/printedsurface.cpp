/*
 * Keeps the printed lines in a list and draws them again from that list at each paint, so a change
 * only alters the list and asks for a repaint.
 */
#include "ui/review/printedsurface.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

PrintedSurface::PrintedSurface(QWidget *parent)
    : QWidget(parent)
{
}

void PrintedSurface::printLines(const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    m_lines += lines;
    update();
}

void PrintedSurface::clearPrintedText()
{
    if (m_lines.isEmpty())
        return;
    m_lines.clear();
    update();
}

void PrintedSurface::paintEvent(QPaintEvent *event)
{
    if (m_lines.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    const int lineHeight = metrics.lineSpacing();
    const QRect dirty = event->rect();
    for (int i = 0; i < m_lines.size(); ++i) {
        const int top = i * lineHeight;
        if (top > dirty.bottom())
            break;
        if (top + lineHeight < dirty.top() || m_lines.at(i).isEmpty())
            continue;
        // drawText takes the baseline, hence the ascent added to the line's top.
        painter.drawText(0, top + metrics.ascent(), m_lines.at(i));
    }
}
