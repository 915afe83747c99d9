/*
 * Edits the study settings in three fields: a folder, a retention and a daily number of new terms.
 * The constructor builds the controls, setSettings() fills them and settings() reads them back
 * into a new value, so the caller fills the dialog before running it and reads it once it is
 * accepted. Cancel does not put the fields back: settings() gives whatever they hold, however the
 * dialog was closed.
 */
#include "studyhistorydialog.h"

#include "ui/platform/contexthelp.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

StudyHistoryDialog::StudyHistoryDialog(const QString &defaultFolder, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"frm_StudyHistory"_s);
    setWindowTitle(u"Study History"_s);
    setModal(true);
    ContextHelp::setContextNumber(this, HelpContext);

    m_folderBox = new QLineEdit(this);
    m_folderBox->setObjectName(u"txt_Folder"_s);
    // The default folder is only a placeholder: text() stays empty until a folder is entered, so
    // settings() reports "no folder set" and not the default's path.
    m_folderBox->setPlaceholderText(defaultFolder);
    m_folderBox->setMinimumWidth(m_folderBox->fontMetrics().averageCharWidth() * 40);
    auto *browse = new QPushButton(u"&Browse..."_s, this);
    browse->setObjectName(u"cmd_Browse"_s);
    connect(browse, &QPushButton::clicked, this, &StudyHistoryDialog::chooseFolder);
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folderBox, 1);
    folderRow->addWidget(browse);

    m_retentionBox = new QDoubleSpinBox(this);
    m_retentionBox->setObjectName(u"spn_Retention"_s);
    // The box clamps what setSettings() gives it to this range and rounds it to the two decimals
    // set below: 0.876, if in range, becomes 0.88.
    m_retentionBox->setRange(FsrsScheduler::MinimumDesiredRetention, FsrsScheduler::MaximumDesiredRetention);
    m_retentionBox->setDecimals(2);
    m_retentionBox->setSingleStep(0.01);
    m_newTermsBox = new QSpinBox(this);
    m_newTermsBox->setObjectName(u"spn_NewTerms"_s);
    m_newTermsBox->setRange(0, MostNewTermsPerDay);

    auto *note = new QLabel(u"Leave the folder empty for the default one. A new folder and retention take effect "
                            u"when Vocabrix starts again."_s,
                            this);
    note->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(u"cmd_OK"_s);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(u"cmd_Cancel"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout(this);
    form->addRow(u"History folder:"_s, folderRow);
    form->addRow(u"Desired &retention:"_s, m_retentionBox);
    form->addRow(u"&New terms per day:"_s, m_newTermsBox);
    form->addRow(note);
    form->addRow(buttons);
}

void StudyHistoryDialog::setSettings(const StudySettings &settings)
{
    m_folderBox->setText(settings.historyFolder);
    m_retentionBox->setValue(settings.desiredRetention);
    m_newTermsBox->setValue(settings.newTermsPerDay);
}

StudySettings StudyHistoryDialog::settings() const
{
    StudySettings settings;
    // Spaces alone trim to an empty string and so count as the default folder.
    settings.historyFolder = m_folderBox->text().trimmed();
    // What the box shows, not the binary neighbour of it.
    settings.desiredRetention = std::round(m_retentionBox->value() * 100.0) / 100.0;
    settings.newTermsPerDay = m_newTermsBox->value();
    return settings;
}

void StudyHistoryDialog::chooseFolder()
{
    // The chooser starts at the folder entered, or at the default while the box is empty.
    const QString start = m_folderBox->text().isEmpty() ? m_folderBox->placeholderText() : m_folderBox->text();
    const QString folder = QFileDialog::getExistingDirectory(this, u"Study History Folder"_s, start);
    // A cancelled chooser returns an empty string; writing that would wipe the folder already
    // entered.
    if (!folder.isEmpty())
        m_folderBox->setText(folder);
}
