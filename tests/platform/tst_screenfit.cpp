#include "wholeprogram.h"

#include "support/testends.h"

#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace EditorDriving;

// Run on a 1280 x 800 screen at scale factor 2 (see CMakeLists.txt): 640 x 400 for the windows,
// lower than the editor and the help window are made.
class tst_ScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void noWindowOpensLargerThanTheScreen();
    void editorShowsFewerFactRowsAndScrollsToTheRest();
    void everyWindowOpensWithItsFrameOnTheScreen();

private:
    QRect available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WholeProgram> m_program;
};

void tst_ScreenFit::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCOMPARE(available().size(), QSize(640, 400));
}

void tst_ScreenFit::cleanup()
{
    m_program.reset();
    m_dir.reset();
    verifyNoWindowLeftOpen();
}

void tst_ScreenFit::noWindowOpensLargerThanTheScreen()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_program = std::make_unique<WholeProgram>(m_dir->path());
    // The main window first, as the program starts; every other window opens over it.
    m_program->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_program->window));

    QStringList tooLarge;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->windowType() == Qt::Popup)
            continue;
        const bool opened = !window->isVisible();
        if (opened)
            window->show();
        // Where a window stands is the desktop's choice; its size is the program's.
        const QSize outer = window->frameGeometry().size();
        if (outer.width() > available().width() || outer.height() > available().height())
            tooLarge << u"%1 %2x%3"_s.arg(window->objectName()).arg(outer.width()).arg(outer.height());
        // A window made smaller keeps its minimum size.
        QVERIFY2(window->width() >= window->minimumWidth() && window->height() >= window->minimumHeight(),
                 qPrintable(window->objectName()));
        if (opened)
            window->hide();
    }
    QVERIFY2(tooLarge.isEmpty(), qPrintable(tooLarge.join(u", "_s)));
    m_program->window.hide();
    verifyScriptPlayed(m_program->dialogs);
}

void tst_ScreenFit::editorShowsFewerFactRowsAndScrollsToTheRest()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_program = std::make_unique<WholeProgram>(m_dir->path());
    const QStringList facts = {u"one"_s, u"two"_s, u"three"_s, u"four"_s, u"five"_s, u"six"_s, u"seven"_s};
    TermDatabase content;
    content.DatabaseDescription = u"Numbers"_s;
    EditorTestDatabase::addTerm(content, u"count"_s, u"Numbers"_s, facts);
    const QString path = m_dir->path() + u"/numbers.dtb"_s;
    writeDatabaseFile(path, content);
    load(*m_program, path);
    m_program->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_program->window));

    EditorWindow &editor = m_program->editor();
    edit(*m_program, [&] {
        QVERIFY(available().contains(editor.frameGeometry()));
        // As large as the editor can be made small, or as the screen when that is smaller.
        QVERIFY(editor.frameGeometry().width() >= std::min(EditorWindow::MinimumOuterWidth, available().width()));
        QVERIFY(editor.frameGeometry().height() >= std::min(EditorWindow::MinimumOuterHeight, available().height()));
        const int rows = editor.state().VisibleFactRows;
        QVERIFY(rows < EditorWindow::FactRowCount);
        QCOMPARE(shownFacts(editor), facts.first(rows));
        // The facts below the rows are a scroll away.
        QVERIFY(factScroll(editor)->isEnabled());
        QCOMPARE(factScroll(editor)->maximum(), facts.size() - rows);
        factScroll(editor)->setValue(factScroll(editor)->maximum());
        QCOMPARE(shownFacts(editor), facts.last(rows));
        editorItem(editor, "mnu_Close")->trigger();
    });
    m_program->window.hide();
    verifyScriptPlayed(m_program->dialogs);
}

// The title bar is how a window is moved: a window that opens with it off the screen cannot be
// moved back. Every window opens with its whole frame on the available area.
void tst_ScreenFit::everyWindowOpensWithItsFrameOnTheScreen()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_program = std::make_unique<WholeProgram>(m_dir->path());
    m_program->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_program->window));

    QStringList offScreen;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->windowType() == Qt::Popup)
            continue;
        const bool opened = !window->isVisible();
        if (opened) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
        if (!available().contains(window->frameGeometry()))
            offScreen << u"%1 at %2,%3 %4x%5"_s.arg(window->objectName())
                             .arg(window->frameGeometry().x())
                             .arg(window->frameGeometry().y())
                             .arg(window->frameGeometry().width())
                             .arg(window->frameGeometry().height());
        if (opened)
            window->hide();
    }
    QVERIFY2(offScreen.isEmpty(), qPrintable(offScreen.join(u", "_s)));
    m_program->window.hide();
    verifyScriptPlayed(m_program->dialogs);
}

QTEST_MAIN(tst_ScreenFit)
#include "tst_screenfit.moc"
