#pragma once

#include "core/memory/studysettings.h"

#include <QDialog>

class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;

// "Study History...": where the history is kept (empty for the default folder), the desired
// retention and the new terms a day. Values in, values out; the caller writes them.
class StudyHistoryDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 620;
    static constexpr int MostNewTermsPerDay = 9999;

    // `defaultFolder` is shown while no folder of the user's is set.
    explicit StudyHistoryDialog(const QString &defaultFolder, QWidget *parent = nullptr);

    void setSettings(const StudySettings &settings);
    StudySettings settings() const;

private:
    void chooseFolder();

    QLineEdit *m_folderBox = nullptr;
    QDoubleSpinBox *m_retentionBox = nullptr;
    QSpinBox *m_newTermsBox = nullptr;
};
