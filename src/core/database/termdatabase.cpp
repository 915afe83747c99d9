/*
 * Edits the terms inside a table of fixed size, where positions 1 to TermCount hold the counted
 * terms. Inserting and removing move entries instead of growing or shrinking the list, and check
 * the position before changing anything. The field setters and slot openers also reach places
 * beyond TermCount and leave that count alone.
 */
#include "core/database/termdatabase.h"

#include <algorithm>

TermDatabase::TermDatabase()
{
    clearTables();
}

void TermDatabase::clearTables()
{
    TermTable = QList<TermRecord>(TermTableSize);
    TermCount = 0;
    SubcategoryTable.clear();
    HasSubcategories = false;
}

void TermDatabase::adoptContent(TermDatabase &&fresh)
{
    TermTable = std::move(fresh.TermTable);
    TermCount = fresh.TermCount;
    SubcategoryTable = std::move(fresh.SubcategoryTable);
    HasSubcategories = fresh.HasSubcategories;
    DatabaseDescription = std::move(fresh.DatabaseDescription);
    Encoding = fresh.Encoding;
    // The moves take the table out of fresh, so it gets a full-sized empty one again and stays
    // usable.
    fresh.clearTables();
    UnreadTermsPath.clear();
    UnreadTermCount = 0;
}

void TermDatabase::resetToNewDatabase()
{
    clearTables();
    DatabaseDescription = QStringLiteral("No Description");
    // A new database starts in the default encoding; its first save picks what its text needs.
    Encoding = TextEncoding::Windows1252;
    DatabasePath.clear();
    DatabaseFileName.clear();
    m_saved = false;
    m_loaded = false;
    UnreadTermsPath.clear();
    UnreadTermCount = 0;
}

TableEdit TermDatabase::appendTerm(const TermRecord &term)
{
    return insertTerm(TermCount + 1, term);
}

TableEdit TermDatabase::insertTerm(int position, const TermRecord &term)
{
    if (position < 1 || position > TermCount + 1)
        return TableEdit::OutOfRange;
    if (!hasRoomForTerm())
        return TableEdit::TermLimitReached;
    // With 3 terms and position 2, the new term is put at 4 and moved to 2, which shifts the old 2
    // and 3 to 3 and 4. The room check keeps TermCount + 1 within TermLimit.
    TermTable[TermCount + 1] = term;
    TermTable.move(TermCount + 1, position);
    ++TermCount;
    return TableEdit::Done;
}

TableEdit TermDatabase::removeTerm(int position)
{
    if (!isTermPosition(position))
        return TableEdit::OutOfRange;
    // With 3 terms, removing 1 moves it to 3 while 2 and 3 shift down; place 3 is then emptied.
    TermTable.move(position, TermCount);
    TermTable[TermCount] = TermRecord();
    --TermCount;
    return TableEdit::Done;
}

TableEdit TermDatabase::copyTerm(int position)
{
    if (!isTermPosition(position))
        return TableEdit::OutOfRange;
    // A separate record, so the source keeps its name and mark; LineCount comes along with the
    // facts.
    TermRecord copy = TermTable[position];
    copy.Term.clear();
    copy.QuizMark = 0;
    return appendTerm(copy);
}

bool TermDatabase::setTermName(int position, const QString &name)
{
    if (!isTablePosition(position))
        return false;
    TermTable[position].Term = name;
    return true;
}

bool TermDatabase::setTermClass(int position, const QString &className)
{
    if (!isTablePosition(position))
        return false;
    TermTable[position].Class = className;
    return true;
}

bool TermDatabase::setTermFacts(int position, const QStringList &facts)
{
    if (!isTablePosition(position))
        return false;
    TermTable[position].setFacts(facts);
    return true;
}

TableEdit TermDatabase::openFactSlot(int position)
{
    if (!isTablePosition(position))
        return TableEdit::OutOfRange;
    // LineCount includes the class line: 50 still passes and becomes 51, the class and 50 facts,
    // and 51 is refused.
    if (TermTable[position].LineCount > FactLimit)
        return TableEdit::FactLimitReached;
    ++TermTable[position].LineCount;
    return TableEdit::Done;
}

bool TermDatabase::openFactSlotPastLimit(int position)
{
    if (!isTablePosition(position))
        return false;
    ++TermTable[position].LineCount;
    return true;
}

void TermDatabase::withLastTermLeftOut(const std::function<void()> &action)
{
    const int all = TermCount;
    // An empty database stays at 0. The old count is put back afterwards, so action must not add
    // or remove terms.
    TermCount = std::max(0, all - 1);
    action();
    TermCount = all;
}
