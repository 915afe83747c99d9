/*
 * Builds the review window's menus and turns each chosen item into a signal; it carries out no
 * command itself. The constructor creates the menus first and connects their actions last. State
 * flows back through the show, set, hide and clear methods, which alter marks, captions,
 * visibility and enabling. Those methods can run freely inside a receiver of the signals, since
 * the connections use triggered, which setChecked and setEnabled do not emit. Marks that depend on
 * the review or the filter are put back after a click and move only once the new state is shown.
 */
#include "ui/review/reviewmenubar.h"

#include "core/platform/screentext.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The fixed colours of the background menu. Its White and System items read the application
// palette instead.
const QColor LightGray(224, 224, 224);
const QColor DarkGray(192, 192, 192);
const QColor DarkBlue(0, 128, 128);

// The menu owns the action. The default shortcut is an empty key sequence, which means none.
QAction *addItem(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1StringView(name));
    action->setShortcut(shortcut);
    return action;
}

// Qt flips the mark of a checkable action before it emits triggered, so a handler finds the new
// mark already set.
QAction *addCheckItem(QMenu *menu, const char *name, const QString &caption, bool checked,
                      const QKeySequence &shortcut = {})
{
    QAction *action = addItem(menu, name, caption, shortcut);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

QAction *addNamedSeparator(QMenu *menu, const char *name)
{
    QAction *separator = menu->addSeparator();
    separator->setObjectName(QLatin1StringView(name));
    return separator;
}

// Exactly one item of the menu stays checked, the last chosen. Not a QActionGroup: an
// exclusive group draws round radio marks, and these items carry check marks.
void keepOneChecked(QMenu *menu)
{
    // The list is a copy taken now: items added to the menu later would not take part, so this is
    // called once the menu is complete.
    const QList<QAction *> items = menu->actions();
    for (QAction *item : items) {
        QObject::connect(item, &QAction::triggered, menu, [items, item] {
            // Choosing the item that is already checked makes Qt uncheck it; this loop checks it
            // again, so the menu is not left without a mark.
            for (QAction *other : items)
                other->setChecked(other == item);
        });
    }
}

QMenu *addNamedMenu(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1StringView(name));
    // The entry seen in the bar is the menu's own QAction, a separate object, so both carry the
    // name and either can be found by it.
    menu->menuAction()->setObjectName(QLatin1StringView(name));
    return menu;
}

QMenu *addSubmenu(QMenu *parent, const char *name, const QString &caption)
{
    QMenu *menu = parent->addMenu(caption);
    menu->setObjectName(QLatin1StringView(name));
    menu->menuAction()->setObjectName(QLatin1StringView(name));
    return menu;
}

void setMenuEnabled(QMenu *menu, bool enabled)
{
    // Menu and bar entry are switched together so that they cannot disagree.
    menu->setEnabled(enabled);
    menu->menuAction()->setEnabled(enabled);
}

} // namespace

ReviewMenuBar::ReviewMenuBar(QWidget *parent)
    : QMenuBar(parent)
{
    setObjectName(u"reviewMenuBar"_s);
    // The menu bar keeps the desktop's own font and colours; the window's bold font and its
    // background colour are for the controls.
    QFont menuFont = QApplication::font();
    // Qt fills properties that are not marked as set from the parent widget. Marking them all as
    // set stops the window's bold font from coming through.
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    setFont(menuFont);
    QPalette menuPalette = QApplication::palette();
    // The same for colours: inverting zero sets every bit, so no palette entry is taken from the
    // window.
    menuPalette.setResolveMask(~QPalette::ResolveMask(0));
    setPalette(menuPalette);

    // The order of these calls is the order of the menus in the bar.
    createFileMenu();
    createEditAndLearnMenus();
    createSubcategoriesMenu();
    createOptionsMenu();
    m_helpMenu = addNamedMenu(this, "mnu_Help", u"&Help"_s);
    // The F1 here is caption text only; no shortcut is given to the action.
    m_helpContentsAction = addItem(m_helpMenu, "mnu_HelpContents", u"Vocabrix &Help...  (F1)"_s);
    m_aboutAction = addItem(m_helpMenu, "mnu_About", u"&About..."_s);
    // Has to come after every menu is built, as it connects the action pointers set above.
    connectCommands();
}

void ReviewMenuBar::createFileMenu()
{
    m_fileMenu = addNamedMenu(this, "mnu_File", u"&File"_s);
    m_loadAction = addItem(m_fileMenu, "mnu_FileLoad", u"&Load Database..."_s, Qt::CTRL | Qt::Key_L);
    m_newAction = addItem(m_fileMenu, "mnu_FileNew", u"&Create New Database"_s);
    m_fileMenu->addSeparator();
    m_saveAction = addItem(m_fileMenu, "mnu_FileSave", u"&Save Database"_s, Qt::CTRL | Qt::Key_S);
    m_saveAsAction = addItem(m_fileMenu, "mnu_FileSaveAs", u"Save Database &As..."_s, Qt::CTRL | Qt::Key_A);
    m_importAction = addItem(m_fileMenu, "mnu_FileImport", u"&Import..."_s);
    m_exportAction = addItem(m_fileMenu, "mnu_FileExport", u"Ex&port..."_s);
    m_fileMenu->addSeparator();
    m_studyFileAction = addItem(m_fileMenu, "mnu_FileStudy", u"&Generate Study File..."_s, Qt::CTRL | Qt::Key_G);
    m_testFileAction = addItem(m_fileMenu, "mnu_FileTest", u"Generate &Test File..."_s, Qt::CTRL | Qt::Key_T);
    m_fileMenu->addSeparator();
    for (int i = 0; i < RecentFileCount; ++i) {
        // The array keeps the text alive while addItem reads the pointer. Names count from 1 and
        // the index from 0, so i = 0 gives "mnu_FileRecent1".
        const QByteArray name = "mnu_FileRecent" + QByteArray::number(i + 1);
        m_recentFileActions[std::size_t(i)] = addItem(m_fileMenu, name.constData(), QString());
        // Without a caption as yet, so out of sight until setRecentFileItems supplies one.
        m_recentFileActions[std::size_t(i)]->setVisible(false);
    }
    // This line closes the recent files and is shown or hidden with them, so that an empty list
    // does not leave a second line above Exit.
    m_recentFilesSeparator = addNamedSeparator(m_fileMenu, "mnu_FileRecentBar");
    m_recentFilesSeparator->setVisible(false);
    m_exitAction = addItem(m_fileMenu, "mnu_FileExit", u"E&xit"_s, Qt::CTRL | Qt::Key_Q);
}

void ReviewMenuBar::createEditAndLearnMenus()
{
    m_editMenu = addNamedMenu(this, "mnu_Edit", u"&Edit"_s);
    m_editDatabaseAction = addItem(m_editMenu, "mnu_EditDatabase", u"&Edit Database"_s, Qt::CTRL | Qt::Key_E);
    m_findAction = addItem(m_editMenu, "mnu_EditFind", u"&Find..."_s, Qt::CTRL | Qt::Key_F);
    m_findNextAction = addItem(m_editMenu, "mnu_EditFindNext", u"Find &Next"_s, Qt::Key_F3);

    m_learnMenu = addNamedMenu(this, "mnu_Learn", u"&Learn"_s);
    m_drillAction = addItem(m_learnMenu, "mnu_Drill", u"&Drill Terms"_s);
    m_missedTermsAction = addCheckItem(m_learnMenu, "mnu_TermsMissed", u"Show Only Recently &Missed Terms"_s,
                                       false, Qt::CTRL | Qt::Key_M);
    m_learnMenu->addSeparator();
    m_fillInAction = addItem(m_learnMenu, "mnu_FillIn", u"&Fill in the Blank Quiz..."_s, Qt::CTRL | Qt::Key_B);
    m_selectTermAction = addItem(m_learnMenu, "mnu_SelectTerm", u"Multiple Choice Quiz:  Select &Term..."_s,
                                 Qt::Key_F5);
    m_selectDefinitionAction = addItem(m_learnMenu, "mnu_SelectDefinition",
                                       u"Multiple Choice Quiz:  Select &Definition..."_s, Qt::Key_F6);
    m_endQuizAction = addItem(m_learnMenu, "mnu_EndQuiz", u"&End Quiz"_s, Qt::CTRL | Qt::Key_D);
    // The study history's commands show only when the program keeps one (showStudyHistoryItems).
    m_studyHistorySeparator = addNamedSeparator(m_learnMenu, "mnu_LearnBar2");
    m_dueReviewAction = addItem(m_learnMenu, "mnu_DueReview", u"Review &Due Terms"_s);
    m_statisticsAction = addItem(m_learnMenu, "mnu_Statistics", u"&Statistics..."_s);
    m_studyHistoryAction = addItem(m_learnMenu, "mnu_StudyHistory", u"Study &History..."_s);
    for (QAction *item : {m_studyHistorySeparator, m_dueReviewAction, m_statisticsAction, m_studyHistoryAction})
        item->setVisible(false);
    // Sent before the menu appears, so a caption changed by the receiver, for instance through
    // setDueReviewCaption, is already there when it opens.
    connect(m_learnMenu, &QMenu::aboutToShow, this, &ReviewMenuBar::learnMenuAboutToShow);
}

void ReviewMenuBar::createSubcategoriesMenu()
{
    m_subcategoriesMenu = addNamedMenu(this, "mnu_Subs", u"&Subcategories"_s);
    m_allCategoriesAction = addCheckItem(m_subcategoriesMenu, "mnu_SubAll", u"&All Categories"_s, true);
    addNamedSeparator(m_subcategoriesMenu, "mnu_subbar1");
    m_classLineAction = addCheckItem(m_subcategoriesMenu, "mnu_SubClass", u"&Class"_s, false);
    // These items start without a caption; showSubcategoryItems gives them the names later. k = 0
    // makes "mnu_sub1".
    for (int k = 0; k < SubcategoryFilter::SubcategoryItemCount; ++k) {
        const QByteArray name = "mnu_sub" + QByteArray::number(k + 1);
        m_subcategoryActions[std::size_t(k)] = addCheckItem(m_subcategoriesMenu, name.constData(), QString(), false);
    }
    m_otherFactsAction = addCheckItem(m_subcategoriesMenu, "mnu_subother", u"&Other"_s, false);
}

void ReviewMenuBar::createOptionsMenu()
{
    m_optionsMenu = addNamedMenu(this, "mnu_Options", u"&Options"_s);
    m_showClassAction = addCheckItem(m_optionsMenu, "mnu_ShowClass", u"Show Term &Class"_s, true);
    m_spaceAction = addCheckItem(m_optionsMenu, "mnu_Space", u"&Space Between Definitions"_s, false);
    m_labelSubcategoriesAction = addCheckItem(m_optionsMenu, "mnu_SubLabel", u"&Label Subcategories"_s, true);
    m_upperCaseLabelsAction = addCheckItem(m_optionsMenu, "mnu_SubUpper", u"&Upper Case Subcategory Labels"_s,
                                           false);
    m_optionsMenu->addSeparator();

    m_backgroundMenu = addSubmenu(m_optionsMenu, "mnu_Color", u"&Background Color"_s);
    // Functions instead of colours, so that the palette entries are read when an item is chosen
    // and follow a palette changed while the program runs.
    const std::pair<QAction *, std::function<QColor()>> colourItems[] = {
        {addCheckItem(m_backgroundMenu, "mnu_ColorWhite", u"&White"_s, false),
         [] { return QApplication::palette().color(QPalette::Base); }},
        {addCheckItem(m_backgroundMenu, "mnu_ColorLtGray", u"&Lt Gray"_s, true), [] { return LightGray; }},
        {addCheckItem(m_backgroundMenu, "mnu_ColorDkGray", u"&Dk Gray"_s, false), [] { return DarkGray; }},
        {addCheckItem(m_backgroundMenu, "mnu_ColorDkBlue", u"Dk &Blue"_s, false), [] { return DarkBlue; }},
        {addCheckItem(m_backgroundMenu, "mnu_ColorSystem", u"&System"_s, false),
         [] { return QApplication::palette().color(QPalette::Button); }},
    };
    // Picks Lt Gray by its place in the table, so reordering the rows means changing this index.
    // It is also the row checked at the start.
    m_lightGrayAction = colourItems[1].first;
    // Connected ahead of the handlers below. Qt calls them in order of connection, so the marks
    // are settled before the colour is announced.
    keepOneChecked(m_backgroundMenu);
    for (const auto &[item, colour] : colourItems) {
        // The function is copied into the handler, as the table ends with this method. The capture
        // is spelled out because structured bindings could not be captured by name before C++20.
        connect(item, &QAction::triggered, this,
                [this, colour = colour] { emit backgroundColourChosen(colour()); });
    }

    m_fontSizeMenu = addSubmenu(m_optionsMenu, "mnu_FontSize", u"Display &Font Size"_s);
    // In "1&2 point" the access key is 2, as 1 already belongs to "&10 point".
    const std::pair<QAction *, qreal> sizeItems[] = {
        {addCheckItem(m_fontSizeMenu, "mnu_Font8", u"&8 point"_s, false), 8},
        {addCheckItem(m_fontSizeMenu, "mnu_Font10", u"&10 point"_s, true), 10},
        {addCheckItem(m_fontSizeMenu, "mnu_Font12", u"1&2 point"_s, false), 12},
    };
    keepOneChecked(m_fontSizeMenu);
    for (const auto &[item, pointSize] : sizeItems)
        connect(item, &QAction::triggered, this, [this, size = pointSize] { emit displayFontSizeChosen(size); });
}

void ReviewMenuBar::connectCommands()
{
    // Items whose signal takes no argument and whose mark needs no care. The checked flag that
    // triggered carries is dropped, since these signals do not take it. A new plain command needs
    // a row here, and one in showCommandState if it can be switched off.
    const std::pair<QAction *, void (ReviewMenuBar::*)()> commands[] = {
        {m_loadAction, &ReviewMenuBar::loadDatabaseChosen},
        {m_newAction, &ReviewMenuBar::newDatabaseChosen},
        {m_saveAction, &ReviewMenuBar::saveDatabaseChosen},
        {m_saveAsAction, &ReviewMenuBar::saveDatabaseAsChosen},
        {m_importAction, &ReviewMenuBar::importChosen},
        {m_exportAction, &ReviewMenuBar::exportChosen},
        {m_exitAction, &ReviewMenuBar::exitChosen},
        {m_studyFileAction, &ReviewMenuBar::studyFileChosen},
        {m_testFileAction, &ReviewMenuBar::testFileChosen},
        {m_editDatabaseAction, &ReviewMenuBar::editDatabaseChosen},
        {m_findAction, &ReviewMenuBar::findChosen},
        {m_findNextAction, &ReviewMenuBar::findNextChosen},
        {m_drillAction, &ReviewMenuBar::drillTermsChosen},
        {m_fillInAction, &ReviewMenuBar::fillInQuizChosen},
        {m_selectTermAction, &ReviewMenuBar::selectTermQuizChosen},
        {m_selectDefinitionAction, &ReviewMenuBar::selectDefinitionQuizChosen},
        {m_endQuizAction, &ReviewMenuBar::endQuizChosen},
        {m_dueReviewAction, &ReviewMenuBar::dueReviewChosen},
        {m_statisticsAction, &ReviewMenuBar::statisticsChosen},
        {m_studyHistoryAction, &ReviewMenuBar::studyHistoryChosen},
        {m_helpContentsAction, &ReviewMenuBar::helpContentsChosen},
        {m_aboutAction, &ReviewMenuBar::aboutChosen},
    };
    for (const auto &[item, signal] : commands)
        connect(item, &QAction::triggered, this, signal);
    // Positions count from 0: the item named "mnu_FileRecent1" sends recentFileChosen(0).
    for (int position = 0; position < RecentFileCount; ++position)
        connect(m_recentFileActions[std::size_t(position)], &QAction::triggered, this,
                [this, position] { emit recentFileChosen(position); });

    // The item has moved its own mark; the review says whether it is on.
    connect(m_missedTermsAction, &QAction::triggered, this, [this] {
        // Undoes Qt's flip: an item that was on has just gone off and is turned on again here. The
        // mark then waits for showMissedTermsMark.
        m_missedTermsAction->setChecked(!m_missedTermsAction->isChecked());
        emit missedTermsChosen();
    });
    // The filter items have moved their marks already; the filter's rules start from the marks
    // they had, and the marks follow the filter when it is shown.
    connect(m_allCategoriesAction, &QAction::triggered, this, [this] {
        m_allCategoriesAction->setChecked(!m_allCategoriesAction->isChecked());
        emit allCategoriesChosen();
    });
    // Item and number are copied into the inner handler, which lives on after this method and its
    // local helper are gone.
    const auto connectFilterItem = [this](QAction *item, int filterItem) {
        connect(item, &QAction::triggered, this, [this, item, filterItem] {
            // With Class unchecked, a click makes Qt check it, this line unchecks it, and the
            // receiver gets ClassItem while the old marks are all in place. showSubcategoryFilter
            // then sets the result.
            item->setChecked(!item->isChecked());
            emit filterItemChosen(filterItem);
        });
    };
    connectFilterItem(m_classLineAction, SubcategoryFilter::ClassItem);
    for (int k = 0; k < SubcategoryFilter::SubcategoryItemCount; ++k)
        connectFilterItem(m_subcategoryActions[std::size_t(k)], SubcategoryFilter::subcategoryItem(k));
    connectFilterItem(m_otherFactsAction, SubcategoryFilter::OtherItem);

    // Unlike the filter items these keep the mark Qt has moved, so checkedDisplayOptions reads the
    // new state. All four options go out together, whichever one was chosen.
    for (QAction *option : {m_showClassAction, m_spaceAction, m_labelSubcategoriesAction, m_upperCaseLabelsAction})
        connect(option, &QAction::triggered, this, [this] { emit displayOptionsChosen(checkedDisplayOptions()); });
}

void ReviewMenuBar::showCommandState(const CommandState &state)
{
    // Show Term Class and Space Between Definitions share one command and so switch together.
    // Items without a row, such as those of the Help menu, keep their state. Disabling an action
    // also turns off its shortcut.
    const std::pair<QAction *, Command> items[] = {
        {m_loadAction, Command::LoadDatabase},
        {m_newAction, Command::NewDatabase},
        {m_saveAction, Command::SaveDatabase},
        {m_saveAsAction, Command::SaveDatabaseAs},
        {m_importAction, Command::Import},
        {m_exportAction, Command::Export},
        {m_studyFileAction, Command::StudyFile},
        {m_testFileAction, Command::TestFile},
        {m_exitAction, Command::Exit},
        {m_editDatabaseAction, Command::EditDatabase},
        {m_findAction, Command::Find},
        {m_findNextAction, Command::FindNext},
        {m_drillAction, Command::DrillTerms},
        {m_missedTermsAction, Command::MissedTerms},
        {m_fillInAction, Command::FillInQuiz},
        {m_selectTermAction, Command::SelectTermQuiz},
        {m_selectDefinitionAction, Command::SelectDefinitionQuiz},
        {m_endQuizAction, Command::EndQuiz},
        {m_dueReviewAction, Command::DueReview},
        {m_statisticsAction, Command::Statistics},
        {m_showClassAction, Command::DefinitionLayout},
        {m_spaceAction, Command::DefinitionLayout},
    };
    for (const auto &[item, command] : items)
        item->setEnabled(state.isEnabled(command));
    for (QAction *item : m_recentFileActions)
        item->setEnabled(state.isEnabled(Command::RecentFiles));

    // Only when a quiz takes them or gives them back: the subcategory items a database does not
    // use stay off until then.
    const bool subcategoryItems = state.isEnabled(Command::SubcategoryItems);
    // Say a database with three subcategories has left items 4 and up disabled. A call that brings
    // no change must not touch them, or every refresh would enable them again.
    if (subcategoryItems == m_subcategoryItemsEnabled)
        return;
    m_subcategoryItemsEnabled = subcategoryItems;
    for (QAction *item : {m_labelSubcategoriesAction, m_upperCaseLabelsAction, m_allCategoriesAction,
                          m_classLineAction, m_otherFactsAction})
        item->setEnabled(subcategoryItems);
    // On a change all items are switched, those out of sight included; their visibility stays as
    // it is.
    for (QAction *item : m_subcategoryActions)
        item->setEnabled(subcategoryItems);
}

// Takes the items out of sight but leaves their marks alone, unlike clearSubcategoryItems. The
// Class item is not hidden singly; it is out of reach because the whole menu is disabled.
void ReviewMenuBar::hideSubcategoryItems()
{
    setMenuEnabled(m_subcategoriesMenu, false);
    m_allCategoriesAction->setVisible(false);
    for (QAction *item : m_subcategoryActions)
        item->setVisible(false);
    m_otherFactsAction->setVisible(false);
    m_labelSubcategoriesAction->setVisible(false);
    m_upperCaseLabelsAction->setVisible(false);
}

// Besides hiding the items this removes the marks of the subcategories and of Other, so they do
// not carry over to the next set of names. The marks of All Categories and Class stay.
void ReviewMenuBar::clearSubcategoryItems()
{
    setMenuEnabled(m_subcategoriesMenu, false);
    m_allCategoriesAction->setVisible(false);
    for (QAction *item : m_subcategoryActions) {
        item->setVisible(false);
        item->setChecked(false);
    }
    m_otherFactsAction->setVisible(false);
    m_otherFactsAction->setChecked(false);
    m_labelSubcategoriesAction->setVisible(false);
}

void ReviewMenuBar::showSubcategoryItems(const QStringList &names)
{
    // Without names there is nothing to label or filter: the two label options go and the menu is
    // disabled. The items inside it are left as they were, since it cannot be opened.
    if (names.isEmpty()) {
        m_labelSubcategoriesAction->setVisible(false);
        m_upperCaseLabelsAction->setVisible(false);
        setMenuEnabled(m_subcategoriesMenu, false);
        return;
    }
    for (QAction *item : {m_labelSubcategoriesAction, m_upperCaseLabelsAction, m_allCategoriesAction,
                          m_classLineAction, m_otherFactsAction}) {
        // Both are needed, as an earlier call may have hidden the items and a quiz may have
        // disabled them.
        item->setVisible(true);
        item->setEnabled(true);
    }
    setMenuEnabled(m_subcategoriesMenu, true);
    for (int k = 0; k < int(m_subcategoryActions.size()); ++k) {
        QAction *item = m_subcategoryActions[std::size_t(k)];
        // With three names, items 0 to 2 get captions and are shown, and the rest are hidden and
        // disabled with their old captions. Names beyond the number of items are ignored, as the
        // loop runs over the items.
        const bool used = k < names.size();
        if (used)
            item->setText(ScreenText::cut(names[k]));
        item->setVisible(used);
        item->setEnabled(used);
    }
}

void ReviewMenuBar::setRecentFileItems(const QStringList &captions)
{
    for (int i = 0; i < RecentFileCount; ++i) {
        // value returns an empty string past the end of the list, so with two captions the third
        // and later items are hidden.
        const QString caption = captions.value(i);
        m_recentFileActions[std::size_t(i)]->setText(caption);
        m_recentFileActions[std::size_t(i)]->setVisible(!caption.isEmpty());
    }
    // The first item stands for all of them, so captions have to fill the list from the front. For
    // an action, isVisible is its own flag and does not depend on the menu being open.
    m_recentFilesSeparator->setVisible(m_recentFileActions[0]->isVisible());
}

DisplayOptions ReviewMenuBar::checkedDisplayOptions() const
{
    // The marks are the source here, and they count even while their items are hidden or disabled.
    DisplayOptions options;
    options.ShowTermClass = m_showClassAction->isChecked();
    options.SpaceBetweenDefinitions = m_spaceAction->isChecked();
    options.LabelSubcategories = m_labelSubcategoriesAction->isChecked();
    options.UpperCaseLabels = m_upperCaseLabelsAction->isChecked();
    return options;
}

void ReviewMenuBar::showDisplayOptions(const DisplayOptions &options)
{
    // Does not send displayOptionsChosen, so showing options that were just chosen does not start
    // another round.
    m_showClassAction->setChecked(options.ShowTermClass);
    m_spaceAction->setChecked(options.SpaceBetweenDefinitions);
    m_labelSubcategoriesAction->setChecked(options.LabelSubcategories);
    m_upperCaseLabelsAction->setChecked(options.UpperCaseLabels);
}

void ReviewMenuBar::showSubcategoryFilter(const SubcategoryFilter &filter)
{
    m_allCategoriesAction->setChecked(filter.AllCategories);
    m_classLineAction->setChecked(filter.Class);
    // The filter must hold a flag for every item, as the index is not checked. Items out of sight
    // get their marks too.
    for (int k = 0; k < int(m_subcategoryActions.size()); ++k)
        m_subcategoryActions[std::size_t(k)]->setChecked(filter.Subcategories[std::size_t(k)]);
    m_otherFactsAction->setChecked(filter.Other);
}

void ReviewMenuBar::showMissedTermsMark(bool on)
{
    // Completes a click on the item, whose handler has put the old mark back and left the decision
    // to the review.
    m_missedTermsAction->setChecked(on);
}

void ReviewMenuBar::showStudyHistoryItems()
{
    for (QAction *item : {m_studyHistorySeparator, m_dueReviewAction, m_statisticsAction, m_studyHistoryAction})
        item->setVisible(true);
}

void ReviewMenuBar::setDueReviewCaption(const QString &caption)
{
    // An ampersand in the caption marks the access key, so a literal one has to be doubled.
    m_dueReviewAction->setText(caption);
}

// Only moves the mark and returns the colour; backgroundColourChosen is not sent, so the caller
// has to apply the result.
QColor ReviewMenuBar::chooseStartingBackground()
{
    for (QAction *item : m_backgroundMenu->actions())
        item->setChecked(item == m_lightGrayAction);
    // Must stay the colour that the Lt Gray item sends when chosen, or mark and background would
    // differ at the start.
    return LightGray;
}
