/*
 * Generates a multiple-choice test as a text file. The constructor fixes the order of the terms
 * and the number of questions, each nextQuestion() appends one question to m_questions and its
 * answer to m_answerKey, and finish() puts the heading before the questions and the key after
 * them. Call nextQuestion() until it returns false before finish().
 */
#include "testfilegenerator.h"

#include "database/termdatabase.h"
#include "database/textcodec.h"
#include "quiz/quizorder.h"
#include "quiz/statementpool.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int RuleLength = 60;
// A question of five statements names one of them; one of four has a fifth answer line.
constexpr int LetteredStatements = 5;

QChar keyLetter(int correctChoice)
{
    // Choices count from 1: 3 gives "C". Values outside 1 to 5 are pulled to the nearest end, so 0
    // gives "A" and 9 gives "E".
    return QLatin1Char(char('A' + qBound(1, correctChoice, 5) - 1));
}

}

TestFileGenerator::TestFileGenerator(const TermDatabase &database, const TestFile::Options &options, Random &random)
    : m_database(database)
    , m_statementOptions(options.statements)
    , m_random(random)
{
    m_state.QuizOrder = BuildQuizOrder(database, options.classChoice, options.combination, random);
    const int available = availableCount();
    // With no term available the size is 0, so nextQuestion() returns false before it can index an
    // empty order.
    m_state.QuizSize = available > 0 ? qBound(0, options.size, TestFile::MaxSize) : 0;
    m_state.RemainingCount = m_state.QuizSize;
    m_state.FactsLeft = 0;
    m_state.QuestionNumber = 0;
    m_state.OrderPosition = 0;
    resetRecentFalseStatements(m_state, available, m_statementOptions.filterActive(database));
    m_answerKey.reserve(m_state.QuizSize);
}

bool TestFileGenerator::nextQuestion()
{
    if (m_state.RemainingCount <= 0)
        return false;
    // An exhaustive test stays on a term while facts are left; otherwise each question moves to
    // another term. FactsLeft starts at 0, so the first question always picks a term and builds
    // its pool.
    if (m_state.FactsLeft <= 0 || !m_statementOptions.exhaustive) {
        ++m_state.OrderPosition;
        // When the terms run out, the same order starts again: with 3 terms, the fourth move sets
        // the position from 4 back to 1.
        if (m_state.OrderPosition > availableCount()) {
            appendLine(m_questions, {});
            appendLine(m_questions, u"**XX Finished All Terms--Starting Again XX**"_s);
            appendLine(m_questions, {});
            m_state.OrderPosition = 1;
        }
        // OrderPosition counts from 1, QuizOrder from 0.
        m_state.QuizTerm = m_state.QuizOrder[m_state.OrderPosition - 1];
        BuildStatementPool(m_state, m_database, m_statementOptions, m_random);
    }
    --m_state.RemainingCount;
    ++m_state.QuestionNumber;

    m_question = BuildStatementQuestion(m_state, m_database, m_statementOptions, m_random);
    appendLine(m_questions, {});
    appendLine(m_questions, u" #"_s + QString::number(m_state.QuestionNumber) + u".\t"_s + m_question.questionLine);
    const Statements &statements = m_question.statements;
    for (int k = 0; k < statements.size(); ++k)
        appendLine(m_questions, u"   "_s + statementLetterLabel(k) + statements[k].Text);
    if (statements.size() < LetteredStatements)
        appendLine(m_questions, u"    E."_s + m_question.choices[4]);
    // One entry per question, in the order asked, so that an answer's index plus 1 is its question
    // number in the key.
    m_answerKey.append(m_question.CorrectChoice);
    return true;
}

QByteArray TestFileGenerator::finish(const QDateTime &when, const QLocale &locale) const
{
    QString text;
    appendLine(text, {});
    appendLine(text, u"** Vocabrix Automatic Quiz Generation **"_s);
    appendLine(text, {});
    appendLine(text, u"Generated From:  \t"_s + m_database.DatabaseFileName);
    appendLine(text, u"File Description:  \t"_s + m_database.DatabaseDescription);
    appendLine(text, u"Time Generated:  \t"_s + DocumentFile::timeGenerated(when, locale));
    // This is the planned size, which matches the questions written only once nextQuestion() has
    // returned false.
    appendLine(text, u"Size:  \t\t\t"_s + QString::number(m_state.QuizSize) + u"  Questions"_s);
    // "Exhausive" is the word the file has always carried.
    appendLine(text, u"Mode:  \t\t\t"_s + (m_statementOptions.exhaustive ? u"Exhausive"_s : u"1 Question Per term"_s),
               false);
    appendLine(text, QString(RuleLength, u'='));
    appendLine(text, {});
    text += m_questions;
    appendLine(text, {});
    appendLine(text, u"ANSWER KEY:"_s);
    appendLine(text, {});
    for (int q = 0; q < m_answerKey.size(); ++q)
        appendLine(text, QString::number(q + 1) + u".  \t"_s + keyLetter(m_answerKey[q]), false);
    // The text is encoded only here, when heading, questions and key are complete.
    return DocumentFile::encode(text);
}

void TestFileGenerator::appendLine(QString &text, const QString &line, bool extraCr)
{
    // A line ends in CR CR LF with the extra CR and in plain CR LF without it, as the mode line
    // and the key's answers do.
    text += line;
    // Word processors of the time expected the extra CR.
    if (extraCr)
        text += u'\r';
    text += QLatin1StringView(TextCodec::LineEnd);
}
