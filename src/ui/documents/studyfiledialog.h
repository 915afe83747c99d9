#pragma once

#include "ui/documents/pdfcopy.h"
#include "core/documents/studyfile.h"

#include <QDialog>

class Clock;
class Dialogs;
class ClassListModel;
class TermDatabase;
class Session;

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QShowEvent;

// "&Generate Study File..." (frm_StudyFile): shows the name and folder the program chose for
// the study file and offers the label and class options; OK writes the file. Created once,
// hidden between uses, so the options keep the user's last choices within a run.
class StudyFileDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 520;

    // `clock` dates the file; `writePdf` writes "Also Save as PDF"'s copy.
    StudyFileDialog(TermDatabase &database, Session &session, const ClassListModel &classLists, Dialogs &dialogs,
                    Clock &clock, PdfCopy::Writer writePdf, QWidget *parent = nullptr);

    // The menu command: chooses the file's name and folder, sets the options from the database
    // and the class filter, and shows the dialog modally.
    void GenerateStudyFile();

    QString StudyFileName() const { return m_location.fileName; }
    QString StudyFileFolder() const { return m_location.folder; }

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QCheckBox *Check1 = nullptr;
    QCheckBox *Check2 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

    // "Also Save as PDF": off when the program starts, left as the user set it.
    bool alsoSaveAsPdf() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // OK: writes the file; the dialog stays open when that fails.
    void writeStudyFile();
    StudyFile::ClassesToPrint classesToPrint() const;

    TermDatabase &m_database;
    Session &m_session;
    const ClassListModel &m_classLists;
    Dialogs &m_dialogs;
    Clock &m_clock;
    PdfCopy::Writer m_writePdf;
    StudyFile::Location m_location;
    QCheckBox *m_alsoSaveAsPdf = nullptr;
    bool m_shownBefore = false;
};
