/*
 * Prepares and produces a whole test in one go: clampSize(), startPath() and chooseLocation()
 * settle its size and place, and generate() drives a TestFileGenerator to its end while gathering
 * the notices its questions raise.
 */
#include "core/documents/testfile.h"

#include "core/documents/testfilegenerator.h"

#include "core/quiz/quizmessages.h"
#include "core/quiz/quizorder.h"

using namespace Qt::StringLiterals;

namespace TestFile {

int clampSize(const QString &typed, int available, bool exhaustive)
{
    // With 50 available the limit is 50, or 2000 when exhaustive; with 3000 available it is 2000
    // either way.
    return clampQuizSize(typed, exhaustive ? MaxSize : qMin(available, MaxSize));
}

QString startPath(const QString &lastFilePath, const QString &mostRecentPath, const QString &programFolder)
{
    if (!lastFilePath.isEmpty())
        return lastFilePath;
    if (!mostRecentPath.isEmpty())
        return mostRecentPath;
    return programFolder.endsWith(u'/') ? programFolder : programFolder + u'/';
}

DocumentFile::Location chooseLocation(const QString &startPath, const QString &fallbackFolder,
                                      const DocumentFile::ExistsTest &exists)
{
    return DocumentFile::chooseLocation(u"TEST_"_s, LastNumber, startPath, fallbackFolder, exists);
}

Document generate(const TermDatabase &database, const Options &options, Random &random, const QDateTime &when,
                  const QLocale &locale)
{
    Document document;
    TestFileGenerator generator(database, options, random);
    while (generator.nextQuestion()) {
        const StatementQuestion &question = generator.currentQuestion();
        if (question.notEnoughUniqueDefinitions)
            document.notices.append(QuizMessages::NotEnoughUniqueDefinitions);
        if (question.fewStatements)
            document.notices.append(QuizMessages::questionType(question.QuestionType));
    }
    // Read after the loop, when the generator holds every question and its key.
    document.lines = generator.document(when, locale);
    document.questions = generator.state().QuestionNumber;
    return document;
}

}
