#pragma once

#include <QString>

// The Options menu's check marks that shape the definition box.
struct DisplayOptions
{
    // "Show Term &Class": the first line holds the class.
    bool ShowTermClass = true;
    // "&Space Between Definitions": an empty line in front of every line.
    bool SpaceBetweenDefinitions = false;
    // "&Label Subcategories": facts carry the names of their subcategories.
    bool LabelSubcategories = true;
    // "&Upper Case Subcategory Labels".
    bool UpperCaseLabels = false;

    // What goes in front of every definition line.
    QString LineSpacer() const { return SpaceBetweenDefinitions ? QStringLiteral("\r\n") : QString(); }
};
