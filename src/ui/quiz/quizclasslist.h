#pragma once

#include "core/quiz/classchoice.h"

#include <QList>
#include <QObject>
#include <QStringList>

class ClassCombinationChooser;
class ClassListModel;
class Dialogs;
class TermDatabase;
class Session;
enum class QuizMode;

class QComboBox;
class QLabel;
class QLineEdit;

// The class list of a quiz set-up or of the test-file dialog: one of the program's class lists,
// showing their rows, captioned "Quiz by Class (n total):" and standing where the program last
// put the other lists. Choosing an entry writes its term count into the dialog's available
// label and size box, replacing a typed size; "[ Combination of Classes... ]" opens the class
// combination dialog while one of the dialog's quiz modes runs, and its OK writes the
// combination's count back.
class QuizClassList : public QObject
{
    Q_OBJECT

public:
    // `servedModes`: the QuizMode values of the dialog that holds the list.
    QuizClassList(TermDatabase &database, Session &session, ClassListModel &classLists,
                  ClassCombinationChooser &combination, QList<QuizMode> servedModes, QComboBox *list,
                  QLabel *caption, QLabel *available, QLineEdit *size, QObject *parent);

    // The choice of the review's class filter copied into this list, and the available count
    // and the size box filled from it.
    void copyReviewClassChoice();
    // The number in the available label.
    int availableCount() const;
    ClassChoice classChoice() const;
    // The classes of the combination, for "[ Combination of Classes... ]".
    QStringList classCombination() const;

private:
    // The rows and the caption from the class lists, standing where the other lists stand.
    void showRows();
    // The program put the other lists on `position`.
    void showPosition(int position);
    // The user chose an entry of the list.
    void classChosen(int position);
    // The available count and the size box from the list's entry.
    void fillCounts();

    TermDatabase &m_database;
    Session &m_session;
    ClassListModel &m_classLists;
    ClassCombinationChooser &m_combination;
    QList<QuizMode> m_servedModes;
    QComboBox *m_list = nullptr;
    QLabel *m_caption = nullptr;
    QLabel *m_available = nullptr;
    QLineEdit *m_size = nullptr;
};
