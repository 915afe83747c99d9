/*
 * Normalizes class and term alike, so texts differing only in composition or spacing share a key.
 */
#include "core/memory/termkey.h"

#include "core/database/termrecord.h"

TermKey TermKey::of(const TermRecord &record)
{
    return {normalized(record.Class), normalized(record.Term)};
}

QString TermKey::normalized(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C).simplified();
}
