/*
 * Normalizes a term's facts, joins them with newlines and folds the start of their SHA-1 into a
 * nonzero 64-bit number.
 */
#include "core/memory/factsfingerprint.h"

#include "core/database/termrecord.h"
#include "core/memory/termkey.h"

#include <QCryptographicHash>

namespace FactsFingerprint {

quint64 of(const TermRecord &record)
{
    QStringList facts{record.Fact1, record.Fact2};
    if (!record.FactTail.isEmpty())
        facts += record.FactTail.split(QLatin1Char('\\'));
    for (QString &fact : facts)
        fact = TermKey::normalized(fact);
    // The facts "a", "b", "" hash as "a", "b" do; an empty fact between others stays.
    while (!facts.isEmpty() && facts.last().isEmpty())
        facts.removeLast();
    const QByteArray digest = QCryptographicHash::hash(facts.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha1);
    quint64 value = 0;
    for (int i = 0; i < 8; ++i)
        value = (value << 8) | quint8(digest[i]);
    // 0 means "no fingerprint" in a log line.
    return value == 0 ? 1 : value;
}

}
