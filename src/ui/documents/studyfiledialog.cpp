/*
 * Builds a study file from the database's terms and saves it as text, with a PDF beside it if
 * asked. GenerateStudyFile() is the way in: it sets m_location and the state of the options, then
 * runs the dialog modally. OK leads to writeStudyFile(), which reads the check boxes, takes the
 * classes from classesToPrint(), and builds, encodes and saves the document. The dialog closes
 * once the text file is written, even when the PDF fails.
 */
#include "ui/documents/studyfiledialog.h"

#include "core/documents/documentmessages.h"
#include "core/platform/filemessages.h"
#include "core/platform/safewrite.h"
#include "ui/documents/pdfcopy.h"

#include "core/database/session.h"
#include "core/database/termdatabase.h"
#include "core/platform/appfolders.h"
#include "ui/platform/busycursor.h"
#include "core/platform/clock.h"
#include "ui/platform/contexthelp.h"
#include "ui/platform/formcontrols.h"
#include "ui/platform/windowplacement.h"
#include "core/platform/dialogs.h"
#include "core/platform/screentext.h"
#include "core/review/classlistmodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

using namespace Qt::StringLiterals;

StudyFileDialog::StudyFileDialog(TermDatabase &database, Session &session, const ClassListModel &classLists,
                                 Dialogs &dialogs, Clock &clock, PdfCopy::Writer writePdf, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_database(database)
    , m_session(session)
    , m_classLists(classLists)
    , m_dialogs(dialogs)
    , m_clock(clock)
    , m_writePdf(std::move(writePdf))
{
    setObjectName(u"frm_StudyFile"_s);
    setWindowTitle(u"Generate Study File..."_s);
    ContextHelp::setContextNumber(this, HelpContext);

    Label1 = FormControls::label(this, "Label1", u"Study File Name:"_s);
    Label3 = FormControls::label(this, "Label3");
    Label2 = FormControls::label(this, "Label2", u"Study File Path:"_s);
    Label4 = FormControls::label(this, "Label4");
    Label4->setWordWrap(true);

    Check1 = new QCheckBox(u"Print Subcategory Labels"_s, this);
    Check1->setObjectName(u"Check1"_s);
    Check2 = new QCheckBox(u"Labels in Upper Case "_s, this);
    Check2->setObjectName(u"Check2"_s);

    Frame1 = new QGroupBox(u"Classes to print"_s, this);
    Frame1->setObjectName(u"Frame1"_s);
    // Both radio buttons are children of Frame1, which makes them exclusive: checking one unchecks
    // the other.
    Option1 = new QRadioButton(u"All Classes"_s, Frame1);
    Option1->setObjectName(u"Option1"_s);
    Option2 = new QRadioButton(u"Only selected Classes"_s, Frame1);
    Option2->setObjectName(u"Option2"_s);
    Option1->setChecked(true);

    // Made before the buttons, so the focus reaches it before them, as it stands.
    m_alsoSaveAsPdf = PdfCopy::checkBox(this);
    Command1 = new QPushButton(u"OK"_s, this);
    Command1->setObjectName(u"Command1"_s);
    Command1->setDefault(true);
    Command2 = new QPushButton(u"Cancel"_s, this);
    Command2->setObjectName(u"Command2"_s);

    // 4,500 x 3,300 twips.
    Label1->setGeometry(12, 12, 110, 17);
    Label3->setGeometry(126, 12, 162, 17);
    Label2->setGeometry(12, 34, 110, 17);
    Label4->setGeometry(126, 34, 162, 34);
    Check1->setGeometry(12, 74, 276, 20);
    Check2->setGeometry(12, 96, 276, 20);
    Frame1->setGeometry(12, 122, 276, 64);
    // These positions count from the corner of Frame1, their parent, not from that of the dialog.
    Option1->setGeometry(10, 18, 256, 20);
    Option2->setGeometry(10, 38, 256, 20);
    // The PDF box is one more option, on a row of its own above the buttons.
    m_alsoSaveAsPdf->setGeometry(12, 192, 276, 20);
    Command1->setGeometry(40, 220, 100, 25);
    Command2->setGeometry(160, 220, 100, 25);
    setFixedSize(300, 254);

    // The upper-case mark stays as it is; it only counts while labels are printed.
    connect(Check1, &QCheckBox::clicked, this, [this] { Check2->setEnabled(Check1->isChecked()); });
    connect(Command1, &QPushButton::clicked, this, &StudyFileDialog::writeStudyFile);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void StudyFileDialog::GenerateStudyFile()
{
    const QString home = AppFolders::homeFolder();
    // The database's own path is the starting point. Without one it is the home folder, ending in
    // exactly one added slash at most: "/home/a" becomes "/home/a/", and "/home/a/" stays as it
    // is.
    QString startPath = m_database.DatabasePath;
    if (startPath.isEmpty())
        startPath = home.endsWith(u'/') ? home : home + u'/';
    // The test file takes its folder from here.
    m_session.LastFilePath = startPath;
    // The labels get the text ScreenText::cut returns, while writeStudyFile() uses m_location
    // itself, so the display form has no effect on where the file goes.
    m_location = StudyFile::chooseLocation(startPath, home);
    Label3->setText(ScreenText::cut(m_location.fileName));
    Label4->setText(ScreenText::cut(m_location.folder));

    // The label boxes and the class choice are set anew at each opening, over what was chosen
    // before; the PDF box is left alone. With no subcategories there are no labels to print, so
    // both label boxes are unchecked and disabled.
    const bool subcategories = m_database.SubcategoryCount() > 0;
    Check1->setEnabled(subcategories);
    Check1->setChecked(subcategories);
    // The connection to Check1 listens to clicked, which setChecked() does not emit, so Check2 has
    // to be enabled or disabled here as well.
    Check2->setEnabled(subcategories);
    Check2->setChecked(false);

    // Positions below AllClassesPosition count as all classes too. In that case the frame is
    // disabled, as there is no selection to choose; otherwise "Only selected Classes" is
    // preselected and the user may still switch to all.
    const bool allClasses = m_classLists.filterPosition() <= ClassListModel::AllClassesPosition;
    (allClasses ? Option1 : Option2)->setChecked(true);
    Frame1->setEnabled(!allClasses);
    Option1->setEnabled(!allClasses);
    Option2->setEnabled(!allClasses);

    m_dialogs.runModal(*this);
}

// Turns the class filter and the radio buttons into the classes for the build. A combination or a
// single class is returned only while Option2 is checked; whatever fits neither case falls through
// to the full list at the end.
StudyFile::ClassesToPrint StudyFileDialog::classesToPrint() const
{
    const ClassListModel &classLists = m_classLists;
    const int position = classLists.filterPosition();
    if (Option2->isChecked() && position == ClassListModel::CombinationPosition) {
        QStringList classes;
        for (const ClassEntry &entry : classLists.combination())
            classes.append(entry.Class);
        return StudyFile::ClassesToPrint::combination(classes);
    }
    const QList<ClassEntry> &entries = classLists.classes();
    // Single classes follow the combination in the filter: CombinationPosition + 1 gives entry 0,
    // and CombinationPosition + 3 gives entry 2. CombinationPosition itself gives -1, which the
    // range check below turns away before the list is indexed.
    const int entry = position - ClassListModel::CombinationPosition - 1;
    if (Option2->isChecked() && entry >= 0 && entry < entries.size())
        return StudyFile::ClassesToPrint::singleClass(entries[entry].Class);
    QStringList classes;
    for (const ClassEntry &classEntry : entries)
        classes.append(classEntry.Class);
    return StudyFile::ClassesToPrint::allClasses(classes);
}

void StudyFileDialog::writeStudyFile()
{
    BusyCursor busy;
    const StudyFile::Options options{Check1->isChecked(), Check2->isChecked()};
    // The default locale is the system's; tests set their own for the date names.
    const StudyFile::Document document =
        StudyFile::build(m_database, classesToPrint(), options, m_clock.now(), QLocale());
    const SafeWrite::Result written = SafeWrite::writeFile(m_location.path(), StudyFile::encode(document));
    // Returning before accept() leaves the options on the screen for another OK or for Cancel. No
    // PDF is tried when the text file was not written.
    if (!written.ok()) {
        m_dialogs.notice(FileMessages::withCause(DocumentMessages::StudyFileFailed, written.problem, written.errorText),
                         DocumentMessages::ErrorTitle, MessageIcon::Exclamation);
        return;
    }
    // The PDF gets the lines of the document just saved, so both files come from a single build.
    const PdfCopy::Outcome pdf = PdfCopy::write(alsoSaveAsPdf(), m_location.path(), document.lines, m_writePdf);
    // Closes the dialog before the finished box appears. A failed PDF does not prevent this, as
    // the text file is already saved; finished() reports it afterwards.
    accept();
    // The path is filled in last, so a "%1" within a folder name is not mistaken for the place of
    // the term count.
    PdfCopy::finished(m_dialogs,
                      u"A study file containing %1 terms was saved as \n\n%2\n\n"
                      "It may now be accessed with a word processor.\n"
                      "[e.g., using \"Import Text\" in Microsoft Word]"_s
                          .arg(document.termsPrinted)
                          .arg(m_location.path()),
                      u"Study File Finished..."_s, pdf);
}

bool StudyFileDialog::alsoSaveAsPdf() const
{
    return m_alsoSaveAsPdf->isChecked();
}

void StudyFileDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Later showings skip the centring, so a dialog the user has moved is not pulled back to the
    // middle.
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    WindowPlacement::centreOnScreen(*this);
}
