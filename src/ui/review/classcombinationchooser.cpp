/*
 * Keeps one dialog, built on first use, in step with the class lists.
 */
#include "ui/review/classcombinationchooser.h"

#include "ui/review/classcombinationdialog.h"

#include "core/platform/dialogs.h"

ClassCombinationChooser::ClassCombinationChooser(ClassListModel &classLists, Dialogs &dialogs, QWidget *dialogParent)
    : QObject(dialogParent)
    , m_classLists(classLists)
    , m_dialogs(dialogs)
    , m_dialogParent(dialogParent)
{
    // A dialog not built yet takes the classes when it is built.
    connect(&m_classLists, &ClassListModel::rebuilt, this, [this] {
        if (m_dialog)
            m_dialog->setClasses(m_classLists.classes(), m_classLists.totalTermCount());
    });
}

ClassCombinationDialog &ClassCombinationChooser::dialog()
{
    if (!m_dialog) {
        m_dialog = new ClassCombinationDialog(m_dialogParent);
        // Class lists built before the dialog existed sent their signal with nothing to fill, so
        // the classes are fetched here.
        if (m_classLists.isBuilt())
            m_dialog->setClasses(m_classLists.classes(), m_classLists.totalTermCount());
    }
    return *m_dialog;
}

void ClassCombinationChooser::choose(ClassListModel::ChosenFrom from)
{
    const int result = m_dialogs.runModal(dialog());
    // Runs after Cancel too, with false; the moves made before Cancel are not undone, so the
    // combination passed includes them.
    m_classLists.applyCombination(result == QDialog::Accepted, dialog().ClassCombination(), from);
}
