#pragma once

#include "core/exchange/importresult.h"

#include "core/database/textencoding.h"

#include <QString>
#include <QStringList>

#include <optional>

// Builds the database of an import, one record of the file at a time, with the editor's rules:
// what a value may hold so that the .dtb file gives it back, the fact limit of a term and the
// term limit of a database. A value the file cannot carry is changed, a record that gives no
// term is left out, and each such change is a line of the report.
class ImportedTerms
{
public:
    // How the file's records are named in the report.
    enum class Records { Rows, Lines, Entries };
    // Stored: facts as a database stores them, a leading ";...;" being their subcategory prefix.
    // Plain: facts as text, shown whole; one that would read as having a prefix gets an empty
    // one in front.
    enum class Facts { Stored, Plain };

    // `fallbackClass` is the class of a term whose record names none: the class the user chose,
    // else the file's name. It must not be blank.
    ImportedTerms(Records records, Facts facts, const QString &fallbackClass);

    // One record of the file, at row, line or entry `number`. The term, the class and each fact
    // may hold line breaks; a fact is cut at them into several. No class (nullopt) gives the
    // fallback class; a blank one stays empty unless the term has facts.
    void add(int number, const QString &term, const std::optional<QString> &className,
             const QStringList &facts);
    // A line about the file as a whole or a record of it.
    void report(const QString &line);
    QString where(int number) const;

    ImportResult take(const QString &description, TextEncoding encoding);

private:
    QString lineValue(const QString &value, const QString &where, const QString &what);
    QStringList factLines(const QStringList &facts, const QString &where);

    Records m_records;
    Facts m_facts;
    QString m_fallbackClass;
    ImportResult m_result;
    // The first record beyond the term limit, and how many came after it.
    std::optional<int> m_firstLeftOut;
    int m_leftOutAfter = 0;
};
