#pragma once

#include "core/documents/documentlines.h"
#include "core/documents/testfile.h"

#include "core/quiz/quizstate.h"
#include "core/quiz/statementquestion.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

class Random;
class TermDatabase;

// Writes a test file one question at a time, so a window can show each question and its
// progress while the file grows. Construction draws the order of the chosen terms; every
// nextQuestion() takes the next term (or, with "Exhaustive Quizzing", the same one while it has
// facts left), builds its statement question as the statement quiz does and adds its lines;
// once all terms have been asked the order starts again behind the line "**XX Finished All
// Terms--Starting Again XX**". finish() gives the header, the questions and the answer key.
// Nothing here reseeds `random`: the window reseeds it before, a seeded source stays
// reproducible. The quiz marks are not touched (no question is answered).
class TestFileGenerator
{
public:
    TestFileGenerator(const TermDatabase &database, const TestFile::Options &options, Random &random);

    // The terms of the chosen classes.
    int availableCount() const { return int(m_state.QuizOrder.size()); }
    // QuizSize: the questions the file will hold (0 when the classes hold no term).
    int size() const { return m_state.QuizSize; }
    // QuestionNumber ("Done:  ") and RemainingCount ("To Go:  ") for the progress display;
    // QuizTerm is the term of the current question.
    const QuizState &state() const { return m_state; }

    // Writes the next question; false when all are written.
    bool nextQuestion();
    // The question nextQuestion() wrote: its line, statements and answers for the window, and
    // whether the boxes of a question without enough statements are due.
    const StatementQuestion &currentQuestion() const { return m_question; }
    // The CorrectChoice (1 to 5) of every question written, in order.
    const QList<int> &AnswerKey() const { return m_answerKey; }

    // The header dated `when`, the questions written so far, each a block of its own, and
    // their key, which starts a page.
    DocumentLines document(const QDateTime &when, const QLocale &locale) const;
    // The file's bytes: the text of document().
    QByteArray finish(const QDateTime &when, const QLocale &locale) const;

private:
    const TermDatabase &m_database;
    const StatementOptions m_statementOptions;
    Random &m_random;
    QuizState m_state;
    StatementQuestion m_question;
    QList<int> m_answerKey;
    DocumentLines m_questions;
};
