#pragma once

#include "core/database/termdatabase.h"
#include "core/database/termrecord.h"

#include <QString>
#include <QStringList>

// What the store step takes from the slots for the term.
struct FactStoreResult
{
    // The term's LineCount was above 50: the editor shows its 50-fact warning.
    bool limitExceeded = false;
    // The facts in order, for Fact1, Fact2 and FactTail.
    QStringList facts;
};

// The working copy of the facts of the term on screen: slot k holds fact k + 1. The editor's
// fact rows are a window over the slots; a store writes the filled slots back into the term in
// order, closing the gaps that emptied rows leave.
class FactSlots
{
public:
    // Slots 0 to 50: room for the 50 facts the editor allows and one more.
    static constexpr int SlotCount = TermDatabase::FactLimit + 1;
    static constexpr int FactLimit = TermDatabase::FactLimit;

    FactSlots();

    // All slots empty.
    void clear();
    // SlotCount, or one more than the facts of a longer term that `load` took in.
    int size() const { return int(m_slots.size()); }
    // Empty for a slot outside 0 to size() - 1.
    QString at(int slot) const;
    // A slot outside 0 to size() - 1 takes nothing.
    void set(int slot, const QString &text);
    // Some slot holds a fact.
    bool hasFacts() const;

    // LoadTermFacts: empties the slots, then Fact1 goes to slot 0, Fact2 to slot 1 and the facts
    // of FactTail, as ExpandTerm cuts them, to slots 2 onward. A term with more than 50 facts
    // (from a hand-written file) is taken in whole.
    void load(const TermRecord &term);

    // The store step: reads the slots 0 to `lineCount` - 1 (the owner's LineCount), at least 4
    // and at most 50 (or as many as `load` took in, when that was more), skips the empty or
    // blank ones and gives the others in order; the owner's LineCount becomes 1 + their number.
    FactStoreResult store(int lineCount) const;

    // Making room for a fact before slot `slot`: with `lineCount` the term's LineCount already
    // raised by one, slots `slot` to lineCount - 1 move one slot up and `slot` becomes empty; a
    // fact that would move beyond the last slot is dropped.
    void makeRoom(int slot, int lineCount);

private:
    QStringList m_slots;
    // How many slots a store reads at most.
    int m_readLimit = FactLimit;
};
