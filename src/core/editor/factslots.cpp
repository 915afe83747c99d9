/*
 * Holds the facts of one term as numbered slots between loading and storing. load spreads the
 * term's fields over the slots and sets how many a later store may read; store gathers the filled
 * ones without changing the slots, so gaps stay in the working copy until the next load.
 */
#include "core/editor/factslots.h"

#include "core/database/dtbrules.h"
#include "core/database/termlines.h"

#include <algorithm>

FactSlots::FactSlots()
{
    clear();
}

void FactSlots::clear()
{
    m_slots = QStringList(SlotCount);
    m_readLimit = FactLimit;
}

QString FactSlots::at(int slot) const
{
    return m_slots.value(slot);
}

void FactSlots::set(int slot, const QString &text)
{
    if (slot >= 0 && slot < size())
        m_slots[slot] = text;
}

bool FactSlots::hasFacts() const
{
    return std::any_of(m_slots.cbegin(), m_slots.cend(),
                       [](const QString &slot) { return !DtbRules::readsAsBlank(slot); });
}

void FactSlots::load(const TermRecord &term)
{
    const QList<QStringView> tail = splitFactTail(term);
    const int facts = 2 + int(tail.size());
    // One slot beyond the facts stays free for makeRoom: 60 facts give 61 slots and a read limit
    // of 60.
    m_slots = QStringList(std::max(SlotCount, facts + 1));
    m_readLimit = std::max(FactLimit, facts);
    m_slots[0] = term.Fact1;
    m_slots[1] = term.Fact2;
    for (qsizetype k = 0; k < tail.size(); ++k)
        m_slots[2 + k] = tail[k].toString();
}

FactStoreResult FactSlots::store(int lineCount) const
{
    FactStoreResult result;
    int readCount = std::max(lineCount, 4);
    if (readCount > FactLimit) {
        result.limitExceeded = true;
        // After loading 60 facts a line count of 61 reads 60 slots; for an ordinary term it reads
        // 50.
        readCount = std::min(readCount, m_readLimit);
    }
    readCount = std::min(readCount, size());

    for (int s = 0; s < readCount; ++s) {
        const QString &fact = m_slots[s];
        // A slot of blanks and TABs would be written as the blank line that ends a term.
        if (!DtbRules::readsAsBlank(fact))
            result.facts.append(fact);
    }
    return result;
}

void FactSlots::makeRoom(int slot, int lineCount)
{
    if (slot < 0 || slot >= size())
        return;
    // Runs from the top down so that no fact is overwritten before it has moved; slot 1 with line
    // count 4 moves 3, 2, then 1.
    for (int j = std::min(lineCount - 1, size() - 2); j >= slot; --j)
        m_slots[j + 1] = m_slots[j];
    m_slots[slot].clear();
}
