#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class Dialogs;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TermDatabase;

// The program's own dialog for choosing a database file to open or a name to save under;
// database.BrowserMode says which. Created once and shown again for every use, so its folder,
// pattern and name text stay from one use to the next.
class FileBrowserDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 10;

    FileBrowserDialog(TermDatabase &database, Dialogs &dialogs, QWidget *parent = nullptr);

    // The start-up state: the type list's two entries, the first chosen ("*.dtb" in the name
    // box and as the pattern), the folder = `startFolder`.
    void initialise(const QString &startFolder);
    // Before showing: title, action caption ("Open"/"Save"), and the name box text when given.
    void prepare(const QString &title, const QString &actionCaption, std::optional<QString> nameText);
    // Re-reads the folder, file and drive lists from the disk.
    void refreshLists();
    QString currentFolder() const;
    // A folder that does not exist or cannot be read leaves the dialog where it was.
    void setCurrentFolder(const QString &folder);
    // What the action button calls: `readDatabase(fullName)` after hiding the dialog in open
    // mode; `writeDatabase(fullName)` in save mode after setting DatabaseFileName and
    // DatabasePath; the dialog then hides itself when database.DatabaseSaved is true.
    void setDatabaseOperations(std::function<void(const QString &)> readDatabase,
                               std::function<void(const QString &)> writeDatabase);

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
    void saveDatabase(const QString &fullName);

    bool changeFolder(const QString &folder);
    void setPattern(const QString &pattern);
    void fillFolderList();
    void fillFileList();
    void fillDriveList();
    void selectDriveOfCurrentFolder();
    void focusNameBox();
    QString fullNameFor(const QString &name) const;

    TermDatabase &m_database;
    Dialogs &m_dialogs;
    std::function<void(const QString &)> m_readDatabase;
    std::function<void(const QString &)> m_writeDatabase;
    QString m_currentFolder;
    QString m_pattern;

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
