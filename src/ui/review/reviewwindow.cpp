/*
 * Builds the main window of a vocabulary review, places its controls by hand and turns mouse, key,
 * menu and drop input into calls on a ReviewPresenter. The presenter answers through the window's
 * small show, set and move methods, so what is on screen follows its decisions. The constructor
 * makes the controls, then the objects that use them, and registers the window as the presenter's
 * screen near its end; startUp comes after that. Review, fill-in and multiple-choice controls
 * overlap in the bottom area, so the one set must be hidden before another is shown.
 */
#include "ui/review/reviewwindow.h"

#include "ui/review/classcombinationchooser.h"
#include "ui/review/classlistrows.h"
#include "ui/review/printedsurface.h"
#include "ui/review/reviewmenubar.h"

#include "core/review/classlistmodel.h"
#include "ui/platform/accessiblenames.h"
#include "ui/platform/contexthelp.h"
#include "ui/platform/eventwatcher.h"
#include "core/platform/dialogs.h"
#include "ui/platform/formcontrols.h"
#include "core/platform/helpengine.h"
#include "ui/platform/screenfit.h"
#include "ui/platform/windowplacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDropEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleFactory>
#include <QTextCursor>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QColor ProgressFill(0, 0, 128);
const QColor ProgressTrough(255, 255, 192);

// Between polls of the clock while a held button waits for its repeat delay.
constexpr int RepeatPollMilliseconds = 10;

} // namespace

// The order of steps matters. The controls must exist before they are hidden, connected or handed
// to the quiz view, and the timer before its timeout is connected. The presenter gets its screen
// only after that, since from then on it may call any of the methods that touch those controls.
ReviewWindow::ReviewWindow(ReviewPresenter &review, Dialogs &dialogs, const Clock &clock, QWidget *parent)
    : QMainWindow(parent)
    , m_review(review)
    , m_dialogs(dialogs)
    , m_arrowRepeat(clock)
{
    setObjectName(u"frm_drill1"_s);
    ContextHelp::setContextNumber(this, HelpContext);
    // A .dtb dropped from a file manager opens as one chosen in the file browser.
    setAcceptDrops(true);
    setFont(FormControls::formFont(true));

    // The controls are children of this surface, not of the window, so their coordinates start
    // below the menu bar and printed text lies behind them.
    m_surface = new PrintedSurface(this);
    m_surface->setObjectName(u"printedSurface"_s);
    setCentralWidget(m_surface);

    createControls();
    m_classCombination = new ClassCombinationChooser(m_review.classLists(), m_dialogs, this);
    m_menuBar = new ReviewMenuBar(this);
    setMenuBar(m_menuBar);
    connectMenuBar();
    hideQuizControls();
    m_quizView = new QuizView(m_quizControls, this);

    m_repeatTimer = new QTimer(this);
    m_repeatTimer->setObjectName(u"repeatTimer"_s);
    connectReviewControls();
    m_review.setScreen(this, m_menuBar);

    setMinimumSize(MinimumOuterWidth, MinimumOuterHeight);
    // 9330 x 6060 twips at 15 twips a pixel.
    resize(622, 404);
    ScreenFit::fitOnFirstShow(this);
}

// The presenter must still be alive here. It is told first that it has no screen, so that nothing
// it does later reaches controls that are being destroyed.
ReviewWindow::~ReviewWindow()
{
    m_review.setScreen(nullptr, nullptr);
    if (m_keyPreview)
        qApp->removeEventFilter(this);
    // Its event filters look at this window's controls, which are being taken down with it.
    delete m_quizView;
    m_quizView = nullptr;
}

// Makes the controls but gives them no positions; placeControls does that on each layout. The
// caption, definition box, separator and mode label are also stored in m_quizControls, so a quiz
// and the review write to the same four widgets and each has to set them afresh when it takes
// over.
void ReviewWindow::createControls()
{
    QWidget *surface = m_surface;
    QuizControls &quiz = m_quizControls;

    m_modeLabel = FormControls::label(surface, "Label14");
    m_modeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_captionLabel = FormControls::label(surface, "Label1");
    m_captionLabel->setFont(FormControls::formFont(true, 12));
    m_captionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    quiz.questionNumber = FormControls::label(surface, "Label6");
    quiz.questionNumber->setAlignment(Qt::AlignRight | Qt::AlignTop);

    m_definitionBox = new QPlainTextEdit(surface);
    m_definitionBox->setObjectName(u"Text2"_s);
    m_definitionBox->setFont(FormControls::formFont(false, 9.75));
    // For reading: typing changes nothing, but the text can be selected and copied.
    m_definitionBox->setAccessibleName(u"Definition"_s);
    m_definitionBox->setReadOnly(true);
    m_definitionBox->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_definitionBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Black on white is fixed here, so the box keeps its colours when the desktop theme or the
    // chosen background differs.
    QPalette definitionPalette = m_definitionBox->palette();
    definitionPalette.setColor(QPalette::Base, Qt::white);
    definitionPalette.setColor(QPalette::Text, Qt::black);
    m_definitionBox->setPalette(definitionPalette);

    m_separatorLine = new QFrame(surface);
    m_separatorLine->setObjectName(u"Line1"_s);
    m_separatorLine->setFrameShape(QFrame::HLine);
    m_separatorLine->setFrameShadow(QFrame::Sunken);
    m_separatorLine->setLineWidth(1);

    m_backLabel = FormControls::label(surface, "Label12", u"Back"_s);
    m_backLabel->setAlignment(Qt::AlignCenter);
    m_nextLabel = FormControls::label(surface, "Label13", u"Next"_s);
    m_nextLabel->setAlignment(Qt::AlignCenter);
    m_backButton = FormControls::button(surface, "Command1", u"<----"_s);
    m_nextButton = FormControls::button(surface, "Command2", u"---->"_s);
    // The arrows are read out as the words above them.
    m_backButton->setAccessibleName(m_backLabel->text());
    m_nextButton->setAccessibleName(m_nextLabel->text());

    m_termScrollBar = new QScrollBar(Qt::Horizontal, surface);
    m_termScrollBar->setObjectName(u"HScroll1"_s);
    m_termScrollBar->setAccessibleName(u"Terms"_s);
    // Terms are counted from 1. A range of 1 to 1 leaves the thumb nowhere to go until
    // setScrollBarMaximum widens it.
    m_termScrollBar->setRange(1, 1);
    m_termScrollBar->setSingleStep(1);
    m_termScrollBar->setPageStep(5);
    // The term follows the thumb while it is dragged; the value changes when it is released.
    m_termScrollBar->setTracking(false);

    m_exitMissedTermsButton = FormControls::button(surface, "Command3", u"E&xit Review Missed Terms Mode"_s);

    // The frames are drawn as a plain etched border, so that the option buttons painted in the
    // background colour sit on the same colour (some styles shade a group box's inside).
    m_frameStyle = QStyleFactory::create(u"Windows"_s);
    // QStyleFactory gives null for a style it cannot make, and the frames then keep the
    // application's style. QWidget::setStyle takes no ownership, so the window is made the owner.
    if (m_frameStyle)
        m_frameStyle->setParent(this);

    m_showFrame = new QGroupBox(u"Show"_s, surface);
    m_showFrame->setObjectName(u"Frame1"_s);
    if (m_frameStyle)
        m_showFrame->setStyle(m_frameStyle);
    m_showTermOption = FormControls::option(m_showFrame, "Option1", u"Term"_s);
    m_showDefinitionOption = FormControls::option(m_showFrame, "Option2", u"Definition"_s);
    m_showBothOption = FormControls::option(m_showFrame, "Option3", u"Both"_s);
    // Checked before connectReviewControls runs, so this first choice is not reported to the
    // presenter.
    m_showBothOption->setChecked(true);
    m_classFilterLabel = FormControls::label(m_showFrame, "Label22", u"Classes--"_s);
    m_classFilter = new QComboBox(m_showFrame);
    m_classFilter->setObjectName(u"Combo1"_s);
    m_classFilter->setEditable(false);
    AccessibleNames::labelField(m_classFilterLabel, m_classFilter);

    quiz.answer = new QLineEdit(surface);
    quiz.answer->setObjectName(u"Text1"_s);
    quiz.answer->setAccessibleName(u"Answer"_s);
    quiz.correction = FormControls::label(surface, "Label2", u"Incorrect!!"_s);
    quiz.continuePrompt = FormControls::label(surface, "Label5", u"Press Enter to Continue..."_s);

    quiz.enter = FormControls::button(surface, "Command4", u"Enter"_s);
    quiz.moreInfo = FormControls::button(surface, "Command5", u"More Info"_s);

    quiz.choicesFrame = new QGroupBox(u"Select the best answer..."_s, surface);
    quiz.choicesFrame->setObjectName(u"Frame2"_s);
    if (m_frameStyle)
        quiz.choicesFrame->setStyle(m_frameStyle);
    for (int i = 0; i < QuizControls::ChoiceCount; ++i) {
        // The names carry on from the three "Show" options: choice 0 is "Option4", choice 1 is
        // "Option5". The numbers beside them start at "Label7" in the same way.
        const QByteArray name = "Option" + QByteArray::number(i + 4);
        quiz.choices[std::size_t(i)] = FormControls::option(quiz.choicesFrame, name.constData());
    }
    for (int i = 0; i < QuizControls::ChoiceCount; ++i) {
        const QByteArray name = "Label" + QByteArray::number(i + 7);
        QLabel *number = FormControls::label(quiz.choicesFrame, name.constData(), QString::number(i + 1) + u'.');
        // A choice is read by its caption, or by its number while it has none.
        number->setBuddy(quiz.choices[std::size_t(i)]);
        quiz.choiceNumbers[std::size_t(i)] = number;
    }

    quiz.rightCaption = FormControls::label(surface, "Label3", u"Num. Right:"_s);
    quiz.wrongCaption = FormControls::label(surface, "Label4", u"Num. Wrong:"_s);
    quiz.scoreCaption = FormControls::label(surface, "Label15", u"Running Score:"_s);
    quiz.rightCount = FormControls::label(surface, "Label18");
    quiz.wrongCount = FormControls::label(surface, "Label19");
    quiz.runningScore = FormControls::label(surface, "Label20");
    for (QLabel *value : {quiz.rightCount, quiz.wrongCount, quiz.runningScore})
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    quiz.progressCaption = FormControls::label(surface, "Label21", u"Quiz Progress--"_s);
    quiz.progressTrough = FormControls::shape(surface, "Shape2", ProgressTrough);
    quiz.progressTrough->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The filled part is drawn over the trough from the same left edge.
    quiz.progressFill = FormControls::shape(surface, "Shape1", ProgressFill);
    // Width 0 means no progress yet. The width is the only thing that carries the progress, and
    // placeControls keeps it when it moves the bar.
    quiz.progressFill->resize(0, 17);
    quiz.done = FormControls::label(surface, "Label16", u"Done:"_s);
    quiz.toGo = FormControls::label(surface, "Label17", u"To Go:"_s);
    quiz.toGo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    quiz.caption = m_captionLabel;
    quiz.definition = m_definitionBox;
    quiz.separator = m_separatorLine;
    quiz.modeLabel = m_modeLabel;
}

// Connects the choices that the window or the presenter answers directly. Look and help go to the
// window; drilling, missed terms, display options and category filters go to the presenter.
void ReviewWindow::connectMenuBar()
{
    ReviewMenuBar *bar = m_menuBar;
    // The help engine is looked up at the moment of the choice, so it may be set after this
    // connection is made, and with none the item does nothing.
    connect(bar, &ReviewMenuBar::helpContentsChosen, this, [this] {
        if (m_helpEngine)
            m_helpEngine->showIndex();
    });
    connect(bar, &ReviewMenuBar::aboutChosen, this, &ReviewWindow::showAbout);
    connect(bar, &ReviewMenuBar::backgroundColourChosen, this, &ReviewWindow::SetBackgroundColour);
    connect(bar, &ReviewMenuBar::displayFontSizeChosen, this, &ReviewWindow::setDisplayFontSize);

    ReviewPresenter *review = &m_review;
    connect(bar, &ReviewMenuBar::drillTermsChosen, review, &ReviewPresenter::DrillTerms);
    connect(bar, &ReviewMenuBar::missedTermsChosen, review, &ReviewPresenter::missedTermsItemChosen);
    connect(bar, &ReviewMenuBar::displayOptionsChosen, review, &ReviewPresenter::displayOptionsChosen);
    connect(bar, &ReviewMenuBar::allCategoriesChosen, review, &ReviewPresenter::allCategoriesChosen);
    connect(bar, &ReviewMenuBar::filterItemChosen, review, &ReviewPresenter::filterItemChosen);
}

// Each arrow button works in two ways: a completed click takes one step through clicked, while
// holding it down goes through the event watcher and m_repeatTimer to repeatTick.
void ReviewWindow::connectReviewControls()
{
    ReviewPresenter *review = &m_review;
    connect(m_backButton, &QPushButton::clicked, review, &ReviewPresenter::stepBack);
    connect(m_nextButton, &QPushButton::clicked, review, &ReviewPresenter::stepNext);
    // Presses and releases of any mouse button, seen before the buttons themselves see them
    // (a button only reacts to the left one).
    auto *watcher = new EventWatcher(this, [this](QObject *button, QEvent *event) {
        switch (event->type()) {
        // Qt delivers the second press of a quick pair as a double click instead of a press.
        // Without that case, holding the button on the second press would not repeat.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            arrowPressed(button == m_backButton ? Direction::Back : Direction::Next);
            break;
        case QEvent::MouseButtonRelease:
            arrowReleased();
            break;
        default:
            break;
        }
        // Not consumed, so the button still goes down, comes up and emits clicked.
        return false;
    });
    m_backButton->installEventFilter(watcher);
    m_nextButton->installEventFilter(watcher);
    connect(m_repeatTimer, &QTimer::timeout, this, &ReviewWindow::repeatTick);

    // With tracking off, a drag reports each position through sliderMoved, and valueChanged
    // follows once on release. Page clicks, arrow clicks and setValue report through valueChanged
    // alone.
    connect(m_termScrollBar, &QScrollBar::sliderMoved, review, &ReviewPresenter::scrollBarDragged);
    connect(m_termScrollBar, &QScrollBar::valueChanged, review, &ReviewPresenter::scrollBarChanged);
    // activated is emitted for a user's choice only, so setting the index from code does not come
    // back to the presenter as a new choice.
    connect(m_classFilter, &QComboBox::activated, review, &ReviewPresenter::classFilterChosen);
    connect(&m_review.classLists(), &ClassListModel::rebuilt, this, &ReviewWindow::showClassFilterRows);

    const std::pair<QRadioButton *, ShowChoice> options[] = {
        {m_showTermOption, ShowChoice::Term},
        {m_showDefinitionOption, ShowChoice::Definition},
        {m_showBothOption, ShowChoice::Both},
    };
    for (const auto &[option, choice] : options) {
        // Changing the option emits toggled twice, once for the button that goes off and once for
        // the one that goes on. Only the second is passed on, so the presenter hears of each
        // change once.
        connect(option, &QRadioButton::toggled, review, [review, choice = choice](bool checked) {
            if (checked)
                review->showChoiceChosen(choice);
        });
    }
    connect(m_quizControls.moreInfo, &QPushButton::clicked, review, &ReviewPresenter::RevealNextFact);
    connect(m_exitMissedTermsButton, &QPushButton::clicked, review, &ReviewPresenter::exitMissedTermsReview);

    // Consumed, so the box does not select the word under the pointer as well.
    auto *doubleClicks = new EventWatcher(this, [this](QObject *, QEvent *event) {
        // Without terms the double click is left to the box, which then handles it as usual.
        if (event->type() != QEvent::MouseButtonDblClick || !m_review.hasTerms())
            return false;
        emit definitionDoubleClicked();
        return true;
    });
    // A text edit receives its mouse events on the viewport, so a filter on the box itself would
    // not see the double click.
    m_definitionBox->viewport()->installEventFilter(doubleClicks);
}

// Call this after construction. The presenter fills the window first, then the window is centred
// and takes the background colour that the menu bar has checked.
void ReviewWindow::startUp()
{
    m_review.startUp();
    WindowPlacement::centreOnScreen(*this);
    SetBackgroundColour(m_menuBar->chooseStartingBackground());
    // Key preview: the window sees every key before the control that has the focus.
    if (!m_keyPreview) {
        // The filter sits on the application because a filter on the window would miss keys sent
        // to its child controls. The flag keeps it to one installation and tells the destructor
        // whether there is one to remove.
        qApp->installEventFilter(this);
        m_keyPreview = true;
    }
}

// The references point into this window and its presenter, so they must not be used once the
// window is destroyed.
ReviewParts ReviewWindow::parts()
{
    return {m_review, *m_quizView, *m_classCombination, this};
}

void ReviewWindow::showWindowCaption(const QString &caption)
{
    setWindowTitle(caption);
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

// repaint draws at once, where update would wait for the event loop. A caller that is about to
// keep the loop busy can still get its text on screen.
void ReviewWindow::paintNow()
{
    repaint();
}

// Hides the review controls as well as the quiz ones, leaving a bare surface for the next mode to
// show what it needs. Controls inside the two frames are not listed, because they disappear with
// their frame.
void ReviewWindow::hideQuizControls()
{
    const QuizControls &quiz = m_quizControls;
    const QList<QWidget *> controls = {
        m_captionLabel, m_definitionBox, m_backButton, m_nextButton, m_exitMissedTermsButton, m_showFrame,
        m_separatorLine, quiz.answer, quiz.correction, quiz.rightCaption, quiz.wrongCaption, quiz.continuePrompt,
        quiz.questionNumber, quiz.choicesFrame, quiz.enter, m_termScrollBar, m_backLabel, m_nextLabel,
        quiz.moreInfo, m_modeLabel, quiz.scoreCaption, quiz.done, quiz.toGo, quiz.rightCount, quiz.wrongCount,
        quiz.runningScore, quiz.progressCaption, quiz.progressFill, quiz.progressTrough,
    };
    for (QWidget *control : controls)
        control->hide();
}

// The exit button for missed terms is left out, since showMissedTermsControls decides on it. Focus
// can only go to the Next button after it has been shown.
void ReviewWindow::showReviewControls()
{
    const QList<QWidget *> controls = {m_captionLabel, m_definitionBox, m_backButton,    m_nextButton,
                                       m_showFrame,    m_separatorLine, m_termScrollBar, m_backLabel,
                                       m_nextLabel,    m_modeLabel};
    for (QWidget *control : controls)
        control->show();
    m_nextButton->setFocus();
}

void ReviewWindow::focusClassFilter()
{
    m_classFilter->setFocus();
}

void ReviewWindow::showTermCaption(const QString &caption)
{
    m_captionLabel->setText(caption);
}

void ReviewWindow::resetCaptionColour()
{
    setCaptionColour(Qt::black);
}

void ReviewWindow::showDefinition(const QString &text)
{
    m_definitionBox->setPlainText(text);
}

void ReviewWindow::showModeLabel(const QString &text)
{
    m_modeLabel->setText(text);
}

void ReviewWindow::setMoreInfoEnabled(bool enabled)
{
    m_quizControls.moreInfo->setEnabled(enabled);
}

// Only the option being checked is silenced. The one it replaces still emits toggled, but with
// false, which the connection ignores, so nothing returns to the presenter.
void ReviewWindow::showShowChoice(ShowChoice choice)
{
    QRadioButton *option = choice == ShowChoice::Term         ? m_showTermOption
                           : choice == ShowChoice::Definition ? m_showDefinitionOption
                                                              : m_showBothOption;
    // The presenter has drawn the choice already.
    const QSignalBlocker blocker(option);
    option->setChecked(true);
}

// A maximum below the current value pulls the value down and emits valueChanged. With the bar at
// 12, a maximum of 5 moves it to 5 and calls scrollBarChanged with 5.
void ReviewWindow::setScrollBarMaximum(int maximum)
{
    m_termScrollBar->setMaximum(maximum);
}

// Goes through valueChanged, so the presenter's scrollBarChanged runs as if the user had moved the
// bar. Setting the value it already has emits nothing.
void ReviewWindow::moveScrollBar(int term)
{
    m_termScrollBar->setValue(term);
}

// The silent counterpart of moveScrollBar: the thumb moves, but the presenter is not called.
void ReviewWindow::putScrollBarBack(int term)
{
    const QSignalBlocker blocker(m_termScrollBar);
    m_termScrollBar->setValue(term);
}

void ReviewWindow::setScrollBarPageStep(int step)
{
    m_termScrollBar->setPageStep(step);
}

// The class filter is greyed for as long as the missed-terms review is on, and the exit button is
// visible for just that time.
void ReviewWindow::showMissedTermsControls(bool on)
{
    m_exitMissedTermsButton->setVisible(on);
    m_classFilterLabel->setEnabled(!on);
    m_classFilter->setEnabled(!on);
}

void ReviewWindow::showClassFilterPosition(int position)
{
    m_classFilter->setCurrentIndex(position);
}

// Runs each time the class list model is rebuilt. The rows are replaced and the model's own filter
// position is passed along, so the selection follows the model and not the old index.
void ReviewWindow::showClassFilterRows()
{
    ClassListRows::fill(*m_classFilter, m_review.classLists(), m_review.classLists().filterPosition());
}

void ReviewWindow::chooseClassCombination()
{
    m_classCombination->choose(ClassListModel::ChosenFrom::ClassFilter);
}

// Remembers the colour, paints it on the window, the surface, both frames and their option
// buttons, and then announces it. The signal goes out on every call, even when the colour is
// unchanged.
void ReviewWindow::SetBackgroundColour(const QColor &colour)
{
    m_backgroundColour = colour;
    QList<QWidget *> painted = {this, m_surface, m_showFrame, m_quizControls.choicesFrame,
                                m_showTermOption, m_showDefinitionOption, m_showBothOption};
    for (QRadioButton *choice : m_quizControls.choices)
        painted.append(choice);
    // Each palette is changed in its Window role only, so text and other colours stay. Auto-fill
    // is needed as well, because a child widget otherwise does not paint that role.
    for (QWidget *widget : std::as_const(painted)) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, colour);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
    emit backgroundColourChanged(colour);
}

// Works on a copy of the box's current font, so the family and weight stay and only the size
// changes.
void ReviewWindow::setDisplayFontSize(qreal pointSize)
{
    QFont definitionFont = m_definitionBox->font();
    definitionFont.setPointSizeF(pointSize);
    m_definitionBox->setFont(definitionFont);
}

void ReviewWindow::showAbout()
{
    m_dialogs.message(u"The Vocabrix Program:\n\nVersion 1.01 (32-bit)"_s, u"About Vocabrix..."_s,
                      MessageIcon::Information, MessageButtons::Ok);
}

void ReviewWindow::setCaptionColour(const QColor &colour)
{
    QPalette palette = m_captionLabel->palette();
    palette.setColor(QPalette::WindowText, colour);
    m_captionLabel->setPalette(palette);
}

void ReviewWindow::focusNext()
{
    m_nextButton->setFocus();
}

QString ReviewWindow::shownDefinition() const
{
    return m_definitionBox->toPlainText();
}

// Takes character positions in the text that shownDefinition returns. From 4 with length 3, the
// anchor stays at 4 and the cursor goes to 7, selecting characters 4, 5 and 6. A length of 0 or
// less selects nothing and just places the cursor.
void ReviewWindow::selectDefinitionText(int from, int length)
{
    m_definitionBox->setFocus();
    QTextCursor cursor = m_definitionBox->textCursor();
    cursor.setPosition(from);
    if (length > 0)
        cursor.setPosition(from + length, QTextCursor::KeepAnchor);
    // textCursor returned a copy, so the selection takes effect only when it is set back.
    m_definitionBox->setTextCursor(cursor);
}

// Also drops any selection, as the anchor moves along with the cursor. Unlike
// selectDefinitionText, it leaves the focus where it was.
void ReviewWindow::moveDefinitionCursorToStart()
{
    QTextCursor cursor = m_definitionBox->textCursor();
    cursor.setPosition(0);
    m_definitionBox->setTextCursor(cursor);
}

// Takes no step itself; it starts the hold and the polling that may lead to repeated steps.
void ReviewWindow::arrowPressed(Direction direction)
{
    m_arrowRepeat.press(direction);
    m_heldButton = direction == Direction::Back ? m_backButton : m_nextButton;
    // Passing the interval resets it each time. The last hold may have left it at 0, which would
    // poll without pause during the delay.
    m_repeatTimer->start(RepeatPollMilliseconds);
}

void ReviewWindow::arrowReleased()
{
    m_arrowRepeat.release();
    m_repeatTimer->stop();
}

// Asks m_arrowRepeat on each timer tick whether to wait, stop or step. The timer has to be stopped
// through arrowReleased, so that both the repeat state and the polling end together.
void ReviewWindow::repeatTick()
{
    // A held button can be hidden or disabled by the very steps it causes, or the review can end
    // under it, so this is worked out anew on each tick.
    const bool usable = m_heldButton && m_heldButton->isVisible() && m_heldButton->isEnabled() && m_review.reviewing();
    switch (m_arrowRepeat.poll(usable)) {
    case ArrowRepeat::Poll::Wait:
        return;
    case ArrowRepeat::Poll::End:
        arrowReleased();
        return;
    case ArrowRepeat::Poll::Step:
        // From now on a step in every pass of the event loop, as fast as the redraws allow.
        m_repeatTimer->setInterval(0);
        m_review.repeatStep(m_arrowRepeat.direction());
        return;
    }
}

// Closes without asking. close delivers its close event before it returns, so the flag covers
// exactly that event, and closeEvent accepts it without consulting the guard or the help engine.
void ReviewWindow::endProgram()
{
    m_endingProgram = true;
    close();
    m_endingProgram = false;
    QCoreApplication::quit();
}

// Makes the left and right arrow keys work as the Back and Next buttons wherever the focus is in
// this window. Being an application filter, it is called for the events of all objects on the main
// thread, so the cheap tests come first and whatever does not match is passed on.
bool ReviewWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A key press reaches the native window object before it reaches a widget. Skipping objects
    // that are not widgets avoids taking a key there, and makes the cast to QWidget below valid.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QMainWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Left && key->key() != Qt::Key_Right)
        return QMainWindow::eventFilter(watched, event);
    auto *target = static_cast<QWidget *>(watched);
    // Only keys meant for this window: its own controls, not other windows or popups.
    if (target != this && !isAncestorOf(target))
        return QMainWindow::eventFilter(watched, event);
    // The presenter can decline the arrows, and they then go to the focused control, for instance
    // to move the cursor in an answer.
    if (!m_review.takesArrowKeys())
        return QMainWindow::eventFilter(watched, event);

    if (key->key() == Qt::Key_Left)
        m_backButton->click();
    else
        m_nextButton->click();
    // Consumed, otherwise the focused control would act on the key too, such as the scroll bar
    // moving a second step.
    return true;
}

// Returns the path only while loading a database is enabled and the drop is exactly one local file
// ending in .dtb, in any case. "WORDS.DTB" passes; "words.dtb.bak", a web address or two files
// give nullopt, as does null data. Whether the file exists or can be read is not checked.
std::optional<QString> ReviewWindow::droppedDatabase(const QMimeData *dropped) const
{
    if (!m_review.commandState().isEnabled(Command::LoadDatabase) || !dropped || !dropped->hasUrls()
        || dropped->urls().size() != 1)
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

// Tests the data again, because the load command may have been disabled since the drag entered the
// window.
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

// Three outcomes: accepted at once when endProgram is closing, refused when the guard returns
// false, and otherwise accepted, with help shut down and the program ended. With no guard set,
// closing is not questioned.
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

// A minimized window has no useful size, so layout waits for changeEvent to see it restored.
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

// Can call itself through resizeEvent when it enlarges the window. That ends after one round,
// because the new size already meets the minimum.
void ReviewWindow::LayoutReviewWindow()
{
    // The minimum is an outer size; the frame the desktop draws is known once shown.
    const QSize frame = frameGeometry().size() - size();
    // setMinimumSize counts the content without the frame, so the frame is subtracted. A frame
    // that adds 16 pixels of width lowers the minimum width by 16. Before the window is shown the
    // difference is 0 and the full outer size applies.
    const QSize minimum(qMax(0, MinimumOuterWidth - frame.width()),
                        qMax(0, MinimumOuterHeight - frame.height()));
    if (minimumSize() != minimum)
        setMinimumSize(minimum);
    if (width() < minimum.width() || height() < minimum.height())
        resize(qMax(width(), minimum.width()), qMax(height(), minimum.height()));
    placeControls();
}

// Positions are fixed pixel offsets from the edges of the surface. Widths that depend on the
// window are those of the caption, definition box and separator; the other controls keep their
// size and follow the bottom or right edge. Later lines read positions set by earlier ones, so the
// order must stay.
void ReviewWindow::placeControls()
{
    const QuizControls &quiz = m_quizControls;
    const int W = m_surface->width();
    const int H = m_surface->height();
    const int right = W - 40;

    m_modeLabel->setGeometry(right - 265, 10, 265, 17);
    m_captionLabel->setGeometry(20, 34, W - 60, 41);
    quiz.questionNumber->setGeometry(2, 78, 34, 17);

    // Review controls along the bottom, the "Show" frame to their right.
    m_showFrame->setGeometry(372, H - 20 - 97, 210, 97);
    m_showTermOption->setGeometry(8, 18, 54, 18);
    m_showDefinitionOption->setGeometry(64, 18, 84, 18);
    m_showBothOption->setGeometry(150, 18, 54, 18);
    m_classFilterLabel->setGeometry(8, 44, 120, 13);
    m_classFilter->setGeometry(8, 60, 194, 24);

    // The frame's top is H - 117, which puts this row at H - 100. The 17 pixels between hold the
    // 13-pixel "Back" and "Next" labels and a 4-pixel gap, so the labels line up with the top of
    // the frame.
    const int navigationTop = m_showFrame->y() + 4 + 13;
    m_backButton->setGeometry(40, navigationTop, 60, 25);
    m_nextButton->setGeometry(104, navigationTop, 60, 25);
    m_termScrollBar->setGeometry(174, navigationTop, 186, 17);
    m_backLabel->setGeometry(40, navigationTop - 4 - 13, 60, 13);
    m_nextLabel->setGeometry(104, navigationTop - 4 - 13, 60, 13);
    m_exitMissedTermsButton->setGeometry(40, navigationTop + 25 + 20, 240, 25);

    // Fill-in answer area in the same rows.
    quiz.answer->setGeometry(40, navigationTop, 380, 24);
    quiz.correction->setGeometry(40, quiz.answer->y() + quiz.answer->height() + 4, 380, 17);
    quiz.continuePrompt->setGeometry(40, quiz.correction->y() + quiz.correction->height() + 4, 380, 13);

    // Multiple-choice answers, with "Enter" and "More Info" to their left.
    quiz.enter->setGeometry(40, H - 20 - 105 + 4, 85, 33);
    // Its top, H - 125, also fixes the separator at H - 140, whether or not the frame is visible.
    quiz.choicesFrame->setGeometry(40 + 85 + 15, H - 20 - 105, 290, 105);
    for (int i = 0; i < QuizControls::ChoiceCount; ++i) {
        const int top = 17 + 17 * i;
        quiz.choiceNumbers[std::size_t(i)]->setGeometry(8, top, 18, 17);
        quiz.choices[std::size_t(i)]->setGeometry(26, top, 258, 17);
    }
    quiz.moreInfo->setGeometry(40, quiz.enter->y() + quiz.enter->height() + 15, 85, 25);

    // The definition box fills the middle, down to the separator above the bottom area.
    m_separatorLine->setGeometry(40, quiz.choicesFrame->y() - 15, W - 80, 2);
    // The height comes to H - 220, so a surface 380 high gives a box of 160. Below 220 it would
    // turn negative and is held at 0.
    m_definitionBox->setGeometry(40, 76, W - 80, qMax(0, m_separatorLine->y() - 4 - 76));

    // Score and progress in the bottom-right corner.
    const int scoreLeft = right - 33 - 4 - 101;
    quiz.done->setGeometry(scoreLeft, H - 20 - 13, 69, 13);
    quiz.toGo->setGeometry(right - 69, H - 20 - 13, 69, 13);
    const int barTop = quiz.done->y() - 4 - 17;
    quiz.progressTrough->setGeometry(scoreLeft, barTop, right - scoreLeft, 17);
    // Only the position changes here. The trough is 138 pixels wide at any window size, so a fill
    // width set earlier still stands for the same share.
    quiz.progressFill->setGeometry(scoreLeft, barTop, quiz.progressFill->width(), 17);
    quiz.progressCaption->setGeometry(scoreLeft, barTop - 4 - 13, 120, 13);
    quiz.scoreCaption->setGeometry(scoreLeft, quiz.progressCaption->y() - 4 - 13, 101, 13);
    quiz.runningScore->setGeometry(right - 33, quiz.scoreCaption->y(), 33, 13);
    quiz.wrongCaption->setGeometry(scoreLeft, quiz.scoreCaption->y() - 4 - 13, 101, 13);
    quiz.wrongCount->setGeometry(right - 25, quiz.wrongCaption->y(), 25, 13);
    quiz.rightCaption->setGeometry(scoreLeft, quiz.wrongCaption->y() - 4 - 13, 101, 13);
    quiz.rightCount->setGeometry(right - 25, quiz.rightCaption->y(), 25, 13);
}
