#pragma once

#include "core/exchange/importresult.h"

#include "core/database/textencoding.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Builds the database of an import, one record of the file at a time, with the editor's rules:
// what a value may hold so that the .dtb file gives it back, the fact limit of a term and the
// term limit of a database. A value the file cannot carry is changed, a record that gives no
// term is left out, and each such change is a line of the report. What it keeps of a record is
// bounded by those limits, whatever the file holds.
class ImportedTerms
{
public:
    // How the file's records are named in the report.
    enum class Records { Rows, Lines, Entries, Notes };
    // Stored: facts as a database stores them, a leading ";...;" being their subcategory prefix.
    // Plain: facts as text, shown whole; one that would read as having a prefix gets an empty
    // one in front.
    enum class Facts { Stored, Plain };

    // The report keeps this many lines about records; later ones are only counted.
    static constexpr qsizetype ReportLimit = 1000;

    // `fallbackClass` is the class of a term whose record names none: the class the user chose,
    // else the file's name. It must not be blank.
    ImportedTerms(Records records, Facts facts, const QString &fallbackClass);

    // One record of the file, at row, line or entry `number`: begun, given the values that hold
    // its facts in the file's order, and finished with its term and class. A record begun and
    // not finished is passed over.
    void beginRecord(int number);
    // A cell, field or element of facts: each of its lines is a fact. A fact equal to an earlier
    // one of the record is left out.
    void addFacts(QString value);
    // The term and the class may hold line breaks, which become blanks. No class (nullopt)
    // gives the fallback class; a blank one stays empty unless the term has facts.
    void finishRecord(QString term, const std::optional<QString> &className);

    // TermLimit terms were taken: the records from here on are only counted, and a reader need
    // not read their values.
    bool full() const { return !m_result.database.hasRoomForTerm(); }
    // Whether a record whose term reads `term` gives a term; one that does not is left out.
    static bool namesTerm(QStringView term);

    // A line about the file as a whole; such lines are always kept.
    void report(const QString &line);
    QString where(int number) const;
    // The terms taken so far.
    const TermDatabase &database() const { return m_result.database; }

    ImportResult take(const QString &description, TextEncoding encoding);

private:
    void reportRecord(const QString &line);
    QString lineValue(QString value, const QString &where, const QString &what);
    void addFactLine(QString line);

    Records m_records;
    Facts m_facts;
    QString m_fallbackClass;
    ImportResult m_result;
    // The first record beyond the term limit, and how many came after it.
    std::optional<int> m_firstLeftOut;
    int m_leftOutAfter = 0;

    // The record being read.
    int m_number = 0;
    QStringList m_kept;
    QSet<QString> m_keptSet;
    // Facts found that are not equal to a kept one: the kept ones and those beyond FactLimit.
    qsizetype m_factCount = 0;
    qsizetype m_duplicates = 0;
    QString m_firstDuplicate;
    bool m_backslash = false;
    bool m_factSurrogates = false;
};
