/*
 * Searches the terms for a text and shows the hit in the review window. Accepting the dialog
 * resets m_state and begins a new search, while FindNext continues with the kept m_state as long
 * as the dialog holds a text. Both paths end in FindText, which either moves the session to the
 * found term and lets showHit mark the place, or reports the failure and opens the dialog again.
 */
#include "ui/review/findcommands.h"

#include "ui/review/finddialog.h"
#include "core/review/findtext.h"
#include "ui/review/reviewwindow.h"

#include "core/review/reviewpresenter.h"

#include "core/database/session.h"
#include "core/database/termdatabase.h"
#include "ui/platform/busycursor.h"
#include "core/platform/dialogs.h"

#include <optional>

using namespace Qt::StringLiterals;

const QColor FindCommands::NameHitColour(255, 192, 128);

FindCommands::FindCommands(TermDatabase &database, Session &session, ReviewPresenter &review, ReviewWindow &window,
                           Dialogs &dialogs, QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_session(session)
    , m_review(review)
    , m_window(window)
    , m_dialogs(dialogs)
{
}

FindDialog &FindCommands::findDialog()
{
    // Created once and only hidden afterwards; the window owns it.
    if (!m_dialog) {
        m_dialog = new FindDialog(&m_window);
        connect(m_dialog, &QDialog::accepted, this, [this] {
            // While FindNext runs the dialog modally it starts the search itself; without this
            // check one OK would search twice.
            if (!m_waitingForText)
                startNewSearch();
        });
        connect(m_dialog, &QDialog::rejected, this, &FindCommands::cancelled);
    }
    return *m_dialog;
}

void FindCommands::Find()
{
    FindDialog &dialog = findDialog();
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void FindCommands::FindNext()
{
    FindDialog &dialog = findDialog();
    if (!dialog.searchText().isEmpty()) {
        FindText(dialog.searchText());
        return;
    }
    // Must be set before the dialog runs, because accepted is emitted before runModal returns.
    m_waitingForText = true;
    const int result = m_dialogs.runModal(dialog);
    m_waitingForText = false;
    if (result == QDialog::Accepted && !dialog.searchText().isEmpty())
        startNewSearch();
}

void FindCommands::startNewSearch()
{
    m_state.reset();
    findDialog().hide();
    FindText(findDialog().searchText());
}

void FindCommands::cancelled()
{
    m_window.focusNext();
}

void FindCommands::FindText(const QString &text)
{
    // Nothing to search in, and an empty text is never searched for.
    if (text.isEmpty() || m_database.TermCount < 1)
        return;
    FindText::Hit hit;
    {
        // The enclosing block ends the busy cursor before the notice below appears.
        const BusyCursor busy;
        m_review.clearFiltersForSearch();
        m_window.setCaptionColour(Qt::black);
        hit = FindText::search(m_database, m_session.CurrentTerm, text, findDialog().caseSensitive(),
                               m_review.displayOptions(), m_session.quizMode(), m_state);
        if (hit.found()) {
            // The order matters: goToCurrentTerm takes the term from the session, and showHit then
            // reads the definition the window shows.
            m_session.CurrentTerm = hit.term;
            m_review.goToCurrentTerm();
            showHit(m_state.FindPhase, text);
            return;
        }
    }
    m_dialogs.notice(u"Search String Not Found!"_s, u"Results..."_s, MessageIcon::Information);
    m_window.moveDefinitionCursorToStart();
    Find();
}

void FindCommands::showHit(int phase, const QString &text)
{
    if (phase == FindState::FoundInName) {
        // Until the next redraw, which sets the caption back to black.
        m_window.setCaptionColour(NameHitColour);
        m_window.focusNext();
        return;
    }
    // Positions are looked up in the text as displayed, since the selection counts in that text.
    const QString boxText = m_window.shownDefinition();
    const qsizetype position = FindText::highlightPosition(boxText, text, findDialog().caseSensitive(),
                                                           m_state);
    if (position < 0) {
        // The box shows the found line differently (its class line): nothing to select.
        m_window.selectDefinitionText(0, 0);
    } else {
        // The selection is cut at the end of the box: a text of 5 found at 18 in a box of 20
        // characters selects min(23, 20) - 18 = 2.
        m_window.selectDefinitionText(int(position),
                                      int(qMin(position + text.size(), boxText.size()) - position));
    }
}
