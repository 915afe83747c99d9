#pragma once

#include "core/review/displayoptions.h"
#include "core/review/subcategoryfilter.h"

#include "core/database/session.h"
#include "core/database/subcategoryrecord.h"

#include <QList>
#include <QString>
#include <QStringView>

class TermDatabase;

// The text of the definition box, built line by line. Every line ends with CR LF.
namespace DefinitionText {

// One line: the line spacer, the bullet " - " (none in the select-the-definition quiz), the
// text without its subcategory prefix and leading blanks, CR LF. An empty text adds nothing.
void AppendDefinitionLine(QString &definitionText, QStringView text, const DisplayOptions &options,
                          QuizMode quizMode);

// Puts "Name:  " in front of `text` for every subcategory whose code the prefix holds, in table
// order, so the last one in the table ends up first. Unchanged while labels are off.
QString PrefixSubcategoryLabels(QStringView prefix, const QString &text,
                                const QList<SubcategoryRecord> &subcategories,
                                const DisplayOptions &options);

// "class:  " or "CLASS:  ", the label of the class line in a database with subcategories.
QString classLabel(const DisplayOptions &options);

// The definition of a term of a database without a subcategories section: "Class:  " and the
// class (or a bare bullet), then every fact without its prefix.
QString plainDefinition(const TermDatabase &database, int term, const DisplayOptions &options,
                        QuizMode quizMode);

// The definition of a term of a database with a subcategories section, under the filter.
QString BuildSubcategoryDefinition(const TermDatabase &database, int term,
                                   const DisplayOptions &options, const SubcategoryFilter &filter,
                                   QuizMode quizMode);

// What the definition box shows for the term: the subcategory definition when the database has
// a subcategories section, the plain one otherwise.
QString termDefinition(const TermDatabase &database, int term, const DisplayOptions &options,
                       const SubcategoryFilter &filter, QuizMode quizMode);

// A fact as the labelled views show it: its labels and the text after its prefix, or the
// fact unchanged when it has no prefix.
QString labelledFact(QStringView fact, const QList<SubcategoryRecord> &subcategories,
                     const DisplayOptions &options);

}
