#pragma once

#include "core/memory/duereviewsession.h"
#include "core/memory/studyschedule.h"
#include "core/memory/termkey.h"

#include <QList>
#include <QObject>

#include <memory>
#include <optional>

class Clock;
class Dialogs;
class DueReviewDialog;
class QWidget;
class ReviewPresenter;
class StudyMemory;
class TermDatabase;

// "Review &Due Terms" and the due terms the quizzes may keep to: the schedule of the open
// database, made again when the history has been read, when it changed, and when the database
// is another one, and brought up to date with every answer recorded. Nothing is scheduled on
// the main thread before the history is in.
class DueReviewCommands : public QObject
{
    Q_OBJECT

public:
    // The due terms follow the review's class filter and show as it shows terms; `dialogParent`
    // owns the due review's window.
    DueReviewCommands(StudyMemory &memory, TermDatabase &database, ReviewPresenter &review, Dialogs &dialogs,
                      const Clock &clock, int newTermsPerDay, QWidget *dialogParent, QObject *parent = nullptr);
    ~DueReviewCommands() override;

    void setNewTermsPerDay(int count) { m_newTermsPerDay = count; }
    // The terms of the review window's classes due today; nothing while the history is being read
    // or the database has no file.
    std::optional<int> dueCount();
    // The due terms of today (of every class); none for a database without a file, nothing
    // while the history is being read.
    std::optional<QList<int>> dueTerms();
    // The window: the session over today's queue of the review window's classes.
    void ReviewDueTerms();

    // The schedule of the open database; null as for dueCount().
    const StudySchedule *schedule();
    DueReviewDialog &dialog();

private:
    void scheduleOutOfDate() { m_schedule.reset(); }
    void applyAnswer(const StudyEvent &event);
    QList<TermKey> keysOfDatabase() const;

    StudyMemory &m_memory;
    TermDatabase &m_database;
    ReviewPresenter &m_review;
    QWidget *m_dialogParent = nullptr;
    Dialogs &m_dialogs;
    const Clock &m_clock;
    int m_newTermsPerDay;
    // The schedule and the database it was made for: its file and terms.
    std::optional<StudySchedule> m_schedule;
    QString m_schedulePath;
    QList<TermKey> m_scheduleKeys;
    DueReviewSession m_session;
    std::unique_ptr<DueReviewDialog> m_dialog;
};
