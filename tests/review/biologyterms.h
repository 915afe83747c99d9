/*
 * Replaces whatever a term database holds with seven fixed terms, so that tests can count on known
 * terms, classes and marked facts. The tables are cleared first, then the subcategories are set,
 * and the terms go in last, in the order of the rows.
 */
#pragma once

#include "core/database/termdatabase.h"
#include "support/termfixtures.h"

#include <QList>
#include <QString>
#include <QStringList>

// A small biology database: three subcategories and the classes "Biology", "Cell parts" and
// "cell parts" (another class, differing only in case).
inline void fillBiology(TermDatabase &database)
{
    using namespace Qt::StringLiterals;
    struct Row
    {
        QString term;
        QString className;
        QStringList facts;
    };
    // Letters between semicolons mark a fact with subcategories: ";FU; Keeps the cell firm" has
    // both F and U, "Stores water" has none.
    const QList<Row> rows = {
        {u"Osmosis"_s, u"Biology"_s, {u"Water moves across a membrane"_s, u";F; Balances cells"_s}},
        {u"Mitochondrion"_s, u"Cell parts"_s,
         {u"Produces energy"_s, u";F; Has its own DNA"_s, u";O; Once a bacterium"_s}},
        {u"Nucleus"_s, u"Cell parts"_s, {u";F; Holds the DNA"_s}},
        {u"Photosynthesis"_s, u"Biology"_s, {u"Makes sugar"_s, u";O; Named in 1893"_s}},
        {u"Ribosome"_s, u"cell parts"_s, {u"Builds proteins"_s}},
        {u"Enzyme"_s, u"Biology"_s, {u"Speeds reactions"_s}},
        {u"Vacuole"_s, u"Cell parts"_s, {u"Stores water"_s, u";FU; Keeps the cell firm"_s}},
    };
    database.clearTables();
    database.HasSubcategories = true;
    database.SubcategoryTable = {{u"Function"_s, u'F'}, {u"Origin"_s, u'O'}, {u"Usage"_s, u'U'}};
    for (const Row &row : rows)
        TermFixtures::addTerm(database, row.term, row.className, row.facts);
}
