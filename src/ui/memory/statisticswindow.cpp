/*
 * Shows the statistics of a chosen period as charts and a table of the hardest terms. The figures
 * come from a source function set from outside: setting it or choosing another period runs
 * refresh(), which computes them once and gives the same figures to every chart, the table and the
 * PDF request. Without a source nothing is recomputed and the last figures stay. Choosing a hard
 * term closes the window and reports its number.
 */
#include "ui/memory/statisticswindow.h"

#include "ui/memory/statisticschartview.h"

#include "core/memory/statisticstext.h"
#include "ui/platform/contexthelp.h"
#include "ui/platform/formcontrols.h"
#include "ui/platform/windowplacement.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

StatisticsWindow::StatisticsWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"frm_Statistics"_s);
    setWindowTitle(u"Statistics..."_s);
    ContextHelp::setContextNumber(this, HelpContext);

    auto *periodLabel = FormControls::label(this, "lblPeriod", u"&Period:"_s);
    m_periodBox = new QComboBox(this);
    m_periodBox->setObjectName(u"cboPeriod"_s);
    // refresh() uses the position in this list as the index into PeriodDays, so both must keep the
    // same order.
    m_periodBox->addItems({u"Last 30 Days"_s, u"Last 90 Days"_s, u"Last Year"_s, u"All"_s});
    periodLabel->setBuddy(m_periodBox);
    // Connected after the items are added, since adding the first one already changes the current
    // index.
    connect(m_periodBox, &QComboBox::currentIndexChanged, this, &StatisticsWindow::refresh);

    // Two charts a row; accuracy by class shares the last row with the hardest terms, so every
    // chart shows at once on a screen of 1280 x 800.
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    for (StatisticsChart chart : AllStatisticsCharts) {
        auto *view = new StatisticsChartView(chart, page);
        view->setObjectName(u"chart%1"_s.arg(int(chart)));
        // The number of charts so far gives the cell: the third has position 2, so row 1, left
        // column.
        const int position = int(m_charts.size());
        grid->addWidget(view, position / 2, position % 2, Qt::AlignTop);
        m_charts.append(view);
    }
    m_hardestLabel = FormControls::label(page, "lblHardest", StatisticsText::hardestTitle());
    QFont bold = m_hardestLabel->font();
    bold.setBold(true);
    m_hardestLabel->setFont(bold);
    m_hardestTable = new QTableWidget(page);
    m_hardestTable->setObjectName(u"tblHardest"_s);
    m_hardestTable->setAccessibleName(StatisticsText::hardestTitle());
    m_hardestTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_hardestTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_hardestTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_hardestTable->setWordWrap(false);
    m_hardestTable->verticalHeader()->hide();
    // Rows are 1.6 times the line height: 25 pixels for a line of 16.
    m_hardestTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 8 / 5);
    m_hardestTable->setMinimumHeight(fontMetrics().height() * 8);
    m_hardestTable->setToolTip(u"Double-click a term to show it in the review"_s);
    connect(m_hardestTable, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { openTerm(row); });
    auto *hardest = new QVBoxLayout;
    hardest->setContentsMargins(fontMetrics().height() / 2, fontMetrics().height() / 4, 0, 0);
    hardest->addWidget(m_hardestLabel);
    hardest->addWidget(m_hardestTable, 1);
    // With an odd number of charts the last one stands alone on the left, and this is its row: of
    // 5 charts it has position 4, and 5 / 2 = 2 is its row too. The table takes the free cell
    // beside it.
    const int lastRow = int(m_charts.size() / 2);
    grid->addLayout(hardest, lastRow, 1);
    // Only this row stretches, so spare height goes to the table and not between the charts.
    grid->setRowStretch(lastRow, 1);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(u"scrStatistics"_s);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    scroll->setFrameShape(QFrame::NoFrame);

    m_pdfButton = new QPushButton(u"&Save as PDF..."_s, this);
    m_pdfButton->setObjectName(u"cmdSavePdf"_s);
    // Sends the figures now on the screen, so the PDF shows the same period.
    connect(m_pdfButton, &QPushButton::clicked, this, [this] { emit pdfWanted(m_figures); });
    m_closeButton = new QPushButton(u"&Close"_s, this);
    m_closeButton->setObjectName(u"cmdClose"_s);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *top = new QHBoxLayout;
    top->addWidget(periodLabel);
    top->addWidget(m_periodBox);
    top->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pdfButton);
    buttons->addWidget(m_closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);

    m_scroll = scroll;
}

// Fitted at each showing, because the page's height depends on the figures and the screen may be
// another one.
void StatisticsWindow::showEvent(QShowEvent *event)
{
    fitToScreen();
    QDialog::showEvent(event);
}

void StatisticsWindow::fitToScreen()
{
    // All of the page when the screen has room for it, else as much as the screen holds, the
    // rest a scroll away.
    const QRect available = screen()->availableGeometry();
    const int line = fontMetrics().height();
    // The layout must be settled first, or the viewport's size read next would not match the
    // window's.
    layout()->activate();
    // What the window needs around the page: a window of 800 x 600 with a viewport of 776 x 500
    // gives 24 x 100.
    const QSize frame = size() - m_scroll->viewport()->size();
    const QSize page = m_scroll->widget()->sizeHint();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Room for a vertical scroll bar is added so that it does not narrow the page. With a line of
    // 16 the least width is 1344, but a screen 1280 wide limits it to 1203.
    const int width = std::min(std::max(line * 84, page.width() + frame.width() + scrollBar), available.width() * 94 / 100);
    const int height = std::min(page.height() + frame.height(), available.height() * 94 / 100);
    resize(width, height);
}

void StatisticsWindow::setFiguresSource(FiguresSource source)
{
    // An empty source is allowed and lets go of whatever the old one captured.
    m_source = std::move(source);
    refresh();
}

void StatisticsWindow::refresh()
{
    if (!m_source)
        return;
    // The box reports -1 when nothing is selected; the first period is used then.
    const int index = std::max(0, m_periodBox->currentIndex());
    m_figures = m_source(PeriodDays[std::size_t(index)]);
    for (StatisticsChartView *view : m_charts)
        view->setFigures(m_figures);
    showHardest();
}

void StatisticsWindow::showHardest()
{
    // The first row holds the headings, so row 1 of the list becomes row 0 of the table, and table
    // rows match the positions in m_figures.hardest that openTerm() reads.
    const QList<QStringList> rows = StatisticsText::hardestTable(m_figures);
    m_hardestTable->clear();
    m_hardestTable->setColumnCount(rows.isEmpty() ? 0 : int(rows.first().size()));
    m_hardestTable->setRowCount(int(rows.size()) - 1);
    if (!rows.isEmpty())
        m_hardestTable->setHorizontalHeaderLabels(rows.first());
    for (qsizetype row = 1; row < rows.size(); ++row)
        for (qsizetype column = 0; column < rows[row].size(); ++column) {
            auto *item = new QTableWidgetItem(rows[row][column]);
            // The first two columns are term and class; those after them hold figures and are
            // aligned right.
            if (column >= 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table owns the item from here on, and clear() deletes it at the next refresh.
            m_hardestTable->setItem(int(row - 1), int(column), item);
        }
    // Term and class share what the figures leave; a name cut short shows whole as a tooltip.
    QHeaderView *header = m_hardestTable->horizontalHeader();
    // Set after the column count, since a resize mode can only be given to a column that exists.
    for (int column = 0; column < m_hardestTable->columnCount(); ++column)
        header->setSectionResizeMode(column, column < 2 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    for (int row = 0; row < m_hardestTable->rowCount(); ++row)
        for (int column = 0; column < 2; ++column)
            if (QTableWidgetItem *item = m_hardestTable->item(row, column))
                item->setToolTip(item->text());
}

void StatisticsWindow::openTerm(int row)
{
    // The row comes from the table and is checked against the figures before it is used as an
    // index.
    if (row < 0 || row >= m_figures.hardest.size())
        return;
    // The number is copied out first, so it holds even if a receiver of the signal changes the
    // figures.
    const int termIndex = m_figures.hardest[row].termIndex;
    // Terms number from 1, so 0 or less names no term, and the window stays open.
    if (termIndex <= 0)
        return;
    // Accepted before the signal goes out, so the window is already hidden when the receiver shows
    // the term.
    accept();
    emit termChosen(termIndex);
}
