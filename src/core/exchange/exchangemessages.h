/*
 * Builds the lines of reports and errors from fixed texts and the values a caller hands in. The
 * functions keep no state, and their texts tell of changes as done, so they suit a caller that has
 * already made them. A `where` begins its line and is handed over as the start of a sentence, such
 * as "Row 2".
 */
#pragma once

#include <QString>

// The texts that importing and exporting other programs' files report: the lines of an import's
// report, each naming the row, line or entry of the file it is about, and the errors.
namespace ExchangeMessages {

// A value as a report line quotes it: a long one is cut, so that no line is as long as a file.
inline QString shown(const QString &value)
{
    // A value of 80 UTF-16 units stays whole; one of 100 becomes its first 80 and "...", so 83 in
    // all.
    constexpr qsizetype Longest = 80;
    if (value.size() <= Longest)
        return value;
    // Not between the two halves of a character.
    const qsizetype cut = value[Longest - 1].isHighSurrogate() ? Longest - 1 : Longest;
    // When unit 80 opens a surrogate pair, 79 units are kept and the pair is left out whole.
    return value.first(cut) + QLatin1String("...");
}

inline QString readFailed(const QString &path)
{
    return QStringLiteral("There was a problem reading the file\n   '%1'.").arg(path);
}

// `why` stands in the middle of the sentence, so it is a phrase without a full stop.
inline QString notKvtml(const QString &why, qint64 line)
{
    return QStringLiteral("The file is not a KVTML file: %1 (line %2).").arg(why).arg(line);
}

// This one concerns the file as a whole, hence the fixed "File" where others take a place.
inline QString readAsWindows1252()
{
    return QStringLiteral("File: the text is not in the encoding its header declares; it was read as Windows-1252.");
}

inline QString noTerm(const QString &where)
{
    return QStringLiteral("%1: no term; skipped.").arg(where);
}

// `what` is "term" or "class".
inline QString lineBreaksJoined(const QString &where, const QString &what, const QString &value)
{
    // arg() with several strings fills the places in one pass, so a "%1" inside a value stays
    // text.
    return QStringLiteral("%1: the line breaks in the %2 became blanks: \"%3\".").arg(where, what, value);
}

// `value` is the text after the change, given whole and not cut by shown().
inline QString apostropheReplaced(const QString &where, const QString &what, const QString &value)
{
    return QStringLiteral("%1: the %2 began with an apostrophe, which a database file reads as a comment; "
                          "it is \"%3\" now.")
        .arg(where, what, value);
}

inline QString sectionHeaderReplaced(const QString &where, const QString &what, const QString &value)
{
    return QStringLiteral("%1: the %2 reads as the start of a database file's subcategory section; it is \"%3\" now.")
        .arg(where, what, value);
}

inline QString classSupplied(const QString &where, const QString &className)
{
    return QStringLiteral("%1: a term with facts needs a class; it got \"%2\".").arg(where, className);
}

inline QString backslashesReplaced(const QString &where)
{
    return QStringLiteral("%1: a backslash separates facts in a database file; the backslashes in the facts "
                          "became \"/\".")
        .arg(where);
}

// `what` is "term", "class" or "description".
inline QString loneSurrogatesReplaced(const QString &where, const QString &what, const QString &value)
{
    return QStringLiteral("%1: the lone surrogates (halves of a character) in the %2 became U+FFFD: \"%3\".")
        .arg(where, what, shown(value));
}

// Several facts may be concerned, so none is quoted.
inline QString factLoneSurrogatesReplaced(const QString &where)
{
    return QStringLiteral("%1: the lone surrogates (halves of a character) in the facts became U+FFFD.").arg(where);
}

inline QString duplicateFactsLeftOut(const QString &where, qsizetype count, const QString &fact)
{
    // `fact` is the first of the `count` facts left out; a count of 3 reads "3 facts equal to
    // earlier ones".
    if (count == 1)
        return QStringLiteral("%1: a fact equal to an earlier one was left out: \"%2\".").arg(where, shown(fact));
    return QStringLiteral("%1: %2 facts equal to earlier ones were left out, the first \"%3\".")
        .arg(where)
        .arg(count)
        .arg(shown(fact));
}

// `facts` counts what the record had and not what was dropped: 25 with a limit of 20 reads "25
// facts; the facts after the 20th".
inline QString factsLeftOut(const QString &where, qsizetype facts, int limit)
{
    return QStringLiteral("%1: %2 facts; the facts after the %3th were left out.").arg(where).arg(facts).arg(limit);
}

// `one` and `many` name the file's records: "row" and "rows", "note" and "notes", ...
inline QString termLimitReached(const QString &where, int limit, int more, const QString &one,
                                const QString &many)
{
    // `more` does not count the record at `where`. With "row" and "rows", 0 speaks of this row
    // alone, 1 gives "the 1 row after it" and 4 "the 4 rows after it".
    if (more == 0)
        return QStringLiteral("%1: a database holds at most %2 terms; this %3 was left out.").arg(where).arg(limit).arg(one);
    return QStringLiteral("%1: a database holds at most %2 terms; this %3 and the %4 %5 after it were left out.")
        .arg(where)
        .arg(limit)
        .arg(one)
        .arg(more)
        .arg(more == 1 ? one : many);
}

inline QString unclosedQuote(const QString &where)
{
    return QStringLiteral("%1: a quoted cell has no closing quote; the rest of the file is its text.").arg(where);
}

// After the lines a report keeps.
inline QString moreReportLines(qsizetype more)
{
    // `more` is the number of lines that the report does not show.
    return QStringLiteral("... and %1 more").arg(more);
}

// Export.
inline QString tabsReplaced(const QString &where)
{
    // DelimitedTerms::write() reports tabs and line breaks apart, so a row with both gets two
    // lines.
    return QStringLiteral("%1: a tab separates the cells of a TSV file; the tabs became blanks.").arg(where);
}

inline QString lineBreaksReplaced(const QString &where)
{
    return QStringLiteral("%1: a line break ends a row of a TSV file; the line breaks became blanks.").arg(where);
}

inline QString ankiEndsLeftOut(const QString &where)
{
    return QStringLiteral("%1: the blanks and tabs at the ends of the term or a fact cannot go in an Anki note, "
                          "which drops them; they were left out.")
        .arg(where);
}

inline QString ankiClassChanged(const QString &where, const QString &className, const QString &comesBack)
{
    return QStringLiteral("%1: an Anki tag holds no blanks and reads \"_\" as one; the class \"%2\" comes back "
                          "as \"%3\".")
        .arg(where, shown(className), shown(comesBack));
}

inline QString xmlCharactersLeftOut(const QString &where)
{
    return QStringLiteral("%1: characters that XML cannot hold were left out.").arg(where);
}

}
