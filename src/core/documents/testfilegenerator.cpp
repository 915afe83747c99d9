/*
 * Writes a statement quiz as printable lines, one question at a time. The constructor fixes the
 * order of the terms and the number of questions in m_state; each successful nextQuestion() moves
 * that state on, adds a block to m_questions and an entry to m_answerKey. document() puts the
 * header before the questions and the key after them without changing anything, so the full test
 * is there only once nextQuestion() has returned false.
 */
#include "core/documents/testfilegenerator.h"

#include "core/database/termdatabase.h"
#include "core/quiz/quizorder.h"
#include "core/quiz/statementpool.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int RuleLength = 60;
// Most lines of the file carry the extra CR that word processors of the time expected.
constexpr DocumentLines::LineEnd ExtraCr = DocumentLines::LineEnd::CrCrLf;
constexpr DocumentLines::LineEnd PlainEnd = DocumentLines::LineEnd::CrLf;
// A question of five statements names one of them; one of four has a fifth answer line.
constexpr int LetteredStatements = 5;

QChar keyLetter(int correctChoice)
{
    // Choice 3 gives C; values outside 1 to 5 are held to A or E.
    return QLatin1Char(char('A' + qBound(1, correctChoice, 5) - 1));
}

}

TestFileGenerator::TestFileGenerator(const TermDatabase &database, const TestFile::Options &options, Random &random)
    : m_database(database)
    , m_statementOptions(options.statements)
    , m_random(random)
{
    // Draws from `random` before any question does, so moving this call can change the test a
    // seeded source gives.
    m_state.QuizOrder = BuildQuizOrder(database, options.classChoice, options.combination, random);
    const int available = availableCount();
    // With nothing available the size is 0, so the first nextQuestion() returns false before it
    // indexes QuizOrder.
    m_state.QuizSize = available > 0 ? qBound(0, options.size, TestFile::MaxSize) : 0;
    m_state.RemainingCount = m_state.QuizSize;
    m_state.FactsLeft = 0;
    m_state.QuestionNumber = 0;
    m_state.OrderPosition = 0;
    resetRecentFalseStatements(m_state, available, database, m_statementOptions);
    m_answerKey.reserve(m_state.QuizSize);
}

bool TestFileGenerator::nextQuestion()
{
    if (m_state.RemainingCount <= 0)
        return false;
    // A restart block is printed on the page of the question it comes before.
    m_questions.startBlock();
    // An exhaustive quiz stays on its term while FactsLeft is above 0; otherwise every question
    // moves to the next term. FactsLeft and OrderPosition are set to 0 at the start so that the
    // first call takes the first term.
    if (m_state.FactsLeft <= 0 || !m_statementOptions.exhaustive) {
        ++m_state.OrderPosition;
        // OrderPosition counts from 1. With 3 available, stepping past the third gives 4, so the
        // notice is printed and the position returns to 1, which is QuizOrder[0].
        if (m_state.OrderPosition > availableCount()) {
            m_questions.append(QString(), ExtraCr);
            m_questions.append(u"**XX Finished All Terms--Starting Again XX**"_s, ExtraCr);
            m_questions.append(QString(), ExtraCr);
            m_state.OrderPosition = 1;
        }
        m_state.QuizTerm = m_state.QuizOrder[m_state.OrderPosition - 1];
        BuildStatementPool(m_state, m_database, m_statementOptions, m_random);
    }
    // Both counts change before the question is built, so BuildStatementQuestion() is handed the
    // new number in m_state.
    --m_state.RemainingCount;
    ++m_state.QuestionNumber;

    m_question = BuildStatementQuestion(m_state, m_database, m_statementOptions, m_random);
    m_questions.append(QString(), ExtraCr);
    m_questions.append(u" #"_s + QString::number(m_state.QuestionNumber) + u".\t"_s + m_question.questionLine, ExtraCr);
    const Statements &statements = m_question.statements;
    for (int k = 0; k < statements.size(); ++k)
        m_questions.append(u"   "_s + statementLetterLabel(k) + statements[k].Text, ExtraCr);
    if (statements.size() < LetteredStatements)
        m_questions.append(u"    E."_s + m_question.choices[4], ExtraCr);
    // One entry for each question, in order, so that document() can number the key from the index
    // alone.
    m_answerKey.append(m_question.CorrectChoice);
    return true;
}

DocumentLines TestFileGenerator::document(const QDateTime &when, const QLocale &locale) const
{
    DocumentLines lines;
    lines.append(QString(), ExtraCr);
    lines.append(u"** Vocabrix Automatic Quiz Generation **"_s, ExtraCr);
    lines.append(QString(), ExtraCr);
    lines.append(u"Generated From:  \t"_s + m_database.DatabaseFileName, ExtraCr);
    lines.append(u"File Description:  \t"_s + m_database.DatabaseDescription, ExtraCr);
    lines.append(u"Time Generated:  \t"_s + DocumentFile::timeGenerated(when, locale), ExtraCr);
    lines.append(u"Size:  \t\t\t"_s + QString::number(m_state.QuizSize) + u"  Questions"_s, ExtraCr);
    // "Exhausive" is the word the file has always carried.
    lines.append(u"Mode:  \t\t\t"_s + (m_statementOptions.exhaustive ? u"Exhausive"_s : u"1 Question Per term"_s),
                 PlainEnd);
    lines.append(QString(RuleLength, u'='), ExtraCr);
    lines.append(QString(), ExtraCr);
    lines.append(m_questions);
    lines.startBlock(true);
    lines.append(QString(), ExtraCr);
    lines.append(u"ANSWER KEY:"_s, ExtraCr);
    lines.append(QString(), ExtraCr);
    for (int q = 0; q < m_answerKey.size(); ++q)
        lines.append(QString::number(q + 1) + u".  \t"_s + keyLetter(m_answerKey[q]), PlainEnd);
    return lines;
}

QByteArray TestFileGenerator::finish(const QDateTime &when, const QLocale &locale) const
{
    return DocumentFile::encode(document(when, locale).text());
}
