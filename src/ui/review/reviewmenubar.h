#pragma once

#include "core/review/commandstate.h"
#include "core/review/displayoptions.h"
#include "core/review/reviewmenus.h"
#include "core/review/subcategoryfilter.h"

#include <QColor>
#include <QMenuBar>
#include <QStringList>

#include <array>

class QAction;
class QMenu;

// The review window's menus: File, Edit, Learn, Subcategories, Options and Help. Each item
// carries its form name as objectName. The bar shows what it is told (which commands can be
// chosen, the check marks, the recent files and the subcategories) and tells every choice as a
// signal; a check mark that follows a rule (the missed-terms review, the subcategory filter)
// moves only when it is shown.
class ReviewMenuBar : public QMenuBar, public ReviewMenus
{
    Q_OBJECT

public:
    static constexpr int RecentFileCount = 4;

    explicit ReviewMenuBar(QWidget *parent = nullptr);

    void showCommandState(const CommandState &state) override;
    void hideSubcategoryItems() override;
    void clearSubcategoryItems() override;
    void showSubcategoryItems(const QStringList &names) override;

    // Four captions, most recent first; an empty caption hides its item.
    void setRecentFileItems(const QStringList &captions);

    void showDisplayOptions(const DisplayOptions &options) override;
    void showSubcategoryFilter(const SubcategoryFilter &filter) override;
    void showMissedTermsMark(bool on) override;
    // "&Lt Gray" checked, the colour the program starts with; returns it.
    QColor chooseStartingBackground();
    // The Learn menu's study history items, hidden while the program keeps no history.
    void showStudyHistoryItems();
    void setDueReviewCaption(const QString &caption);

signals:
    void loadDatabaseChosen();
    void newDatabaseChosen();
    void saveDatabaseChosen();
    void saveDatabaseAsChosen();
    void importChosen();
    void exportChosen();
    void studyFileChosen();
    void testFileChosen();
    // One of the four recent-file items, 0 for the most recent.
    void recentFileChosen(int position);
    void exitChosen();
    void editDatabaseChosen();
    void findChosen();
    void findNextChosen();
    void drillTermsChosen();
    void missedTermsChosen();
    void fillInQuizChosen();
    void selectTermQuizChosen();
    void selectDefinitionQuizChosen();
    void endQuizChosen();
    // "Review &Due Terms", "&Statistics..." and "Study &History...", and the Learn menu opening (the number due
    // is brought up to date then).
    void dueReviewChosen();
    void statisticsChosen();
    void studyHistoryChosen();
    void learnMenuAboutToShow();
    void allCategoriesChosen();
    // SubcategoryFilter::ClassItem, a subcategory item or SubcategoryFilter::OtherItem.
    void filterItemChosen(int filterItem);
    // One of the four Options items that shape the definition box was checked or unchecked.
    void displayOptionsChosen(const DisplayOptions &options);
    void backgroundColourChosen(const QColor &colour);
    void displayFontSizeChosen(qreal pointSize);
    void helpContentsChosen();
    void aboutChosen();

private:
    void createFileMenu();
    void createEditAndLearnMenus();
    void createSubcategoriesMenu();
    void createOptionsMenu();
    void connectCommands();
    DisplayOptions checkedDisplayOptions() const;

    QMenu *m_fileMenu = nullptr;
    QAction *m_loadAction = nullptr;
    QAction *m_newAction = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_saveAsAction = nullptr;
    QAction *m_importAction = nullptr;
    QAction *m_exportAction = nullptr;
    QAction *m_studyFileAction = nullptr;
    QAction *m_testFileAction = nullptr;
    std::array<QAction *, RecentFileCount> m_recentFileActions{};
    QAction *m_recentFilesSeparator = nullptr;
    QAction *m_exitAction = nullptr;

    QMenu *m_editMenu = nullptr;
    QAction *m_editDatabaseAction = nullptr;
    QAction *m_findAction = nullptr;
    QAction *m_findNextAction = nullptr;

    QMenu *m_learnMenu = nullptr;
    QAction *m_drillAction = nullptr;
    QAction *m_missedTermsAction = nullptr;
    QAction *m_fillInAction = nullptr;
    QAction *m_selectTermAction = nullptr;
    QAction *m_selectDefinitionAction = nullptr;
    QAction *m_endQuizAction = nullptr;
    QAction *m_studyHistorySeparator = nullptr;
    QAction *m_dueReviewAction = nullptr;
    QAction *m_statisticsAction = nullptr;
    QAction *m_studyHistoryAction = nullptr;

    QMenu *m_subcategoriesMenu = nullptr;
    QAction *m_allCategoriesAction = nullptr;
    QAction *m_classLineAction = nullptr;
    std::array<QAction *, SubcategoryFilter::SubcategoryItemCount> m_subcategoryActions{};
    QAction *m_otherFactsAction = nullptr;

    QMenu *m_optionsMenu = nullptr;
    QAction *m_showClassAction = nullptr;
    QAction *m_spaceAction = nullptr;
    QAction *m_labelSubcategoriesAction = nullptr;
    QAction *m_upperCaseLabelsAction = nullptr;
    QMenu *m_backgroundMenu = nullptr;
    QAction *m_lightGrayAction = nullptr;
    QMenu *m_fontSizeMenu = nullptr;

    QMenu *m_helpMenu = nullptr;
    QAction *m_helpContentsAction = nullptr;
    QAction *m_aboutAction = nullptr;

    // Whether the label options and the filter items were last let be chosen.
    bool m_subcategoryItemsEnabled = true;
};
