#pragma once

#include "core/memory/duereviewsession.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QTextEdit;

// "Review Due Terms": shows the session's term, its definition once "Show Answer" (Space) is
// pressed, and the four grades (keys 1 to 4) with the interval each would give. It tells the
// session what the learner does and shows the state the session is in.
class DueReviewDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 610;

    struct TermText
    {
        QString term;
        QString definition;
    };
    using TermTextOf = std::function<TermText(int termNumber)>;
    // The calendar date a study day starts on.
    using DateOf = std::function<QDate(int studyDay)>;

    DueReviewDialog(DueReviewSession &session, TermTextOf termTextOf, DateOf dateOf, QWidget *parent = nullptr);

    // Brings the controls in line with the session's state.
    void showState();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showAnswer();
    void grade(ReviewGrade grade);

    DueReviewSession &m_session;
    TermTextOf m_termTextOf;
    DateOf m_dateOf;
    QLabel *m_progressLabel = nullptr;
    QLabel *m_termLabel = nullptr;
    QTextEdit *m_definitionBox = nullptr;
    QLabel *m_messageLabel = nullptr;
    QPushButton *m_showAnswerButton = nullptr;
    QPushButton *m_againButton = nullptr;
    QPushButton *m_hardButton = nullptr;
    QPushButton *m_goodButton = nullptr;
    QPushButton *m_easyButton = nullptr;
    QPushButton *m_closeButton = nullptr;
};
