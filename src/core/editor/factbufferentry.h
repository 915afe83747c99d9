#pragma once

#include <QString>

// One cut or copied fact: its text as it stood in the fact box, without any subcategory
// prefix, and the code of the subcategory its row had chosen (empty for "[none]").
struct FactBufferEntry
{
    // Empty marks an empty entry.
    QString Text;
    QString Code;

    bool operator==(const FactBufferEntry &) const = default;
};
