#pragma once

#include "core/exchange/exchange.h"

#include <QDialog>
#include <QString>

#include <array>
#include <optional>

class DatabaseEvents;
class Dialogs;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TermDatabase;
class Session;

// The program's own dialog for choosing a database file to open or a name to save under, and
// another program's file to import or export terms.
// Created once and shown again for every use, so its folder, pattern and name text stay from
// one use to the next. Its lists are read from the disk when it is shown, never before.
class FileBrowserDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 10;
    // F1 while importing or exporting.
    static constexpr int ExchangeHelpContext = 550;

    // What the action button does with the name chosen.
    enum class Mode { Open, SaveAs, Import, Export };
    // The type lists: databases (open and save), the formats read, the formats written.
    enum class TypeKind { Database, Import, Export };

    // The save's outcome is read from the database's saved state, which `events` changes.
    FileBrowserDialog(TermDatabase &database, DatabaseEvents &events, Session &session, Dialogs &dialogs,
                      QWidget *parent = nullptr);

    // The start-up state: the type list's two entries, the first chosen ("*.dtb" in the name
    // box and as the pattern), the folder = `startFolder` (one that cannot be entered gives way
    // to the home folder, then to the root). Reads no folder: the lists are filled when the
    // dialog is first shown.
    void initialise(const QString &startFolder);
    // Shows the dialog modally for `mode`, with its title and action caption ("Open"/"Save")
    // and the name box set to `nameText` when given; for opening, the lists are read afresh.
    // Importing and exporting have type lists of their own: the import's starts on "All
    // Supported Files", then each format and all files; the export's lists the formats written
    // and all files. Each list keeps its choice, pattern and name text for its next use.
    // The dialog's result.
    int showFor(Mode mode, std::optional<QString> nameText = std::nullopt);
    // What showFor sets before it shows the dialog.
    void prepare(Mode mode, std::optional<QString> nameText);
    // Re-reads the folder, file and drive lists from the disk.
    void refreshLists();
    QString currentFolder() const;
    // A folder that does not exist or cannot be read leaves the dialog where it was.
    void setCurrentFolder(const QString &folder);

signals:
    // In open mode, after the dialog has hidden itself: the file to read.
    void openChosen(const QString &fullName);
    // In save mode, with DatabaseFileName and DatabasePath already set to the new name: the
    // file to write. The dialog reads whether the database is saved as soon as the signal returns
    // (the listener writes through a direct connection) and hides itself when it is true.
    void saveChosen(const QString &fullName);
    // The database was saved under another name than the file it came from.
    void savedUnderNewName(const QString &previousPath, const QString &fullName);
    // In import mode, after the dialog has hidden itself: the file to import and its format,
    // by its extension or else by the type chosen in the list.
    void importChosen(const QString &fullName, Exchange::Format format);
    // In export mode, after the dialog has hidden itself: the file to write, the format as for
    // an import. A file there already has been allowed to be overwritten.
    void exportChosen(const QString &fullName, Exchange::Format format);

public slots:
    // Escape and a request to close act as the Cancel button.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void runAction();
    void cancel();
    void chooseType(int index);
    void chooseDrive(int index);
    void pickFile(QListWidgetItem *item);
    void openFile(QListWidgetItem *item);
    void enterFolder(QListWidgetItem *item);
    void openDatabase(const QString &fullName);
    void saveDatabase(QString fullName);
    void importFrom(const QString &fullName);
    void exportTo(QString fullName);
    // The format of `fullName` by its extension, else the type chosen in the list; nothing,
    // with a message, when neither names one.
    std::optional<Exchange::Format> chosenFormat(const QString &fullName, const QString &errorTitle);
    // Swaps the type list, its pattern and the name text for those of another kind of files.
    void switchTypeList(TypeKind kind);
    // The fixed size: the form's, or what the controls need when that is more.
    void fitToControls();
    bool notFound(const QString &fullName, const QString &errorTitle);

    bool changeFolder(const QString &folder);
    void setPattern(const QString &pattern);
    void fillFolderList();
    void fillFileList();
    void fillDriveList();
    void selectDriveOfCurrentFolder();
    void focusNameBox();
    QString fullNameFor(const QString &name) const;

    TermDatabase &m_database;
    DatabaseEvents &m_events;
    Session &m_session;
    Dialogs &m_dialogs;
    Mode m_mode = Mode::Open;
    // False until the lists are first read from the disk.
    bool m_listsFilled = false;
    QString m_currentFolder;
    QString m_pattern;
    // What the type list, the pattern and the name box held for each kind of file, when last
    // shown.
    struct TypeChoice
    {
        int index = 0;
        QString pattern;
        QString nameText;
    };
    TypeKind m_typeKind = TypeKind::Database;
    std::array<TypeChoice, 3> m_typeChoices;

    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QListWidget *File1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QListWidget *Dir1 = nullptr;
    QLabel *Label4 = nullptr;
    QComboBox *Combo1 = nullptr;
    QLabel *Label5 = nullptr;
    QComboBox *Drive1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
};
