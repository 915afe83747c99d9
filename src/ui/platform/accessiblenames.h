#pragma once

class QLabel;
class QWidget;

// Names for screen readers.
namespace AccessibleNames {

// Ties a label to the field it names: the label becomes the field's buddy, so assistive tools
// announce it with the field, and its words ("Classes To Use:" says "Classes To Use") become the
// field's accessible name, which a list needs because it takes no name from a buddy, and the
// name of an editable box's edit field (the box must be editable already). Only for
// labels whose text never changes and holds no "&", which a buddy would turn into a mnemonic
// and hide.
void labelField(QLabel *label, QWidget *field);

}
