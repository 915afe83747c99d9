#include "ui/review/reviewwindow.h"

#include "ui/review/classcombinationchooser.h"
#include "ui/review/classcombinationdialog.h"
#include "ui/review/classlistrows.h"
#include "core/review/definitiontext.h"
#include "core/review/missedterms.h"
#include "ui/review/printedsurface.h"
#include "ui/review/quizview.h"
#include "ui/review/reviewmenubar.h"
#include "core/review/termnavigation.h"

#include "core/database/session.h"
#include "core/database/termdatabase.h"
#include "ui/platform/accessiblenames.h"
#include "core/platform/clock.h"
#include "ui/platform/contexthelp.h"
#include "core/platform/dialogs.h"
#include "ui/platform/formcontrols.h"
#include "core/platform/helpengine.h"
#include "ui/platform/screenfit.h"
#include "core/platform/screentext.h"
#include "ui/platform/windowplacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTextCursor>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QColor ProgressFill(0, 0, 128);
const QColor ProgressTrough(255, 255, 192);

QRadioButton *makeOption(QWidget *parent, const char *name, const QString &text = {})
{
    auto *option = new QRadioButton(text, parent);
    option->setObjectName(QLatin1StringView(name));
    // Painted in the window's background colour, not as a button face.
    option->setBackgroundRole(QPalette::Window);
    return option;
}

QFrame *makeShape(QWidget *parent, const char *name, const QColor &fill)
{
    auto *shape = new QFrame(parent);
    shape->setObjectName(QLatin1StringView(name));
    QPalette palette = shape->palette();
    palette.setColor(QPalette::Window, fill);
    palette.setColor(QPalette::WindowText, Qt::black);
    shape->setPalette(palette);
    shape->setAutoFillBackground(true);
    return shape;
}

// Sees the events of the objects it is installed on before they do; `filter` returns true for
// an event it consumes.
class EventWatcher : public QObject
{
public:
    EventWatcher(QObject *parent, std::function<bool(QObject *, QEvent *)> filter)
        : QObject(parent)
        , m_filter(std::move(filter))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override { return m_filter(watched, event); }

private:
    std::function<bool(QObject *, QEvent *)> m_filter;
};

// Between polls of the clock while a held button waits for its repeat delay.
constexpr int RepeatPollMilliseconds = 10;

const QString AllClassesEntry = u"[ All Classes ]"_s;
const QString CombinationEntry = u"[ Combination of Classes... ]"_s;
} // namespace

ReviewWindow::ReviewWindow(TermDatabase &database, Session &session, Dialogs &dialogs, Clock &clock,
                           QWidget *parent)
    : QMainWindow(parent)
    , m_database(database)
    , m_session(session)
    , m_dialogs(dialogs)
    , m_clock(clock)
{
    setObjectName(u"frm_drill1"_s);
    ContextHelp::setContextNumber(this, HelpContext);
    // A .dtb dropped from a file manager opens as one chosen in the file browser.
    setAcceptDrops(true);
    setFont(FormControls::formFont(true));

    m_surface = new PrintedSurface(this);
    m_surface->setObjectName(u"printedSurface"_s);
    setCentralWidget(m_surface);

    createControls();
    m_classCombination = new ClassCombinationChooser(m_classLists, m_dialogs, this);
    m_menuBar = new ReviewMenuBar(this);
    setMenuBar(m_menuBar);
    connectCommandSignals();
    HideQuizControls();
    m_quizView = new QuizView(*this);

    m_repeatTimer = new QTimer(this);
    m_repeatTimer->setObjectName(u"repeatTimer"_s);
    connectReviewControls();

    setMinimumSize(MinimumOuterWidth, MinimumOuterHeight);
    // 9330 x 6060 twips at 15 twips a pixel.
    resize(622, 404);
    ScreenFit::fitOnFirstShow(this);
}

ReviewWindow::~ReviewWindow()
{
    if (m_keyPreview)
        qApp->removeEventFilter(this);
    // Its event filters look at this window's controls, which are being taken down with it.
    delete m_quizView;
    m_quizView = nullptr;
}

void ReviewWindow::createControls()
{
    QWidget *surface = m_surface;

    Label14 = FormControls::label(surface, "Label14");
    Label14->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Label1 = FormControls::label(surface, "Label1");
    Label1->setFont(FormControls::formFont(true, 12));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    Label6 = FormControls::label(surface, "Label6");
    Label6->setAlignment(Qt::AlignRight | Qt::AlignTop);

    Text2 = new QPlainTextEdit(surface);
    Text2->setObjectName(u"Text2"_s);
    Text2->setFont(FormControls::formFont(false, 9.75));
    // For reading: typing changes nothing, but the text can be selected and copied.
    Text2->setAccessibleName(u"Definition"_s);
    Text2->setReadOnly(true);
    Text2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette definitionPalette = Text2->palette();
    definitionPalette.setColor(QPalette::Base, Qt::white);
    definitionPalette.setColor(QPalette::Text, Qt::black);
    Text2->setPalette(definitionPalette);

    Line1 = new QFrame(surface);
    Line1->setObjectName(u"Line1"_s);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    Line1->setLineWidth(1);

    Label12 = FormControls::label(surface, "Label12", u"Back"_s);
    Label12->setAlignment(Qt::AlignCenter);
    Label13 = FormControls::label(surface, "Label13", u"Next"_s);
    Label13->setAlignment(Qt::AlignCenter);
    Command1 = FormControls::button(surface, "Command1", u"<----"_s);
    Command2 = FormControls::button(surface, "Command2", u"---->"_s);
    // The arrows are read out as the words above them.
    Command1->setAccessibleName(Label12->text());
    Command2->setAccessibleName(Label13->text());

    HScroll1 = new QScrollBar(Qt::Horizontal, surface);
    HScroll1->setObjectName(u"HScroll1"_s);
    HScroll1->setAccessibleName(u"Terms"_s);
    HScroll1->setRange(1, 1);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(5);
    // The term follows the thumb while it is dragged; the value changes when it is released.
    HScroll1->setTracking(false);

    Command3 = FormControls::button(surface, "Command3", u"E&xit Review Missed Terms Mode"_s);

    // The frames are drawn as a plain etched border, so that the option buttons painted in the
    // background colour sit on the same colour (some styles shade a group box's inside).
    m_frameStyle = QStyleFactory::create(u"Windows"_s);
    if (m_frameStyle)
        m_frameStyle->setParent(this);

    Frame1 = new QGroupBox(u"Show"_s, surface);
    Frame1->setObjectName(u"Frame1"_s);
    if (m_frameStyle)
        Frame1->setStyle(m_frameStyle);
    Option1 = makeOption(Frame1, "Option1", u"Term"_s);
    Option2 = makeOption(Frame1, "Option2", u"Definition"_s);
    Option3 = makeOption(Frame1, "Option3", u"Both"_s);
    Option3->setChecked(true);
    Label22 = FormControls::label(Frame1, "Label22", u"Classes--"_s);
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(u"Combo1"_s);
    Combo1->setEditable(false);
    AccessibleNames::labelField(Label22, Combo1);

    Text1 = new QLineEdit(surface);
    Text1->setObjectName(u"Text1"_s);
    Text1->setAccessibleName(u"Answer"_s);
    Label2 = FormControls::label(surface, "Label2", u"Incorrect!!"_s);
    Label5 = FormControls::label(surface, "Label5", u"Press Enter to Continue..."_s);

    Command4 = FormControls::button(surface, "Command4", u"Enter"_s);
    Command5 = FormControls::button(surface, "Command5", u"More Info"_s);

    Frame2 = new QGroupBox(u"Select the best answer..."_s, surface);
    Frame2->setObjectName(u"Frame2"_s);
    if (m_frameStyle)
        Frame2->setStyle(m_frameStyle);
    Option4 = makeOption(Frame2, "Option4");
    Option5 = makeOption(Frame2, "Option5");
    Option6 = makeOption(Frame2, "Option6");
    Option7 = makeOption(Frame2, "Option7");
    Option8 = makeOption(Frame2, "Option8");
    Label7 = FormControls::label(Frame2, "Label7", u"1."_s);
    Label8 = FormControls::label(Frame2, "Label8", u"2."_s);
    Label9 = FormControls::label(Frame2, "Label9", u"3."_s);
    Label10 = FormControls::label(Frame2, "Label10", u"4."_s);
    Label11 = FormControls::label(Frame2, "Label11", u"5."_s);
    // A choice is read by its caption, or by its number while it has none.
    Label7->setBuddy(Option4);
    Label8->setBuddy(Option5);
    Label9->setBuddy(Option6);
    Label10->setBuddy(Option7);
    Label11->setBuddy(Option8);

    Label3 = FormControls::label(surface, "Label3", u"Num. Right:"_s);
    Label4 = FormControls::label(surface, "Label4", u"Num. Wrong:"_s);
    Label15 = FormControls::label(surface, "Label15", u"Running Score:"_s);
    Label18 = FormControls::label(surface, "Label18");
    Label19 = FormControls::label(surface, "Label19");
    Label20 = FormControls::label(surface, "Label20");
    for (QLabel *value : {Label18, Label19, Label20})
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label21 = FormControls::label(surface, "Label21", u"Quiz Progress--"_s);
    Shape2 = makeShape(surface, "Shape2", ProgressTrough);
    Shape2->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The filled part is drawn over the trough from the same left edge.
    Shape1 = makeShape(surface, "Shape1", ProgressFill);
    Shape1->resize(0, 17);
    Label16 = FormControls::label(surface, "Label16", u"Done:"_s);
    Label17 = FormControls::label(surface, "Label17", u"To Go:"_s);
    Label17->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}



void ReviewWindow::connectCommandSignals()
{
    ReviewMenuBar *bar = m_menuBar;
    const std::pair<void (ReviewMenuBar::*)(), void (ReviewWindow::*)()> commands[] = {
        {&ReviewMenuBar::loadDatabaseChosen, &ReviewWindow::loadDatabaseChosen},
        {&ReviewMenuBar::newDatabaseChosen, &ReviewWindow::newDatabaseChosen},
        {&ReviewMenuBar::saveDatabaseChosen, &ReviewWindow::saveDatabaseChosen},
        {&ReviewMenuBar::saveDatabaseAsChosen, &ReviewWindow::saveDatabaseAsChosen},
        {&ReviewMenuBar::importChosen, &ReviewWindow::importChosen},
        {&ReviewMenuBar::exportChosen, &ReviewWindow::exportChosen},
        {&ReviewMenuBar::exitChosen, &ReviewWindow::exitChosen},
        {&ReviewMenuBar::studyFileChosen, &ReviewWindow::studyFileChosen},
        {&ReviewMenuBar::testFileChosen, &ReviewWindow::testFileChosen},
        {&ReviewMenuBar::editDatabaseChosen, &ReviewWindow::editDatabaseChosen},
        {&ReviewMenuBar::findChosen, &ReviewWindow::findChosen},
        {&ReviewMenuBar::findNextChosen, &ReviewWindow::findNextChosen},
        {&ReviewMenuBar::fillInQuizChosen, &ReviewWindow::fillInQuizChosen},
        {&ReviewMenuBar::selectTermQuizChosen, &ReviewWindow::selectTermQuizChosen},
        {&ReviewMenuBar::selectDefinitionQuizChosen, &ReviewWindow::selectDefinitionQuizChosen},
        {&ReviewMenuBar::endQuizChosen, &ReviewWindow::endQuizChosen},
        {&ReviewMenuBar::dueReviewChosen, &ReviewWindow::dueReviewChosen},
        {&ReviewMenuBar::statisticsChosen, &ReviewWindow::statisticsChosen},
        {&ReviewMenuBar::studyHistoryChosen, &ReviewWindow::studyHistoryChosen},
        {&ReviewMenuBar::learnMenuAboutToShow, &ReviewWindow::learnMenuAboutToShow},
    };
    for (const auto &[chosen, signal] : commands)
        connect(bar, chosen, this, signal);
    connect(bar, &ReviewMenuBar::recentFileChosen, this, &ReviewWindow::recentFileChosen);
    connect(bar, &ReviewMenuBar::helpContentsChosen, this, [this] {
        if (m_helpEngine)
            m_helpEngine->showIndex();
    });
    connect(bar, &ReviewMenuBar::aboutChosen, this, &ReviewWindow::showAbout);
    connect(bar, &ReviewMenuBar::drillTermsChosen, this, &ReviewWindow::DrillTerms);
    connect(bar, &ReviewMenuBar::backgroundColourChosen, this, &ReviewWindow::SetBackgroundColour);
    connect(bar, &ReviewMenuBar::displayFontSizeChosen, this, &ReviewWindow::setDisplayFontSize);

    // Consumed, so the box does not select the word under the pointer as well.
    auto *doubleClicks = new EventWatcher(this, [this](QObject *, QEvent *event) {
        if (event->type() != QEvent::MouseButtonDblClick || m_database.TermCount < 1)
            return false;
        emit definitionDoubleClicked();
        return true;
    });
    Text2->viewport()->installEventFilter(doubleClicks);
}

void ReviewWindow::startUp()
{
    m_session.QuizMode = QuizMode::Review;
    HideQuizControls();
    setNoDatabaseMenuState();
    m_database.DatabaseLoaded = false;
    WindowPlacement::centreOnScreen(*this);
    SetBackgroundColour(m_menuBar->chooseStartingBackground());
    printLines({QString(), QString(), QString(), QString(),
                u"  Vocabrix Version 1.01 (1/97)"_s,
                QString(),
                u"  For Windows '95 (32-bit)"_s,
                QString(),
                QString(), QString(), QString(), QString(),
                u"  Press 'F1' for help on getting started"_s});
    // Key preview: the window sees every key before the control that has the focus.
    if (!m_keyPreview) {
        qApp->installEventFilter(this);
        m_keyPreview = true;
    }
    setWindowTitle(u"Vocabrix:  no database loaded"_s);
}

void ReviewWindow::HideQuizControls()
{
    const QList<QWidget *> controls = {
        Label1, Text2, Command1, Command2, Command3, Frame1, Line1, Text1,
        Label2, Label3, Label4, Label5, Label6, Frame2, Command4, HScroll1,
        Label12, Label13, Command5, Label14, Label15, Label16, Label17, Label18,
        Label19, Label20, Label21, Shape1, Shape2,
    };
    for (QWidget *control : controls)
        control->hide();
}

void ReviewWindow::setNoDatabaseMenuState()
{
    m_missedTermsOffered = false;
    setProgramState(ProgramState::NoDatabase);
    m_menuBar->hideSubcategoryItems();
}

void ReviewWindow::setProgramState(ProgramState state)
{
    m_programState = state;
    applyCommandState();
}

void ReviewWindow::applyCommandState()
{
    m_menuBar->applyCommandState(CommandState(m_programState, m_missedTermsOffered, m_displayItemsLocked));
}

void ReviewWindow::EnterDrillMode()
{
    if (m_database.TermCount == 0)
        return;

    // Without a miss the missed-terms review stays as offered before.
    if (m_lastQuizWrongCount > 0)
        m_missedTermsOffered = true;
    setProgramState(ProgramState::Review);
    BuildSubcategoryMenu();

    HScroll1->setMaximum(m_database.TermCount);
    HScroll1->setValue(1);

    for (QWidget *control : {static_cast<QWidget *>(Label1), static_cast<QWidget *>(Text2),
                             static_cast<QWidget *>(Command1), static_cast<QWidget *>(Command2),
                             static_cast<QWidget *>(Frame1), static_cast<QWidget *>(Line1),
                             static_cast<QWidget *>(HScroll1), static_cast<QWidget *>(Label12),
                             static_cast<QWidget *>(Label13), static_cast<QWidget *>(Label14)})
        control->show();

    Command2->setFocus();

    Label14->setText(m_missedTermsReview ? u"Drill Mode (Missed Terms)--"_s : u"Drill Mode (All Terms)--"_s);
}

void ReviewWindow::BuildSubcategoryMenu()
{
    // Either way the filter starts over at the whole definition.
    setSubcategoryFilter(SubcategoryFilter());
    QStringList names;
    for (const SubcategoryRecord &subcategory : std::as_const(m_database.SubcategoryTable))
        names.append(subcategory.Name);
    m_menuBar->showSubcategoryItems(names);
}

void ReviewWindow::resetSubcategoryMenu()
{
    m_menuBar->clearSubcategoryItems();
    // The subcategory items lose their marks; "&All Categories" and "&Class" keep theirs until
    // the menu is built for the new database.
    m_subcategoryFilter.Subcategories.fill(false);
    m_subcategoryFilter.Other = false;
    setMissedTermsReview(false);
    m_missedTermsOffered = false;
    applyCommandState();
    // The last quiz's misses belong to the database being replaced.
    m_lastQuizWrongCount = 0;
}

void ReviewWindow::UpdateModeLabel()
{
    // Before the lists are built the filter stands on "[ All Classes ]".
    const int position = m_classLists.filterPosition();
    if (position <= ClassListModel::AllClassesPosition)
        Label14->setText(u"Drill Mode (All Classes)--"_s);
    else if (position == ClassListModel::CombinationPosition)
        Label14->setText(u"Drill Mode (Combination of Classes)--"_s);
    else
        Label14->setText(u"Drill Mode (Class:  "_s + ScreenText::cut(m_classLists.classAt(position)) + u")--"_s);
}

void ReviewWindow::DrillTerms()
{
    m_session.QuizMode = QuizMode::Review;
    m_session.CurrentTerm = 1;
    // Drilling leaves the missed-terms review, before the scroll bar is set back to term 1
    // (the review would turn that into a move to the first missed term).
    setMissedTermsReview(false);
    HideQuizControls();
    EnterDrillMode();
    ShowCurrentTerm();
    Command3->hide();
    Label22->setEnabled(true);
    Combo1->setEnabled(true);
    UpdateModeLabel();
    if (m_lastQuizWrongCount > 0) {
        m_missedTermsOffered = true;
        applyCommandState();
    }
    Option3->setChecked(true);
    HScroll1->setPageStep(5);
    Combo1->setFocus();
}

void ReviewWindow::SetBackgroundColour(const QColor &colour)
{
    m_backgroundColour = colour;
    const QList<QWidget *> painted = {
        this, m_surface, Frame1, Frame2, Option1, Option2, Option3,
        Option4, Option5, Option6, Option7, Option8,
    };
    for (QWidget *widget : painted) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, colour);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
    emit backgroundColourChanged(colour);
}

void ReviewWindow::setDisplayFontSize(qreal pointSize)
{
    QFont definitionFont = Text2->font();
    definitionFont.setPointSizeF(pointSize);
    Text2->setFont(definitionFont);
}

void ReviewWindow::showAbout()
{
    m_dialogs.message(u"The Vocabrix Program:\n\nVersion 1.01 (32-bit)"_s, u"About Vocabrix..."_s,
                      MessageIcon::Information, MessageButtons::Ok);
}

void ReviewWindow::printLines(const QStringList &lines)
{
    m_surface->printLines(lines);
}

void ReviewWindow::clearPrintedText()
{
    m_surface->clearPrintedText();
}

QStringList ReviewWindow::printedLines() const
{
    return m_surface->printedLines();
}

void ReviewWindow::setRecentFileItems(const QStringList &captions)
{
    m_menuBar->setRecentFileItems(captions);
}

void ReviewWindow::showStudyHistoryItems()
{
    m_menuBar->showStudyHistoryItems();
}

void ReviewWindow::setDueReviewCaption(const QString &caption)
{
    m_menuBar->setDueReviewCaption(caption);
}

void ReviewWindow::endProgram()
{
    m_endingProgram = true;
    close();
    m_endingProgram = false;
    QCoreApplication::quit();
}

bool ReviewWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QMainWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Left && key->key() != Qt::Key_Right)
        return QMainWindow::eventFilter(watched, event);
    auto *target = static_cast<QWidget *>(watched);
    // Only keys meant for this window: its own controls, not other windows or popups.
    if (target != this && !isAncestorOf(target))
        return QMainWindow::eventFilter(watched, event);
    if (!m_database.DatabaseLoaded || m_session.QuizMode != QuizMode::Review)
        return QMainWindow::eventFilter(watched, event);

    if (key->key() == Qt::Key_Left)
        Command1->click();
    else
        Command2->click();
    return true;
}

std::optional<QString> ReviewWindow::droppedDatabase(const QMimeData *dropped) const
{
    if (!CommandState(m_programState, m_missedTermsOffered, m_displayItemsLocked).isEnabled(Command::LoadDatabase)
        || !dropped || !dropped->hasUrls() || dropped->urls().size() != 1)
        return std::nullopt;
    const QUrl url = dropped->urls().first();
    if (!url.isLocalFile() || !url.toLocalFile().endsWith(u".dtb"_s, Qt::CaseInsensitive))
        return std::nullopt;
    return url.toLocalFile();
}

void ReviewWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (droppedDatabase(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ReviewWindow::dropEvent(QDropEvent *event)
{
    const std::optional<QString> path = droppedDatabase(event->mimeData());
    if (!path) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit databaseFileDropped(*path);
}

void ReviewWindow::closeEvent(QCloseEvent *event)
{
    if (m_endingProgram) {
        event->accept();
        return;
    }
    if (m_closeGuard && !m_closeGuard()) {
        event->ignore();
        return;
    }
    event->accept();
    if (m_helpEngine) {
        m_helpEngine->quit();
        m_helpEngine->quit();
    }
    // Closing the main window ends the program, even while another window is open.
    QCoreApplication::quit();
}

void ReviewWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (!isMinimized())
        LayoutReviewWindow();
}

void ReviewWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Restored from the task bar: laid out again for whatever size it comes back with.
    if (event->type() == QEvent::WindowStateChange && !isMinimized())
        LayoutReviewWindow();
}

void ReviewWindow::LayoutReviewWindow()
{
    // The minimum is an outer size; the frame the desktop draws is known once shown.
    const QSize frame = frameGeometry().size() - size();
    const QSize minimum(qMax(0, MinimumOuterWidth - frame.width()),
                        qMax(0, MinimumOuterHeight - frame.height()));
    if (minimumSize() != minimum)
        setMinimumSize(minimum);
    if (width() < minimum.width() || height() < minimum.height())
        resize(qMax(width(), minimum.width()), qMax(height(), minimum.height()));
    placeControls();
}

void ReviewWindow::placeControls()
{
    const int W = m_surface->width();
    const int H = m_surface->height();
    const int right = W - 40;

    Label14->setGeometry(right - 265, 10, 265, 17);
    Label1->setGeometry(20, 34, W - 60, 41);
    Label6->setGeometry(2, 78, 34, 17);

    // Review controls along the bottom, the "Show" frame to their right.
    Frame1->setGeometry(372, H - 20 - 97, 210, 97);
    Option1->setGeometry(8, 18, 54, 18);
    Option2->setGeometry(64, 18, 84, 18);
    Option3->setGeometry(150, 18, 54, 18);
    Label22->setGeometry(8, 44, 120, 13);
    Combo1->setGeometry(8, 60, 194, 24);

    const int navigationTop = Frame1->y() + 4 + 13;
    Command1->setGeometry(40, navigationTop, 60, 25);
    Command2->setGeometry(104, navigationTop, 60, 25);
    HScroll1->setGeometry(174, navigationTop, 186, 17);
    Label12->setGeometry(40, navigationTop - 4 - 13, 60, 13);
    Label13->setGeometry(104, navigationTop - 4 - 13, 60, 13);
    Command3->setGeometry(40, navigationTop + 25 + 20, 240, 25);

    // Fill-in answer area in the same rows.
    Text1->setGeometry(40, navigationTop, 380, 24);
    Label2->setGeometry(40, Text1->y() + Text1->height() + 4, 380, 17);
    Label5->setGeometry(40, Label2->y() + Label2->height() + 4, 380, 13);

    // Multiple-choice answers, with "Enter" and "More Info" to their left.
    Command4->setGeometry(40, H - 20 - 105 + 4, 85, 33);
    Frame2->setGeometry(40 + 85 + 15, H - 20 - 105, 290, 105);
    const QList<QLabel *> numbers = {Label7, Label8, Label9, Label10, Label11};
    const QList<QRadioButton *> choices = {Option4, Option5, Option6, Option7, Option8};
    for (int i = 0; i < 5; ++i) {
        const int top = 17 + 17 * i;
        numbers[i]->setGeometry(8, top, 18, 17);
        choices[i]->setGeometry(26, top, 258, 17);
    }
    Command5->setGeometry(40, Command4->y() + Command4->height() + 15, 85, 25);

    // The definition box fills the middle, down to the separator above the bottom area.
    Line1->setGeometry(40, Frame2->y() - 15, W - 80, 2);
    Text2->setGeometry(40, 76, W - 80, qMax(0, Line1->y() - 4 - 76));

    // Score and progress in the bottom-right corner.
    const int scoreLeft = right - 33 - 4 - 101;
    Label16->setGeometry(scoreLeft, H - 20 - 13, 69, 13);
    Label17->setGeometry(right - 69, H - 20 - 13, 69, 13);
    const int barTop = Label16->y() - 4 - 17;
    Shape2->setGeometry(scoreLeft, barTop, right - scoreLeft, 17);
    Shape1->setGeometry(scoreLeft, barTop, Shape1->width(), 17);
    Label21->setGeometry(scoreLeft, barTop - 4 - 13, 120, 13);
    Label15->setGeometry(scoreLeft, Label21->y() - 4 - 13, 101, 13);
    Label20->setGeometry(right - 33, Label15->y(), 33, 13);
    Label4->setGeometry(scoreLeft, Label15->y() - 4 - 13, 101, 13);
    Label19->setGeometry(right - 25, Label4->y(), 25, 13);
    Label3->setGeometry(scoreLeft, Label4->y() - 4 - 13, 101, 13);
    Label18->setGeometry(right - 25, Label3->y(), 25, 13);
}

void ReviewWindow::connectReviewControls()
{
    connect(Command1, &QPushButton::clicked, this, &ReviewWindow::stepBack);
    connect(Command2, &QPushButton::clicked, this, &ReviewWindow::stepNext);
    // Presses and releases of any mouse button, seen before the buttons themselves see them
    // (a button only reacts to the left one).
    auto *watcher = new EventWatcher(this, [this](QObject *button, QEvent *event) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            arrowPressed(button == Command1 ? Direction::Back : Direction::Next);
            break;
        case QEvent::MouseButtonRelease:
            arrowReleased();
            break;
        default:
            break;
        }
        return false;
    });
    Command1->installEventFilter(watcher);
    Command2->installEventFilter(watcher);
    connect(m_repeatTimer, &QTimer::timeout, this, &ReviewWindow::repeatTick);

    connect(HScroll1, &QScrollBar::sliderMoved, this, &ReviewWindow::scrollBarDragged);
    connect(HScroll1, &QScrollBar::valueChanged, this, &ReviewWindow::scrollBarChanged);

    connect(Combo1, &QComboBox::activated, this, &ReviewWindow::classFilterChosen);
    connect(&m_classLists, &ClassListModel::rebuilt, this, &ReviewWindow::showClassFilterRows);
    connect(&m_classLists, &ClassListModel::filterSelected, this, &ReviewWindow::selectClassPosition);

    for (QRadioButton *option : {Option1, Option2, Option3}) {
        connect(option, &QRadioButton::toggled, this, [this, option](bool checked) {
            if (checked)
                showOptionChosen(option);
        });
    }
    connect(m_menuBar, &ReviewMenuBar::displayOptionsChosen, this, &ReviewWindow::displayOptionsChosen);
    connect(Command5, &QPushButton::clicked, this, &ReviewWindow::RevealNextFact);
    connect(m_menuBar, &ReviewMenuBar::missedTermsChosen, this, &ReviewWindow::missedTermsItemChosen);
    connect(Command3, &QPushButton::clicked, this, &ReviewWindow::exitMissedTermsReview);

    connect(m_menuBar, &ReviewMenuBar::allCategoriesChosen, this, &ReviewWindow::allCategoriesChosen);
    connect(m_menuBar, &ReviewMenuBar::filterItemChosen, this, &ReviewWindow::filterItemChosen);
}

DisplayOptions ReviewWindow::displayOptions() const
{
    return m_displayOptions;
}

SubcategoryFilter ReviewWindow::subcategoryFilter() const
{
    return m_subcategoryFilter;
}

void ReviewWindow::setSubcategoryFilter(const SubcategoryFilter &filter)
{
    m_subcategoryFilter = filter;
    m_menuBar->showSubcategoryFilter(filter);
}

ClassFilter ReviewWindow::classFilter() const
{
    return m_classLists.classFilter();
}

void ReviewWindow::ShowCurrentTerm()
{
    const int termCount = m_database.TermCount;
    // Nothing to show: no position is valid.
    if (termCount < 1)
        return;
    int &current = m_session.CurrentTerm;
    if (current < 1)
        current = termCount;
    if (current > termCount)
        current = 1;

    setCaptionColour(Qt::black);
    m_definitionText.clear();

    const bool review = m_session.QuizMode == QuizMode::Review;
    if (review && (Option1->isChecked() || Option3->isChecked()))
        Label1->setText(QString::number(current) + u".  "_s + ScreenText::cut(m_database.TermTable[current].Term));
    // "Term" alone keeps the box as it is; a quiz always builds its definition.
    if (review && Option1->isChecked())
        return;
    m_definitionText = DefinitionText::termDefinition(m_database, current, displayOptions(),
                                                      subcategoryFilter(), m_session.QuizMode);
    writeDefinitionText();
}

void ReviewWindow::AppendDefinitionLine(QStringView text)
{
    DefinitionText::AppendDefinitionLine(m_definitionText, text, displayOptions(), m_session.QuizMode);
}

void ReviewWindow::writeDefinitionText()
{
    // The box breaks lines at "\n"; the lines keep their CR LF in DefinitionText.
    Text2->setPlainText(ScreenText::cutLines(QString(m_definitionText).replace(u"\r\n"_s, u"\n"_s)));
}

void ReviewWindow::ShowPartialDefinition(int quizTerm, int hintFactCount, bool showClassFirst,
                                         Random &random)
{
    m_partialDefinition.ShowPartialDefinition(m_definitionText, m_database, quizTerm, hintFactCount,
                                              showClassFirst, displayOptions(),
                                              m_session.QuizMode, random);
    Command5->setEnabled(m_partialDefinition.moreInfoEnabled());
}

void ReviewWindow::RevealNextFact()
{
    m_partialDefinition.RevealNextFact(m_definitionText, m_database, displayOptions(),
                                       m_session.QuizMode);
    Command5->setEnabled(m_partialDefinition.moreInfoEnabled());
    writeDefinitionText();
}

void ReviewWindow::showOptionChosen(QRadioButton *option)
{
    if (option == Option1)
        Text2->clear();
    else if (option == Option2)
        Label1->clear();
    ShowCurrentTerm();
}

void ReviewWindow::displayOptionsChosen(const DisplayOptions &options)
{
    const DisplayOptions before = m_displayOptions;
    m_displayOptions = options;
    const bool layoutChanged = options.ShowTermClass != before.ShowTermClass
                               || options.SpaceBetweenDefinitions != before.SpaceBetweenDefinitions;
    if (!layoutChanged) {
        // A label option: redrawn as a filter change is.
        if (redrawsOnFilterChange())
            ShowCurrentTerm();
        return;
    }
    // The line spacer follows "&Space Between Definitions".
    switch (m_session.QuizMode) {
    case QuizMode::Review:
        ShowCurrentTerm();
        break;
    case QuizMode::FillIn:
    case QuizMode::SelectTerm:
        emit quizRedrawWanted();
        break;
    default:
        break;
    }
}

bool ReviewWindow::redrawsOnFilterChange() const
{
    const QuizMode mode = m_session.QuizMode;
    return mode == QuizMode::Review || mode == QuizMode::FillIn
           || mode == QuizMode::SelectTerm;
}

void ReviewWindow::allCategoriesChosen()
{
    SubcategoryFilter filter = subcategoryFilter();
    filter.chooseAllCategories();
    setSubcategoryFilter(filter);
    if (redrawsOnFilterChange())
        ShowCurrentTerm();
}

void ReviewWindow::filterItemChosen(int filterItem)
{
    SubcategoryFilter filter = subcategoryFilter();
    filter.chooseFilterItem(filterItem);
    setSubcategoryFilter(filter);
    if (redrawsOnFilterChange())
        ShowCurrentTerm();
}

void ReviewWindow::stepBack()
{
    step(Direction::Back);
}

void ReviewWindow::stepNext()
{
    step(Direction::Next);
}

int ReviewWindow::stepTarget(Direction direction) const
{
    const ClassFilter filter = classFilter();
    const int current = m_session.CurrentTerm;
    const bool next = direction == Direction::Next;
    if (missedTermsReview())
        return MissedTerms::StepToMissedTerm(m_database, current, next);
    if (!filter.isAllClasses())
        return next ? TermNavigation::NextInClass(m_database, current, filter)
                    : TermNavigation::PreviousInClass(m_database, current, filter);
    return next ? TermNavigation::StepForward(current, m_database.TermCount)
                : TermNavigation::StepBack(current, m_database.TermCount);
}

void ReviewWindow::step(Direction direction)
{
    if (m_database.TermCount < 1)
        return;
    m_session.CurrentTerm = stepTarget(direction);
    ShowCurrentTerm();
    setScrollBarValue(m_session.CurrentTerm);
}

void ReviewWindow::repeatStep(Direction direction)
{
    if (m_database.TermCount < 1)
        return;
    m_session.CurrentTerm = stepTarget(direction);
    // The review of missed terms redraws even when the step stays on the one missed term.
    if (missedTermsReview())
        ShowCurrentTerm();
    setScrollBarValue(m_session.CurrentTerm);
}

void ReviewWindow::setScrollBarValue(int value)
{
    // Through the scroll bar's own change handling, which redraws the term.
    HScroll1->setValue(value);
}

void ReviewWindow::arrowPressed(Direction direction)
{
    m_arrowHeld = true;
    m_repeating = false;
    m_heldDirection = direction;
    m_heldButton = direction == Direction::Back ? Command1 : Command2;
    m_arrowPressedAt = m_clock.monotonicMilliseconds();
    m_repeatTimer->start(RepeatPollMilliseconds);
}

void ReviewWindow::arrowReleased()
{
    m_arrowHeld = false;
    m_repeating = false;
    m_repeatTimer->stop();
}

void ReviewWindow::repeatTick()
{
    // A button that disappeared or a quiz that started ends the hold as a release would.
    const bool stillHeld = m_arrowHeld && m_heldButton && m_heldButton->isVisible()
                           && m_heldButton->isEnabled()
                           && m_session.QuizMode == QuizMode::Review;
    if (!stillHeld) {
        arrowReleased();
        return;
    }
    if (!m_repeating) {
        if (m_clock.monotonicMilliseconds() - m_arrowPressedAt < RepeatDelayMilliseconds)
            return;
        // From now on a step in every pass of the event loop, as fast as the redraws allow.
        m_repeating = true;
        m_repeatTimer->setInterval(0);
    }
    repeatStep(m_heldDirection);
}

void ReviewWindow::scrollBarDragged(int value)
{
    if (missedTermsReview() || !classFilter().isAllClasses() || m_database.TermCount < 1)
        return;
    m_session.CurrentTerm = value;
    ShowCurrentTerm();
    // The caption follows the thumb also while only the definition is shown.
    Label1->setText(QString::number(m_session.CurrentTerm) + u".  "_s
                    + ScreenText::cut(m_database.TermTable[m_session.CurrentTerm].Term));
}

void ReviewWindow::scrollBarChanged(int value)
{
    if (missedTermsReview()) {
        // To the nearest missed term in the direction of the change.
        m_session.CurrentTerm = MissedTerms::scrollBarTarget(m_database, m_session.CurrentTerm, value);
        if (value != m_session.CurrentTerm) {
            const QSignalBlocker blocker(HScroll1);
            HScroll1->setValue(m_session.CurrentTerm);
        }
    } else if (!classFilter().isAllClasses()) {
        // Under a class filter only the arrows move the review: the thumb goes back.
        if (value != m_session.CurrentTerm) {
            const QSignalBlocker blocker(HScroll1);
            HScroll1->setValue(m_session.CurrentTerm);
        }
    } else {
        m_session.CurrentTerm = value;
    }
    Label1->clear();
    ShowCurrentTerm();
}

void ReviewWindow::BuildClassLists()
{
    m_classLists.build(m_database);
    UpdateModeLabel();
}

void ReviewWindow::showClassFilterRows()
{
    ClassListRows::fill(*Combo1, m_classLists, m_classLists.filterPosition());
}

ClassCombinationDialog &ReviewWindow::classCombinationDialog()
{
    return m_classCombination->dialog();
}

void ReviewWindow::classFilterChosen(int position)
{
    m_classLists.chooseFilterPosition(position);
    if (position == ClassListModel::CombinationPosition && m_session.QuizMode == QuizMode::Review) {
        m_classCombination->choose(ClassListModel::ChosenFrom::ClassFilter);
        // A combination of two or more classes: the current term itself is tested first.
        if (m_classLists.filterPosition() == ClassListModel::CombinationPosition)
            m_session.CurrentTerm = TermNavigation::ThisOrNextInClass(m_database, m_session.CurrentTerm,
                                                                       classFilter());
    } else if (!classChoiceMovesTerm(position)) {
        return;
    }
    ShowCurrentTerm();
    setScrollBarValue(m_session.CurrentTerm);
    UpdateModeLabel();
}

bool ReviewWindow::classChoiceMovesTerm(int position)
{
    const int current = m_session.CurrentTerm;
    const bool currentIsTerm = current >= 1 && current <= m_database.TermCount;
    if (position <= ClassListModel::AllClassesPosition
        || (position > ClassListModel::CombinationPosition && currentIsTerm
            && m_classLists.classAt(position) == m_database.TermTable[current].Class)) {
        UpdateModeLabel();
        return false;
    }
    m_session.CurrentTerm = TermNavigation::NextInClass(m_database, current, classFilter());
    return true;
}

void ReviewWindow::selectClassPosition(int position)
{
    Combo1->setCurrentIndex(position);
    if (classChoiceMovesTerm(position)) {
        ShowCurrentTerm();
        setScrollBarValue(m_session.CurrentTerm);
        UpdateModeLabel();
    }
}

bool ReviewWindow::missedTermsReview() const
{
    return m_missedTermsReview;
}

void ReviewWindow::setMissedTermsReview(bool on)
{
    m_missedTermsReview = on;
    m_menuBar->showMissedTermsReview(on);
}

void ReviewWindow::missedTermsItemChosen()
{
    setMissedTermsReview(!m_missedTermsReview);
    if (m_missedTermsReview) {
        m_session.CurrentTerm = m_firstMissedTerm;
        ShowCurrentTerm();
        setScrollBarValue(m_session.CurrentTerm);
        HScroll1->setPageStep(50);
        Command3->show();
        Label22->setEnabled(false);
        Combo1->setEnabled(false);
        Label14->setText(u"Drill Mode (Missed Terms)--"_s);
    } else {
        m_session.CurrentTerm = 1;
        ShowCurrentTerm();
        setScrollBarValue(m_session.CurrentTerm);
        HScroll1->setPageStep(5);
        Command3->hide();
        Label22->setEnabled(true);
        Combo1->setEnabled(true);
        UpdateModeLabel();
    }
}

void ReviewWindow::exitMissedTermsReview()
{
    // The term shown stays, and so does the page step until review is entered again.
    Command3->hide();
    Label22->setEnabled(true);
    Combo1->setEnabled(true);
    setMissedTermsReview(false);
    UpdateModeLabel();
}

void ReviewWindow::setQuizMenuState()
{
    setProgramState(ProgramState::Quiz);
}

void ReviewWindow::setTestFileMenuState()
{
    setProgramState(ProgramState::TestFile);
}

void ReviewWindow::setReviewMenuState()
{
    m_missedTermsOffered = m_lastQuizWrongCount > 0;
    setProgramState(ProgramState::Review);
}

void ReviewWindow::setDisplayItemsEnabled(bool enabled)
{
    m_displayItemsLocked = !enabled;
    applyCommandState();
}

void ReviewWindow::setShowTermClass(bool shown)
{
    m_displayOptions.ShowTermClass = shown;
    m_menuBar->showDisplayOptions(m_displayOptions);
}

void ReviewWindow::setMissedTermsReviewOffered(bool offered)
{
    m_missedTermsOffered = offered;
    applyCommandState();
}

void ReviewWindow::withdrawMissedTermsReview()
{
    m_lastQuizWrongCount = 0;
    setMissedTermsReview(false);
    setMissedTermsReviewOffered(false);
}

void ReviewWindow::showMissedTermsReview(bool missed)
{
    setMissedTermsReview(missed);
    setMissedTermsReviewOffered(missed);
    HScroll1->setPageStep(missed ? 50 : 5);
    Command3->setVisible(missed);
    Label22->setEnabled(!missed);
    Combo1->setEnabled(!missed);
}

void ReviewWindow::returnFromQuiz(int wrongCount)
{
    const bool missed = wrongCount > 0;
    m_lastQuizWrongCount = wrongCount;
    showMissedTermsReview(missed);
    m_session.QuizMode = QuizMode::Review;

    if (!missed)
        m_session.CurrentTerm = 1;
    m_firstMissedTerm = m_session.CurrentTerm;
    HScroll1->setMaximum(m_database.TermCount);
    HScroll1->setValue(m_firstMissedTerm);
    Option3->setChecked(true);
    EnterDrillMode();
    ShowCurrentTerm();
}

void ReviewWindow::returnFromTestFile()
{
    HideQuizControls();
    m_lastQuizWrongCount = 0;
    // Also out of a missed-terms review that was on when the test file was chosen.
    showMissedTermsReview(false);
    m_firstMissedTerm = 1;
    // The scroll bar over every term, "&End Quiz" off and the other commands on.
    EnterDrillMode();
    ShowCurrentTerm();
}

void ReviewWindow::clearFiltersForSearch()
{
    // "Both" redraws through its own handling when it was not selected.
    Option3->setChecked(true);
    // Out of the missed-terms review, as its exit button leaves it.
    setMissedTermsReview(false);
    Command3->hide();
    Label22->setEnabled(true);
    Combo1->setEnabled(true);
    // The search looks at facts without labels; the box then shows them the same way.
    m_displayOptions.LabelSubcategories = false;
    m_menuBar->showDisplayOptions(m_displayOptions);
    m_classLists.chooseFilterPosition(ClassListModel::AllClassesPosition);
    Combo1->setCurrentIndex(ClassListModel::AllClassesPosition);
    UpdateModeLabel();
    setSubcategoryFilter(SubcategoryFilter());
    // The box follows the changed menus also when nothing is found.
    ShowCurrentTerm();
}

int ReviewWindow::classFilterPosition() const
{
    return m_classLists.filterPosition();
}

void ReviewWindow::goToCurrentTerm()
{
    ShowCurrentTerm();
    setScrollBarValue(m_session.CurrentTerm);
}

void ReviewWindow::setCaptionColour(const QColor &colour)
{
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, colour);
    Label1->setPalette(palette);
}

void ReviewWindow::focusNext()
{
    Command2->setFocus();
}

QString ReviewWindow::shownDefinition() const
{
    return Text2->toPlainText();
}

void ReviewWindow::selectDefinitionText(int from, int length)
{
    Text2->setFocus();
    QTextCursor cursor = Text2->textCursor();
    cursor.setPosition(from);
    if (length > 0)
        cursor.setPosition(from + length, QTextCursor::KeepAnchor);
    Text2->setTextCursor(cursor);
}

void ReviewWindow::moveDefinitionCursorToStart()
{
    QTextCursor cursor = Text2->textCursor();
    cursor.setPosition(0);
    Text2->setTextCursor(cursor);
}
