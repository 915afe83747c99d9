#pragma once

#include <QObject>
#include <QString>

// What the review window is doing.
enum class QuizMode {
    Review,
    FillIn,
    SelectTerm,
    SelectDefinition,
    TestFile,
};

// The screen state of one run of the program, apart from the open database: the term shown,
// what the review window is doing and the last file chosen. It lasts from start-up to the end,
// whatever database is opened or created meanwhile, and says when the quiz mode changes.
class Session : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    QuizMode quizMode() const { return m_quizMode; }
    void setQuizMode(QuizMode mode);

    int CurrentTerm = 1;
    // The file the browser last opened, or the study file's starting path; the test file takes
    // its folder from here.
    QString LastFilePath;
    // "Forgive Accents, Punctuation and Small Typos" of the fill-in quiz, as the last one was
    // started (or as the settings file kept it); the settings file keeps it for the next run.
    bool ForgivingAnswers = false;

signals:
    void quizModeChanged(QuizMode mode);

private:
    QuizMode m_quizMode = QuizMode::Review;
};
