/*
 * Empties the database's tables and takes over those of another one. adoptContent() clears the
 * source last, so that its moved-from TermTable has TermTableSize positions again.
 */
#include "termdatabase.h"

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
    fresh.clearTables();
}
