#pragma once

#include <QHashFunctions>
#include <QString>

struct TermRecord;

// What the study history knows a term by: its class and its term text, both in Unicode NFC
// with runs of white space collapsed to one blank. The facts are no part of it, so editing a
// definition keeps the term's history.
struct TermKey
{
    QString className;
    QString term;

    static TermKey of(const TermRecord &record);
    // NFC, white space at the ends dropped and every run inside collapsed to one blank.
    static QString normalized(const QString &text);

    bool isEmpty() const { return term.isEmpty() && className.isEmpty(); }
    bool operator==(const TermKey &) const = default;
};

inline size_t qHash(const TermKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.className, key.term);
}
