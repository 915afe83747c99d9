#pragma once

#include "core/review/findstate.h"

#include <QColor>
#include <QObject>
#include <QString>

class Dialogs;
class FindDialog;
class ReviewPresenter;
class ReviewWindow;
class TermDatabase;
class Session;

// "&Find..." and "Find &Next" of the review window's Edit menu: the search dialog, the search
// through the terms, and the hit shown in the window (a coloured caption for a hit in the name,
// the found text selected in the definition box for a hit in the definition). The dialog is
// the one window of the program shown without blocking the others.
class FindCommands : public QObject
{
    Q_OBJECT

public:
    // The caption's colour while it shows a hit in the term name.
    static const QColor NameHitColour;

    // The search changes the review's filters and shows its hit in `window`.
    FindCommands(TermDatabase &database, Session &session, ReviewPresenter &review, ReviewWindow &window,
                 Dialogs &dialogs, QObject *parent = nullptr);

    // "&Find...": shows the dialog without blocking the review window.
    void Find();
    // "Find &Next": continues the last search; with an empty search text it asks for one first,
    // this time blocking the review window.
    void FindNext();
    // Brings the review window into a known state and searches from the term shown.
    void FindText(const QString &text);

    const FindState &state() const { return m_state; }
    // Built on first use and kept, so it keeps the last search text and options.
    FindDialog &findDialog();

private:
    // OK with a text: a new search from the name of the term shown.
    void startNewSearch();
    void cancelled();
    void showHit(int phase, const QString &text);

    TermDatabase &m_database;
    Session &m_session;
    ReviewPresenter &m_review;
    ReviewWindow &m_window;
    Dialogs &m_dialogs;
    FindDialog *m_dialog = nullptr;
    FindState m_state;
    // While "Find &Next" waits for the dialog, the search starts after it has closed.
    bool m_waitingForText = false;
};
