#pragma once

#include "subcategoryrecord.h"
#include "termrecord.h"
#include "textencoding.h"

#include <QList>
#include <QString>

// The open database: its tables, as read from or written to a .dtb file, and the state flags
// that say which file it is and whether it has unsaved changes.
class TermDatabase
{
public:
    static constexpr int TermLimit = 1000;
    static constexpr int SubcategoryLimit = 10;
    // Room for positions 0 to TermLimit + 1: position 0 is never a term, and the editor builds
    // a new term one place beyond the last.
    static constexpr int TermTableSize = TermLimit + 2;

    TermDatabase();

    // Empties the tables and the counts; the state flags stay.
    void clearTables();
    // Takes over the tables, description and encoding of a freshly read database; the state
    // flags (path, saved, loaded, ...) stay, since the caller decides what a load changes.
    void adoptContent(TermDatabase &&fresh);

    int SubcategoryCount() const { return int(SubcategoryTable.size()); }

    // Content: what the file holds.
    QList<TermRecord> TermTable;
    int TermCount = 0;
    QList<SubcategoryRecord> SubcategoryTable;
    bool HasSubcategories = false;
    QString DatabaseDescription;
    TextEncoding Encoding = TextEncoding::Windows1252;

    // State flags.
    QString DatabasePath;
    QString DatabaseFileName;
    bool DatabaseSaved = false;
    bool DatabaseLoaded = false;
    int CurrentTerm = 1;
    qint16 QuizMode = 0;
    QString LastFilePath;
};

// What the review window is doing (TermDatabase::QuizMode).
namespace QuizModes {
constexpr qint16 QuizModeReview = 0;
constexpr qint16 QuizModeFillIn = 1;
constexpr qint16 QuizModeSelectTerm = 2;
constexpr qint16 QuizModeSelectDefinition = 3;
constexpr qint16 QuizModeTestFile = 4;
}
