#pragma once

#include <QString>

// One class of the database as the class lists show it: the exact class text and how many
// terms carry it.
struct ClassEntry
{
    QString Class;
    int TermCount = 0;

    bool operator==(const ClassEntry &) const = default;
};
