#pragma once

#include "core/documents/documentfile.h"
#include "core/documents/documentlines.h"

#include "core/quiz/classchoice.h"
#include "core/quiz/statementoptions.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

class Random;
class TermDatabase;

// The printable test: statement questions as the statement quiz asks them, then the answer key.
// Plain text for a word processor (TestFileGenerator writes it question by question).
namespace TestFile {

// The highest number a test file gets; it is taken without looking once 1 to 999 are used.
constexpr int LastNumber = 1000;
// The answer key has room for this many questions.
constexpr int MaxSize = 2000;

struct Options
{
    // The number of questions, after OK's clamps (clampSize).
    int size = 0;
    // The dialog's class list: every class, one class, or the combination's classes.
    ClassChoice classChoice;
    QStringList combination;
    // The review window's subcategory filter and labels with the dialog's "Exhaustive Quizzing"
    // and distribution scroll bar (0 to 20, the positive share in steps of 5 percent).
    StatementOptions statements;
};

// OK's reading of the size box: the absolute value, at least 1, at most MaxSize, and without
// the exhaustive option at most `available` (with it a term can give several questions).
int clampSize(const QString &typed, int available, bool exhaustive);

// Where the test file starts looking: the last path named, else the most recent file, else the
// program's folder with a "/" at its end.
QString startPath(const QString &lastFilePath, const QString &mostRecentPath, const QString &programFolder);

// The folder of `startPath` and the first free TEST_n.TXT there, n from 1 to 999, else
// TEST_1000.TXT; an unsearchable folder gives way to `fallbackFolder`.
DocumentFile::Location chooseLocation(const QString &startPath, const QString &fallbackFolder,
                                      const DocumentFile::ExistsTest &exists = DocumentFile::fileExists);

struct Document
{
    DocumentLines lines;
    int questions = 0;
    // The boxes the window shows while it writes the questions, in order.
    QStringList notices;

    // The file's bytes: Windows-1252 when every character fits, else UTF-8 with a byte order mark.
    QByteArray bytes() const { return DocumentFile::encode(lines.text()); }
};

// The whole test at once. `random` is not reseeded here, so a seeded source gives the same
// questions every time; `when` dates the header.
Document generate(const TermDatabase &database, const Options &options, Random &random, const QDateTime &when,
                  const QLocale &locale);

}
