#pragma once

class ClassListModel;
class QComboBox;

namespace ClassListRows {

// Fills `list` with the rows of the class lists, each class row carrying its term count as
// item data, and puts it on `position`.
void fill(QComboBox &list, const ClassListModel &classLists, int position);

}
