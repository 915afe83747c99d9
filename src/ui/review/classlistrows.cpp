/*
 * Refills a class combo box from the model's rows.
 */
#include "ui/review/classlistrows.h"

#include "core/review/classlistmodel.h"

#include <QComboBox>

namespace ClassListRows {

void fill(QComboBox &list, const ClassListModel &classLists, int position)
{
    list.clear();
    const QStringList rows = classLists.rows();
    for (int row = 0; row < rows.size(); ++row) {
        // If CombinationPosition were 1, row 2 would give index 0, the first class; rows up to
        // that position give a negative index and carry no count.
        const int classIndex = row - ClassListModel::CombinationPosition - 1;
        if (classIndex < 0)
            list.addItem(rows[row]);
        else
            list.addItem(rows[row], classLists.classes()[classIndex].TermCount);
    }
    list.setCurrentIndex(position);
}

}
