#pragma once

#include "core/quiz/classchoice.h"

#include <QList>
#include <QObject>
#include <QStringList>

class Dialogs;
class ReviewWindow;
class TermDatabase;
struct Session;
enum class QuizMode;

class QComboBox;
class QLabel;
class QLineEdit;

// The class list of a quiz set-up or of the test-file dialog: one of the program's class lists,
// which the review window fills and captions. Choosing an entry writes its term count into the
// dialog's available label and size box, replacing a typed size; "[ Combination of Classes... ]"
// opens the class combination dialog while one of the dialog's quiz modes runs, and its OK
// writes the combination's count back.
class QuizClassList : public QObject
{
    Q_OBJECT

public:
    // `servedModes`: the QuizMode values of the dialog that holds the list.
    QuizClassList(TermDatabase &database, Session &session, ReviewWindow &window, Dialogs &dialogs,
                  QList<QuizMode> servedModes, QComboBox *list, QLabel *caption, QLabel *available, QLineEdit *size, QObject *parent);

    // The choice of the review window's class list copied into this list, and the available
    // count and the size box filled from it.
    void copyReviewClassChoice();
    // The number in the available label.
    int availableCount() const;
    ClassChoice classChoice() const;
    // The classes of the combination, for "[ Combination of Classes... ]".
    QStringList classCombination() const;

private:
    // The user chose an entry of the list.
    void classChosen(int position);
    // The available count and the size box from the list's entry; also whenever the program
    // has set the class lists.
    void fillCounts();

    TermDatabase &m_database;
    Session &m_session;
    ReviewWindow &m_window;
    Dialogs &m_dialogs;
    QList<QuizMode> m_servedModes;
    QComboBox *m_list = nullptr;
    QLabel *m_available = nullptr;
    QLineEdit *m_size = nullptr;
};
