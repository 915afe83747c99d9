#pragma once

#include "core/database/termdatabase.h"
#include "support/termfixtures.h"

#include <QDateTime>
#include <QStringList>

// Four words over three classes and three subcategories, the code of "Verbs" standing before
// that of "Adjectives" in the table; "run" carries every kind of tagged and untagged fact.
inline void fillStudyWords(TermDatabase &database)
{
    using namespace Qt::StringLiterals;
    struct Row
    {
        QString term;
        QString className;
        QStringList facts;
    };
    const QList<Row> rows = {
        {u"run"_s, u"Verbs list"_s,
         {u";B; to move fast"_s, u"plain  fact  "_s, u";AB;quick"_s, u";Z;unknown"_s, u";;no code"_s}},
        {u"blue"_s, u"Colours"_s, {u";A; a colour"_s}},
        {u"tree"_s, u"Nature"_s, {}},
        {u"sky"_s, u"Colours"_s, {u"above"_s, u";N;noun"_s}},
    };
    database.clearTables();
    database.HasSubcategories = true;
    database.SubcategoryTable = {{u"Verbs"_s, u'B'}, {u"Adjectives"_s, u'A'}, {u"Nouns"_s, u'N'}};
    for (const Row &row : rows)
        TermFixtures::addTerm(database, row.term, row.className, row.facts);
    database.DatabaseDescription = u"Test words"_s;
    database.DatabaseFileName = u"words.dtb"_s;
}

// Monday, March 04, 2024 09:05 PM.
inline QDateTime studyWordsTime()
{
    return QDateTime(QDate(2024, 3, 4), QTime(21, 5));
}
