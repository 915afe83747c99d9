#pragma once

#include "core/documents/documentfile.h"
#include "core/documents/documentlines.h"

#include "core/database/subcategoryrecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

class TermDatabase;

// The study sheet: a short header, then every chosen term with its class and its facts, one a
// line, grouped by subcategory. Plain text for a word processor, every line ending in CR LF.
namespace StudyFile {

// The highest number a study file gets; it is taken without looking once 1 to 99 are used.
constexpr int LastNumber = 100;

struct Options
{
    bool PrintSubcategoryLabels = false;
    bool LabelsInUpperCase = false;
};

// The terms to print: the classes in printing order and the header's class line.
struct ClassesToPrint
{
    QString classLine;
    QStringList classes;

    // Every class, in the order of the class lists.
    static ClassesToPrint allClasses(const QStringList &sortedClasses);
    // The classes of the class combination, in its order.
    static ClassesToPrint combination(const QStringList &combinationClasses);
    static ClassesToPrint singleClass(const QString &className);
};

struct Document
{
    // The header, then a block for every term.
    DocumentLines lines;
    int termsPrinted = 0;

    QString text() const { return lines.text(); }
};

// The fact's first subcategory code, or empty. A fact that begins with ";" but has no second
// ";" has no prefix and so no code, as everywhere else in the program.
QString FactCode(QStringView fact);
// The text of a fact line without its leading TAB.
QString FormatStudyFact(QStringView fact, const QList<SubcategoryRecord> &subcategories, const Options &options);

// The date line, the file's place and its writing are those of every generated document.
using DocumentFile::timeGenerated;

Document build(const TermDatabase &database, const ClassesToPrint &classes, const Options &options,
               const QDateTime &when, const QLocale &locale);
// The document's bytes: Windows-1252 when every character fits, else UTF-8 with a byte order mark.
QByteArray encode(const Document &document);

using Location = DocumentFile::Location;
using ExistsTest = DocumentFile::ExistsTest;
using DocumentFile::fileExists;

// The folder of `startPath` (up to and including its last "/") and the first free
// STUDY_n.TXT there, n from 1 to 99, else STUDY_100.TXT. When the folder cannot be searched the
// numbering goes on in `fallbackFolder` with the next number. At most 99 tests are made.
Location chooseLocation(const QString &startPath, const QString &fallbackFolder, const ExistsTest &exists = fileExists);

using DocumentFile::write;

}
