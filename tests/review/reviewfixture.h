#pragma once

#include "biologyterms.h"

#include "ui/review/reviewwindow.h"

#include "core/database/databaseevents.h"
#include "core/database/session.h"
#include "core/review/classlistmodel.h"
#include "core/review/reviewpresenter.h"
#include "core/database/termdatabase.h"
#include "support/controls.h"
#include "support/termfixtures.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QTimer>

// The review window over class lists and a review of its own, as the program builds them.
struct ReviewWindowFixture
{
    ReviewWindowFixture(TermDatabase &database, Session &session, Dialogs &dialogs, Clock &clock)
        : events(database)
        , review(database, events, session, classLists)
        , window(review, dialogs, clock)
    {
    }

    DatabaseEvents events;
    ClassListModel classLists;
    ReviewPresenter review;
    ReviewWindow window;
};

// What the loader does after a successful read, then "&Drill Terms".
inline void openInReview(ReviewPresenter &review, DatabaseEvents &events, TermDatabase &database, Session &session)
{
    events.setLoaded(true);
    events.setSaved(true);
    session.setQuizMode(QuizMode::Review);
    review.BuildClassLists();
    if (database.SubcategoryCount() > 0)
        review.BuildSubcategoryMenu();
    review.DrillTerms();
}

// The user picks an entry of the class filter.
inline void chooseClassEntry(ReviewWindow &window, const QString &text)
{
    const int position =
        control<QComboBox>(window, "Combo1")->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    Q_ASSERT(position >= 0);
    control<QComboBox>(window, "Combo1")->setCurrentIndex(position);
    emit control<QComboBox>(window, "Combo1")->activated(position);
}

// The definition box's lines as the user sees them.
inline QStringList boxLines(const ReviewWindow &window)
{
    QStringList lines = control<QPlainTextEdit>(window, "Text2")->toPlainText().split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// While an arrow button is held the window polls the clock on its repeat timer. A test runs
// the polls itself, `passes` of them while the timer runs, and lets no event loop run in
// between: what a held arrow does then follows the scripted clock alone.
inline void pollArrowRepeat(ReviewWindow &window, int passes = 1)
{
    QTimer *timer = control<QTimer>(window, "repeatTimer");
    for (int pass = 0; pass < passes && timer->isActive(); ++pass)
        QMetaObject::invokeMethod(timer, "timeout");
}

inline bool arrowRepeatPolling(const ReviewWindow &window)
{
    return control<QTimer>(window, "repeatTimer")->isActive();
}
