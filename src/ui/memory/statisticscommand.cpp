/*
 * Opens the statistics window over the open database's schedule and saves its figures as a PDF.
 * Each showing fetches the schedule, hands the window a function that computes figures for a
 * chosen period, runs the window modally and takes the function away again. The window itself is
 * kept, and sends back the figures to save or the term chosen.
 */
#include "ui/memory/statisticscommand.h"

#include "ui/memory/statisticswindow.h"

#include "core/database/termdatabase.h"
#include "core/documents/documentfile.h"
#include "core/memory/memorymessages.h"
#include "core/memory/statistics.h"
#include "core/memory/studyschedule.h"
#include "core/platform/clock.h"
#include "core/platform/dialogs.h"
#include "pdf/pdfdocument.h"
#include "pdf/statisticspdf.h"
#include "ui/platform/busycursor.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

StatisticsCommand::StatisticsCommand(TermDatabase &database, ScheduleSource schedule, Dialogs &dialogs,
                                     const Clock &clock, QWidget &parentWindow, QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_schedule(std::move(schedule))
    , m_dialogs(dialogs)
    , m_clock(clock)
    , m_parentWindow(parentWindow)
{
}

StatisticsCommand::~StatisticsCommand() = default;

// Built once and owned by the parent window, so it is not deleted here. A chosen term is passed
// straight on as this class's own signal.
StatisticsWindow &StatisticsCommand::window()
{
    if (!m_window) {
        m_window = new StatisticsWindow(&m_parentWindow);
        connect(m_window, &StatisticsWindow::pdfWanted, this, &StatisticsCommand::savePdf);
        connect(m_window, &StatisticsWindow::termChosen, this, &StatisticsCommand::termChosen);
    }
    return *m_window;
}

void StatisticsCommand::ShowStatistics()
{
    // Without terms there is nothing to count, and the command does nothing, without a notice.
    if (!m_database.isLoaded() || m_database.TermCount < 1)
        return;
    if (!m_schedule) {
        m_dialogs.notice(u"No study history is kept, so there are no statistics to show."_s, MemoryMessages::Title,
                         MessageIcon::Information);
        return;
    }
    // Fetching the schedule may have to build it. The inner block ends the busy cursor before a
    // notice or the window appears.
    const StudySchedule *schedule = nullptr;
    {
        BusyCursor busy;
        schedule = m_schedule();
    }
    if (!schedule) {
        // Null has two reasons, and the empty path tells which one applies.
        m_dialogs.notice(m_database.DatabasePath.isEmpty()
                             ? u"The database has no file yet: save it, and its answers are kept from then on."_s
                             : u"The study history is still being read. Please try again in a moment."_s,
                         MemoryMessages::Title, MessageIcon::Information);
        return;
    }
    // The day is fixed here, so every period chosen in this showing ends on the same day, even
    // past midnight.
    const int today = schedule->studyDayOf(m_clock.now());
    StatisticsWindow &shown = window();
    // Without a description the file name serves, less its last suffix: "words.v2.txt" gives
    // "words.v2".
    shown.setWindowTitle(u"Statistics of "_s + (m_database.DatabaseDescription.isEmpty()
                                                     ? QFileInfo(m_database.DatabaseFileName).completeBaseName()
                                                     : m_database.DatabaseDescription));
    // The schedule stays the program's; the window is modal, so it cannot change meanwhile.
    shown.setFiguresSource([this, schedule, today](int periodDays) {
        BusyCursor busy;
        return Statistics::compute(m_database, *schedule, today, periodDays);
    });
    m_dialogs.runModal(shown);
    // The schedule is the open database's of now: the next showing makes its own.
    shown.setFiguresSource({});
}

QString StatisticsCommand::pdfPath() const
{
    const QString start = m_database.DatabasePath.isEmpty() ? QDir::homePath() + u'/' : m_database.DatabasePath;
    // The locations tried are those of text files, but the PDF beside each is what must not exist
    // yet, so the test turns the path into the PDF's first. The result is turned the same way
    // below.
    const auto pdfExists = [](const QString &textPath) {
        return DocumentFile::fileExists(DocumentFile::pdfPathBeside(textPath));
    };
    const DocumentFile::Location location =
        DocumentFile::chooseLocation(u"STATS_"_s, 1000, start, QDir::homePath() + u'/', pdfExists);
    return DocumentFile::pdfPathBeside(location.path());
}

void StatisticsCommand::savePdf(const StatisticsFigures &figures)
{
    // The path is chosen anew for each save, so a second save gets a name of its own and leaves
    // the first PDF alone.
    const QString path = pdfPath();
    bool written = false;
    {
        BusyCursor busy;
        // The PDF takes the window's title, which ShowStatistics() made from the database's
        // description or file name.
        written = StatisticsPdf::write(path, figures, PdfDocument::systemPageSize(), window().windowTitle());
    }
    if (written)
        m_dialogs.notice(u"The statistics were saved as\n"_s + path, u"Save as PDF..."_s, MessageIcon::Information);
    else
        m_dialogs.notice(u"The statistics could not be saved as\n"_s + path, u"Error Saving File..."_s,
                         MessageIcon::Exclamation);
}
