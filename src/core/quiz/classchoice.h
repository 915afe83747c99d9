#pragma once

#include <QString>

// Which terms a quiz asks: the class chosen in a set-up dialog's class list. The list's first
// two entries are "[ All Classes ]" and "[ Combination of Classes... ]"; every other entry is
// one class, compared exactly with each term's Class.
struct ClassChoice
{
    enum class Kind { AllClasses, Combination, SingleClass };

    Kind kind = Kind::AllClasses;
    // The class of a SingleClass choice.
    QString className;

    static ClassChoice allClasses() { return {}; }
    static ClassChoice combination() { return {Kind::Combination, {}}; }
    static ClassChoice singleClass(const QString &name) { return {Kind::SingleClass, name}; }
};
