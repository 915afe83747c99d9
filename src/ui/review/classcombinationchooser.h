#pragma once

#include "core/review/classlistmodel.h"

#include <QObject>

class ClassCombinationDialog;
class Dialogs;
class QWidget;

// The class combination dialog as every class list opens it: built the first time it is
// wanted and kept, so its two lists stay as the user left them, and given the classes anew
// whenever the class lists are built. Its OK or Cancel goes to the class lists.
class ClassCombinationChooser : public QObject
{
    Q_OBJECT

public:
    // `dialogParent` owns the dialog.
    ClassCombinationChooser(ClassListModel &classLists, Dialogs &dialogs, QWidget *dialogParent);

    // Shows the dialog modally and applies how it closed.
    void choose(ClassListModel::ChosenFrom from);
    ClassCombinationDialog &dialog();

private:
    ClassListModel &m_classLists;
    Dialogs &m_dialogs;
    QWidget *m_dialogParent = nullptr;
    ClassCombinationDialog *m_dialog = nullptr;
};
