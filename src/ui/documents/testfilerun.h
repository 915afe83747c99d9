#pragma once

#include "core/documents/documentfile.h"
#include "ui/documents/pdfcopy.h"

#include <QObject>

class Clock;
class Dialogs;
class HelpEngine;
class Random;
class RecentFiles;
class QuizView;
class ReviewPresenter;
struct ReviewParts;
class TermDatabase;
class Session;
class TestFileDialog;
class TestFileGenerator;

// "Generate &Test File...": chooses the test file's name and folder, shows the dialog and, on
// OK, writes the test while the review window shows each question with its progress, then
// returns the window to the review of all terms. The window's events run after each question,
// so it repaints; "&End Quiz" stays off until the file is written. The dialog is created once
// and only hidden, so its choices last until the program ends.
class TestFileRun : public QObject
{
    Q_OBJECT

public:
    // `recentFiles` gives the folder while no path was named yet; `clock` dates the file;
    // `writePdf` writes "Also Save as PDF"'s copy.
    TestFileRun(TermDatabase &database, Session &session, const ReviewParts &window, Dialogs &dialogs,
                Random &random, Clock &clock, HelpEngine &help, const RecentFiles &recentFiles,
                PdfCopy::Writer writePdf, QObject *parent = nullptr);

    // The menu command: the file's place from LastFilePath (filled when empty), the dialog
    // prepared and shown modally; OK writes the test, Cancel leaves QuizMode at review.
    void PrepareTestFile();
    // Writes the test the dialog describes to TestFileFolder + TestFileName.
    void GenerateTestFile();

    TestFileDialog &dialog() { return *m_dialog; }
    QString TestFileFolder() const { return m_location.folder; }
    QString TestFileName() const { return m_location.fileName; }

signals:
    // A question is on the screen with its progress, before the window's events run.
    void questionShown(int questionNumber);

private:
    // The done and to-go labels and the bar, from the questions written and left.
    void UpdateProgress(const TestFileGenerator &generator);

    TermDatabase &m_database;
    Session &m_session;
    ReviewPresenter &m_review;
    QuizView &m_view;
    Dialogs &m_dialogs;
    Random &m_random;
    Clock &m_clock;
    const RecentFiles &m_recentFiles;
    PdfCopy::Writer m_writePdf;
    TestFileDialog *m_dialog = nullptr;
    DocumentFile::Location m_location;
};
