#pragma once

#include "core/review/classentry.h"

#include <QList>
#include <QString>
#include <QStringList>

class TermDatabase;
struct TermRecord;

// The review window's class filter: every class, one class, or the classes of the combination.
// Classes compare exactly, case included.
class ClassFilter
{
public:
    enum class Kind { AllClasses, OneClass, Combination };

    ClassFilter() = default;
    static ClassFilter allClasses() { return {}; }
    static ClassFilter oneClass(const QString &className);
    static ClassFilter combination(const QList<ClassEntry> &classes);

    Kind kind() const { return m_kind; }
    bool isAllClasses() const { return m_kind == Kind::AllClasses; }
    bool passes(const TermRecord &term) const;

private:
    Kind m_kind = Kind::AllClasses;
    QStringList m_classes;
};

// The classes of the database for the class lists: each distinct class once with the number of
// its terms, sorted without regard to case (classes that differ only in case in a fixed order).
QList<ClassEntry> distinctClasses(const TermDatabase &database);
