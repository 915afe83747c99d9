#include "ui/files/filebrowserdialog.h"

#include "core/database/databaseevents.h"
#include "core/database/filenamefrompath.h"
#include "core/database/session.h"
#include "core/database/termdatabase.h"
#include "ui/platform/accessiblenames.h"
#include "ui/platform/busycursor.h"
#include "ui/platform/contexthelp.h"
#include "core/platform/dialogs.h"
#include "ui/platform/formcontrols.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>

#include <algorithm>

namespace {

// 6405 x 3480 twips at 15 twips a pixel.
constexpr int DialogWidth = 427;
constexpr int DialogHeight = 232;

const QString DatabasePattern = QStringLiteral("*.dtb");
const QString AllFilesPattern = QStringLiteral("*.*");

struct FileType
{
    QString caption;
    QString pattern;
    std::optional<Exchange::Format> format;
};

const QList<FileType> &databaseTypes()
{
    static const QList<FileType> types = {
        {QStringLiteral("Database Files (*.dtb)"), DatabasePattern, std::nullopt},
        {QStringLiteral("All Files (*.*)"), AllFilesPattern, std::nullopt},
    };
    return types;
}

// Another program's format, with the type the lists show for it. Every one is imported; the
// export list offers those the exchange also writes.
struct ExchangeType
{
    FileType type;
    bool exported = true;
};

const QList<ExchangeType> &exchangeFormats()
{
    static const QList<ExchangeType> formats = {
        {{QStringLiteral("CSV Files (*.csv)"), QStringLiteral("*.csv"), Exchange::Format::Csv}},
        {{QStringLiteral("TSV Files (*.tsv)"), QStringLiteral("*.tsv"), Exchange::Format::Tsv}},
        {{QStringLiteral("Anki Notes (*.txt)"), QStringLiteral("*.txt"), Exchange::Format::Anki}},
        {{QStringLiteral("KVTML Files (*.kvtml)"), QStringLiteral("*.kvtml"), Exchange::Format::Kvtml}},
        {{QStringLiteral("Anki Decks (*.apkg)"), QStringLiteral("*.apkg"), Exchange::Format::AnkiPackage}},
        // A .colpkg is a whole collection, which Anki would put in place of the user's own.
        {{QStringLiteral("Anki Collections (*.colpkg)"), QStringLiteral("*.colpkg"), Exchange::Format::AnkiPackage},
         false},
    };
    return formats;
}

const FileType AllFilesType = {QStringLiteral("All Files (*.*)"), AllFilesPattern, std::nullopt};

// First "All Supported Files", whose pattern lists every format's, so a file of any of them
// shows without choosing its type; then each format; then every file.
const QList<FileType> &importTypes()
{
    static const QList<FileType> types = [] {
        QStringList patterns;
        QList<FileType> formats;
        for (const ExchangeType &format : exchangeFormats()) {
            patterns.append(format.type.pattern);
            formats.append(format.type);
        }
        return QList<FileType>{{QStringLiteral("All Supported Files"), patterns.join(QLatin1Char(';')), std::nullopt}}
               + formats + QList<FileType>{AllFilesType};
    }();
    return types;
}

const QList<FileType> &exportTypes()
{
    static const QList<FileType> types = [] {
        QList<FileType> formats;
        for (const ExchangeType &format : exchangeFormats()) {
            if (format.exported)
                formats.append(format.type);
        }
        return formats + QList<FileType>{AllFilesType};
    }();
    return types;
}

const QList<FileType> &typesOf(FileBrowserDialog::TypeKind kind)
{
    switch (kind) {
    case FileBrowserDialog::TypeKind::Import:
        return importTypes();
    case FileBrowserDialog::TypeKind::Export:
        return exportTypes();
    case FileBrowserDialog::TypeKind::Database:
        break;
    }
    return databaseTypes();
}

FileBrowserDialog::TypeKind typeKindOf(FileBrowserDialog::Mode mode)
{
    switch (mode) {
    case FileBrowserDialog::Mode::Import:
        return FileBrowserDialog::TypeKind::Import;
    case FileBrowserDialog::Mode::Export:
        return FileBrowserDialog::TypeKind::Export;
    case FileBrowserDialog::Mode::Open:
    case FileBrowserDialog::Mode::SaveAs:
        break;
    }
    return FileBrowserDialog::TypeKind::Database;
}

// ".csv" for CSV: the pattern of its type without the "*".
QString extensionOf(Exchange::Format format)
{
    for (const ExchangeType &known : exchangeFormats()) {
        if (known.type.format == format)
            return known.type.pattern.sliced(1);
    }
    return {};
}

bool isExchange(FileBrowserDialog::Mode mode)
{
    return mode == FileBrowserDialog::Mode::Import || mode == FileBrowserDialog::Mode::Export;
}

void fillTypeList(QComboBox *list, const QList<FileType> &types)
{
    list->clear();
    for (const FileType &type : types)
        list->addItem(type.caption);
}
constexpr int FolderPathRole = Qt::UserRole;

QString childPath(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// The name filters of a pattern such as "*.dtb" or "a*.dtb;b*.dtb". As on the system the
// pattern comes from, "*.*" means every file, also one without an extension.
QStringList nameFilters(const QString &pattern)
{
    QStringList filters;
    for (const QString &part : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString filter = part.trimmed();
        if (!filter.isEmpty())
            filters.append(filter == AllFilesPattern ? QStringLiteral("*") : filter);
    }
    return filters;
}

bool isEnterKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool isEnterableFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

}

FileBrowserDialog::FileBrowserDialog(TermDatabase &database, DatabaseEvents &events, Session &session,
                                     Dialogs &dialogs, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_database(database)
    , m_events(events)
    , m_session(session)
    , m_dialogs(dialogs)
    , m_pattern(DatabasePattern)
{
    setObjectName(QStringLiteral("frm_FileBrowser"));
    ContextHelp::setContextNumber(this, HelpContext);
    setFont(FormControls::formFont(true));

    Label1 = FormControls::label(this, "Label1", QStringLiteral("File Name:"));
    Label2 = FormControls::label(this, "Label2", QStringLiteral("Directories:"));
    Label3 = FormControls::label(this, "Label3");
    Label4 = FormControls::label(this, "Label4", QStringLiteral("List Files of Type:"));
    Label5 = FormControls::label(this, "Label5", QStringLiteral("Drives:"));
    // A long path must not widen the fixed-size dialog; the tool tip shows it whole.
    Label3->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    Dir1 = new QListWidget(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setEditable(false);
    AccessibleNames::labelField(Label1, Text1);
    // The files are listed under the name box; "Directories:" names the folder list, not the
    // path below it.
    File1->setAccessibleName(QStringLiteral("Files"));
    AccessibleNames::labelField(Label2, Dir1);
    AccessibleNames::labelField(Label4, Combo1);
    AccessibleNames::labelField(Label5, Drive1);
    // Neither button is the default one, so Enter in a list does not press it; Enter presses
    // a button only when the button has the focus (see eventFilter).
    Command1 = FormControls::button(this, "Command1", QStringLiteral("Open"));
    Command2 = FormControls::button(this, "Command2", QStringLiteral("Cancel"));
    Command1->installEventFilter(this);
    Command2->installEventFilter(this);
    for (QWidget *list : {static_cast<QWidget *>(File1), static_cast<QWidget *>(Dir1)})
        list->setMinimumSize(40, 40);
    // The type list is as wide as its longest entry (fitToControls), so none is cut; a volume's
    // path may be long and is cut instead of widening the dialog.
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Drive1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    auto *layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(Text1, 1, 0);
    layout->addWidget(File1, 2, 0);
    layout->addWidget(Label4, 3, 0);
    layout->addWidget(Combo1, 4, 0);
    layout->addWidget(Label2, 0, 1);
    layout->addWidget(Label3, 1, 1);
    layout->addWidget(Dir1, 2, 1);
    layout->addWidget(Label5, 3, 1);
    layout->addWidget(Drive1, 4, 1);
    layout->addWidget(Command1, 0, 2, 2, 1, Qt::AlignTop);
    layout->addWidget(Command2, 2, 2, Qt::AlignTop);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 3);
    layout->setRowStretch(2, 1);
    fitToControls();

    Text1->installEventFilter(this);
    Dir1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &FileBrowserDialog::runAction);
    connect(Command2, &QPushButton::clicked, this, &FileBrowserDialog::cancel);
    connect(File1, &QListWidget::itemClicked, this, &FileBrowserDialog::pickFile);
    connect(File1, &QListWidget::itemDoubleClicked, this, &FileBrowserDialog::openFile);
    connect(Dir1, &QListWidget::itemDoubleClicked, this, &FileBrowserDialog::enterFolder);
    connect(Combo1, &QComboBox::activated, this, &FileBrowserDialog::chooseType);
    connect(Drive1, &QComboBox::activated, this, &FileBrowserDialog::chooseDrive);
}

void FileBrowserDialog::fitToControls()
{
    // Fixed size: 427 x 232 pixels, or more when the desktop font or a type list needs it.
    Combo1->setMinimumWidth(Combo1->sizeHint().width());
    layout()->invalidate();
    const QSize needed = layout()->minimumSize();
    setFixedSize(std::max(DialogWidth, needed.width()), std::max(DialogHeight, needed.height()));
}

void FileBrowserDialog::initialise(const QString &startFolder)
{
    fillTypeList(Combo1, databaseTypes());
    Combo1->setCurrentIndex(0);
    fitToControls();
    Text1->setText(DatabasePattern);
    m_pattern = DatabasePattern;
    m_mode = Mode::Open;
    m_typeKind = TypeKind::Database;
    // Each kind of file starts on its list's first type.
    for (const TypeKind kind : {TypeKind::Database, TypeKind::Import, TypeKind::Export}) {
        const QString pattern = typesOf(kind).constFirst().pattern;
        m_typeChoices[std::size_t(kind)] = {0, pattern, pattern};
    }
    // Listing the folder and looking up its icons wait for the first show: at start-up the
    // dialog is not on the screen, and a large start folder would hold up the main window.
    m_listsFilled = false;
    m_currentFolder.clear();
    // A start folder that cannot be entered falls back to the home folder, then to the root.
    for (const QString &folder : {startFolder, QDir::homePath(), QStringLiteral("/")}) {
        const QString path = QDir::cleanPath(QDir().absoluteFilePath(folder));
        if (!folder.isEmpty() && isEnterableFolder(path)) {
            m_currentFolder = path;
            break;
        }
    }
}

int FileBrowserDialog::showFor(Mode mode, std::optional<QString> nameText)
{
    prepare(mode, std::move(nameText));
    if (mode == Mode::Open || mode == Mode::Import)
        refreshLists();
    return m_dialogs.runModal(*this);
}

void FileBrowserDialog::prepare(Mode mode, std::optional<QString> nameText)
{
    if (typeKindOf(mode) != m_typeKind)
        switchTypeList(typeKindOf(mode));
    m_mode = mode;
    switch (mode) {
    case Mode::Open:
        setWindowTitle(QStringLiteral("Load Database..."));
        Command1->setText(QStringLiteral("Open"));
        break;
    case Mode::SaveAs:
        setWindowTitle(QStringLiteral("Save Database As..."));
        Command1->setText(QStringLiteral("Save"));
        break;
    case Mode::Import:
        setWindowTitle(QStringLiteral("Import Terms..."));
        Command1->setText(QStringLiteral("Import"));
        break;
    case Mode::Export:
        setWindowTitle(QStringLiteral("Export Terms..."));
        Command1->setText(QStringLiteral("Export"));
        break;
    }
    ContextHelp::setContextNumber(this, isExchange(mode) ? ExchangeHelpContext : HelpContext);
    if (nameText)
        Text1->setText(*nameText);
}

void FileBrowserDialog::refreshLists()
{
    m_listsFilled = true;
    // A folder removed since the last use gives way to the nearest one still there.
    QString folder = m_currentFolder;
    while (!isEnterableFolder(folder) && folder != QLatin1String("/") && !folder.isEmpty())
        folder = QFileInfo(folder).absolutePath();
    if (!changeFolder(folder))
        changeFolder(QDir::homePath());
    fillDriveList();
}

QString FileBrowserDialog::currentFolder() const
{
    return m_currentFolder;
}

void FileBrowserDialog::setCurrentFolder(const QString &folder)
{
    changeFolder(folder);
}

void FileBrowserDialog::reject()
{
    cancel();
}

void FileBrowserDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_listsFilled)
        refreshLists();
    focusNameBox();
}

bool FileBrowserDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Text1) {
        if (isEnterKey(event)) {
            runAction();
            return true;
        }
        if (event->type() == QEvent::FocusIn)
            Text1->selectAll();
    } else if (watched == Dir1 && isEnterKey(event)) {
        enterFolder(Dir1->currentItem());
        return true;
    } else if ((watched == Command1 || watched == Command2) && isEnterKey(event)) {
        static_cast<QPushButton *>(watched)->click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FileBrowserDialog::runAction()
{
    const QString name = Text1->text();
    if (name.contains(QLatin1Char('*'))) {
        setPattern(name);
        focusNameBox();
        return;
    }
    // An empty name box names nothing.
    if (name.isEmpty()) {
        focusNameBox();
        return;
    }
    const QString fullName = fullNameFor(name);
    // A name of a folder moves there instead of opening or saving it; the name box then shows
    // the pattern again.
    if (QFileInfo(fullName).isDir()) {
        if (changeFolder(fullName))
            Text1->setText(m_pattern);
        focusNameBox();
        return;
    }
    switch (m_mode) {
    case Mode::Open:
        openDatabase(fullName);
        break;
    case Mode::SaveAs:
        saveDatabase(fullName);
        break;
    case Mode::Import:
        importFrom(fullName);
        break;
    case Mode::Export:
        exportTo(fullName);
        break;
    }
}

void FileBrowserDialog::openDatabase(const QString &fullName)
{
    m_session.LastFilePath = fullName;
    if (notFound(fullName, QStringLiteral("Error Loading File...")))
        return;
    BusyCursor busy;
    done(QDialog::Accepted);
    emit openChosen(fullName);
}

bool FileBrowserDialog::notFound(const QString &fullName, const QString &errorTitle)
{
    // Only a plain file counts: a device or a pipe of that name holds no terms.
    if (QFileInfo(fullName).isFile())
        return false;
    m_dialogs.message(QStringLiteral("File '") + fullName + QStringLiteral("' not found."), errorTitle,
                      MessageIcon::Exclamation, MessageButtons::Ok);
    focusNameBox();
    return true;
}

void FileBrowserDialog::importFrom(const QString &fullName)
{
    const QString errorTitle = QStringLiteral("Error Importing File...");
    if (notFound(fullName, errorTitle))
        return;
    const std::optional<Exchange::Format> format = chosenFormat(fullName, errorTitle);
    if (!format)
        return;
    done(QDialog::Accepted);
    emit importChosen(fullName, *format);
}

void FileBrowserDialog::exportTo(QString fullName)
{
    const std::optional<Exchange::Format> format = chosenFormat(fullName, QStringLiteral("Error Exporting File..."));
    if (!format)
        return;
    // A name typed without an extension gets the one of its format.
    if (QFileInfo(fullName).suffix().isEmpty())
        fullName += extensionOf(*format);
    if (QFileInfo::exists(fullName)) {
        const MessageAnswer answer = m_dialogs.message(
            QStringLiteral("The File '") + fullName + QStringLiteral("'\nalready exists.\n\nDo you wish to overwrite it?"),
            QStringLiteral("Export Terms..."), MessageIcon::Question, MessageButtons::OkCancel,
            MessageAnswer::Cancel);
        if (answer != MessageAnswer::Ok) {
            focusNameBox();
            return;
        }
    }
    done(QDialog::Accepted);
    emit exportChosen(fullName, *format);
}

std::optional<Exchange::Format> FileBrowserDialog::chosenFormat(const QString &fullName, const QString &errorTitle)
{
    std::optional<Exchange::Format> format = Exchange::formatFromFileName(fullName);
    const QList<FileType> &types = typesOf(m_typeKind);
    const int index = Combo1->currentIndex();
    if (!format && index >= 0 && index < types.size())
        format = types.at(index).format;
    if (!format) {
        m_dialogs.message(QStringLiteral("The format of '") + FileNameFromPath(fullName)
                              + QStringLiteral("' is not known by its extension.\n\n"
                                               "Choose CSV, TSV, Anki notes, KVTML or an Anki package in the list of types."),
                          errorTitle, MessageIcon::Exclamation, MessageButtons::Ok);
        focusNameBox();
    }
    return format;
}

void FileBrowserDialog::switchTypeList(TypeKind kind)
{
    m_typeChoices[std::size_t(m_typeKind)] = {Combo1->currentIndex(), m_pattern, Text1->text()};
    m_typeKind = kind;
    fillTypeList(Combo1, typesOf(kind));
    fitToControls();
    const TypeChoice &restored = m_typeChoices[std::size_t(kind)];
    Combo1->setCurrentIndex(restored.index);
    Text1->setText(restored.nameText);
    m_pattern = restored.pattern;
    if (m_listsFilled)
        fillFileList();
}

void FileBrowserDialog::saveDatabase(QString fullName)
{
    // With the database type chosen, a name typed without an extension gets ".dtb", so the
    // file shows in the list of databases the next time one is opened.
    const int index = Combo1->currentIndex();
    const bool databaseType = index >= 0 && index < databaseTypes().size()
                              && databaseTypes().at(index).pattern == DatabasePattern;
    if (databaseType && QFileInfo(fullName).suffix().isEmpty() && !fullName.endsWith(QLatin1Char('.')))
        fullName += DatabasePattern.sliced(1);
    if (QFileInfo::exists(fullName)) {
        const MessageAnswer answer = m_dialogs.message(
            QStringLiteral("The File '") + fullName
                + QStringLiteral("'\nalready exists.\n\nDo you wish to overwrite it?\n"
                                 "[WARNING:  All comments will be lost]"),
            QStringLiteral("Save Database..."), MessageIcon::Question, MessageButtons::OkCancel,
            MessageAnswer::Cancel);
        if (answer != MessageAnswer::Ok) {
            focusNameBox();
            return;
        }
    }
    const QString previousFileName = m_database.DatabaseFileName;
    const QString previousPath = m_database.DatabasePath;
    // The name as typed; for a typed path, the part after its last "/".
    m_database.DatabaseFileName = FileNameFromPath(fullName);
    m_database.DatabasePath = fullName;
    m_events.setSaved(false);
    emit saveChosen(fullName);
    if (m_database.isSaved()) {
        if (!previousPath.isEmpty() && previousPath != fullName)
            emit savedUnderNewName(previousPath, fullName);
        done(QDialog::Accepted);
        return;
    }
    // Nothing was written under the new name, so the database keeps the file it came from.
    m_database.DatabaseFileName = previousFileName;
    m_database.DatabasePath = previousPath;
    focusNameBox();
}

void FileBrowserDialog::cancel()
{
    focusNameBox();
    m_session.setQuizMode(QuizMode::Review);
    done(QDialog::Rejected);
}

void FileBrowserDialog::chooseType(int index)
{
    const QList<FileType> &types = typesOf(m_typeKind);
    if (index < 0 || index >= types.size())
        return;
    const QString pattern = types.at(index).pattern;
    Text1->setText(pattern);
    setPattern(pattern);
}

void FileBrowserDialog::chooseDrive(int index)
{
    // A volume that cannot be read leaves the dialog in the folder it was in.
    if (!changeFolder(Drive1->itemText(index)))
        selectDriveOfCurrentFolder();
}

void FileBrowserDialog::pickFile(QListWidgetItem *item)
{
    if (item)
        Text1->setText(item->text());
}

void FileBrowserDialog::openFile(QListWidgetItem *item)
{
    if (!item)
        return;
    Text1->setText(item->text());
    runAction();
}

void FileBrowserDialog::enterFolder(QListWidgetItem *item)
{
    if (item)
        changeFolder(item->data(FolderPathRole).toString());
}

bool FileBrowserDialog::changeFolder(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QString path = QDir::cleanPath(QDir(m_currentFolder).absoluteFilePath(folder));
    if (!isEnterableFolder(path))
        return false;
    m_currentFolder = path;
    Label3->setText(path);
    Label3->setToolTip(path);
    fillFolderList();
    fillFileList();
    selectDriveOfCurrentFolder();
    return true;
}

void FileBrowserDialog::setPattern(const QString &pattern)
{
    m_pattern = pattern;
    fillFileList();
}

// The folder list shows the way from "/" down to the current folder, then its sub-folders,
// each indented one step deeper than its parent.
void FileBrowserDialog::fillFolderList()
{
    Dir1->clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const auto addFolder = [this](const QIcon &icon, int depth, const QString &name, const QString &path) {
        auto *item = new QListWidgetItem(icon, QString(depth * 2, QLatin1Char(' ')) + name, Dir1);
        item->setData(FolderPathRole, path);
        item->setToolTip(path);
    };

    addFolder(openIcon, 0, QStringLiteral("/"), QStringLiteral("/"));
    const QStringList parts = m_currentFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path;
    for (int depth = 0; depth < parts.size(); ++depth) {
        path += QLatin1Char('/') + parts.at(depth);
        addFolder(openIcon, depth + 1, parts.at(depth), path);
    }
    Dir1->setCurrentRow(Dir1->count() - 1);

    const QStringList children = QDir(m_currentFolder).entryList(
        QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &child : children)
        addFolder(closedIcon, int(parts.size()) + 1, child, childPath(m_currentFolder, child));
}

// Without QDir::CaseSensitive the filters ignore case, so "*.dtb" also lists "SPANISH.DTB":
// files written by hand on other systems often carry upper-case names.
void FileBrowserDialog::fillFileList()
{
    File1->clear();
    if (m_currentFolder.isEmpty())
        return;
    File1->addItems(QDir(m_currentFolder).entryList(nameFilters(m_pattern), QDir::Files,
                                                    QDir::Name | QDir::IgnoreCase));
}

void FileBrowserDialog::fillDriveList()
{
    QStringList roots;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !volume.rootPath().isEmpty())
            roots.append(volume.rootPath());
    }
    roots.removeDuplicates();
    roots.sort();
    Drive1->clear();
    Drive1->addItems(roots);
    selectDriveOfCurrentFolder();
}

void FileBrowserDialog::selectDriveOfCurrentFolder()
{
    if (m_currentFolder.isEmpty())
        return;
    const QString root = QStorageInfo(m_currentFolder).rootPath();
    if (root.isEmpty())
        return;
    int index = Drive1->findText(root, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        index = 0;
        while (index < Drive1->count() && Drive1->itemText(index) < root)
            ++index;
        Drive1->insertItem(index, root);
    }
    Drive1->setCurrentIndex(index);
}

void FileBrowserDialog::focusNameBox()
{
    Text1->setFocus(Qt::OtherFocusReason);
    Text1->selectAll();
}

// The folder, one "/" and the name as typed, without an added extension. A name that is a
// path from the root is taken as it stands.
QString FileBrowserDialog::fullNameFor(const QString &name) const
{
    if (name.startsWith(QLatin1Char('/')))
        return name;
    return childPath(m_currentFolder, name);
}
