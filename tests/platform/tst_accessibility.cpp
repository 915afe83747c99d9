#include "wholeprogram.h"

#include "support/testends.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What a screen reader reads as the control's name.
QString spokenName(QWidget *control)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// The texts of the labels a screen reader announces with the control.
QStringList spokenLabels(QWidget *control)
{
    QStringList labels;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    if (!accessible)
        return labels;
    const auto relations = accessible->relations(QAccessible::Label);
    for (const auto &relation : relations)
        labels << relation.first->text(QAccessible::Name);
    return labels;
}

// "<----" or "+" says nothing when read out; a name needs a letter or a digit.
bool isSpeakable(const QString &name)
{
    static const QRegularExpression wordCharacter(u"[\\p{L}\\p{N}]"_s);
    return name.contains(wordCharacter);
}

// A part of a combo box (its list) is read out through the combo box. The edit field of an
// editable one is not: it holds the focus while the user types, and is read out itself.
bool isPartOfComboBox(const QWidget *widget, const QWidget *window)
{
    if (const auto *box = qobject_cast<const QComboBox *>(widget->parentWidget()); box && box->lineEdit() == widget)
        return false;
    for (const QWidget *up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (qobject_cast<const QComboBox *>(up))
            return true;
    }
    return false;
}

// Every control of the window a user can give the focus to, whether on screen now or shown in
// another mode of the window.
QList<QWidget *> focusableControls(QWidget *window)
{
    QList<QWidget *> controls;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (widget->window() == window && widget->focusPolicy() != Qt::NoFocus
            && !isPartOfComboBox(widget, window))
            controls << widget;
    }
    return controls;
}

QString describe(QWidget *control)
{
    return u"%1 %2 (%3): \"%4\""_s.arg(control->window()->objectName(), control->objectName(),
                                        QLatin1StringView(control->metaObject()->className()),
                                        spokenName(control));
}

// The words of a label as said: "Class:" and "Classes--" name "Class" and "Classes".
QString labelWords(const QString &text)
{
    static const QRegularExpression trailing(u"[\\s:\\-]+$"_s);
    return QString(text).remove(trailing);
}

}

class tst_Accessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void everyControlHasASpokenName();
    void controlsWithoutWordsSayWhatTheyAre_data();
    void controlsWithoutWordsSayWhatTheyAre();
    void labelsAreReadWithTheirFields_data();
    void labelsAreReadWithTheirFields();

private:
    // Builds the program and returns its window named `name`.
    QWidget *buildAndFind(const QString &name);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WholeProgram> m_program;
};

void tst_Accessibility::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_Accessibility::cleanup()
{
    m_program.reset();
    m_dir.reset();
    verifyNoWindowLeftOpen();
}

QWidget *tst_Accessibility::buildAndFind(const QString &name)
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_program = std::make_unique<WholeProgram>(m_dir->path());
    return programWindow(name);
}

void tst_Accessibility::everyControlHasASpokenName()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_program = std::make_unique<WholeProgram>(m_dir->path());

    QStringList windows;
    QStringList unnamed;
    const QList<QWidget *> topLevels = QApplication::topLevelWidgets();
    for (QWidget *window : topLevels) {
        // A menu's items are actions, read by their captions; a combo box's list is read
        // through the combo box.
        if (window->windowType() == Qt::Popup)
            continue;
        windows << window->objectName();
        for (QWidget *control : focusableControls(window)) {
            if (!isSpeakable(spokenName(control)))
                unnamed << describe(control);
        }
    }
    // One line each: a long failure message would be cut short.
    for (const QString &line : std::as_const(unnamed))
        qWarning("no spoken name: %s", qPrintable(line));
    QVERIFY2(unnamed.isEmpty(), "controls without a spoken name, listed above");

    // The walk reached the windows the program builds, not an empty set.
    for (const QString &name : {u"frm_drill1"_s, u"frm_edit2"_s, u"frm_subs"_s, u"frm_FileBrowser"_s,
                                u"frm_Size1"_s, u"frm_Multi2"_s, u"frm_Score"_s, u"frm_comb"_s, u"frm_find"_s,
                                u"frm_StudyFile"_s, u"frm_tfil"_s, u"helpWindow"_s})
        QVERIFY2(windows.contains(name), qPrintable(name));
    verifyScriptPlayed(m_program->dialogs);
}

void tst_Accessibility::controlsWithoutWordsSayWhatTheyAre_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // What a button shows on screen all the same.
    QTest::addColumn<QString>("caption");

    QTest::addRow("back arrow") << u"frm_drill1"_s << u"Command1"_s << u"Back"_s << u"<----"_s;
    QTest::addRow("next arrow") << u"frm_drill1"_s << u"Command2"_s << u"Next"_s << u"---->"_s;
    QTest::addRow("fewer hint facts") << u"frm_Size1"_s << u"Command5"_s << u"Fewer facts"_s << u"-"_s;
    QTest::addRow("more hint facts") << u"frm_Size1"_s << u"Command4"_s << u"More facts"_s << u"+"_s;
    QTest::addRow("review term scroll bar") << u"frm_drill1"_s << u"HScroll1"_s << u"Terms"_s << QString();
    QTest::addRow("editor term scroll bar") << u"frm_edit2"_s << u"HScroll1"_s << u"Terms"_s << QString();
    QTest::addRow("editor fact scroll bar") << u"frm_edit2"_s << u"VScroll1"_s << u"Facts"_s << QString();
    for (int k = 0; k < EditorWindow::FactRowCount; ++k) {
        QTest::addRow("%s", qPrintable(u"fact box %1"_s.arg(k + 1)))
            << u"frm_edit2"_s << u"Text1(%1)"_s.arg(k) << u"Fact %1"_s.arg(k + 1) << QString();
    }
}

void tst_Accessibility::controlsWithoutWordsSayWhatTheyAre()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QWidget *top = buildAndFind(window);
    QVERIFY2(top, qPrintable(window));

    QWidget *found = ::control<QWidget>(*top, control);
    QCOMPARE(spokenName(found), name);
    if (!caption.isEmpty())
        QCOMPARE(::control<QPushButton>(*top, control)->text(), caption);
}

void tst_Accessibility::labelsAreReadWithTheirFields_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("field");

    QTest::addRow("review: classes") << u"frm_drill1"_s << u"Label22"_s << u"Combo1"_s;
    QTest::addRow("editor: term") << u"frm_edit2"_s << u"Label1"_s << u"Combo1"_s;
    QTest::addRow("editor: class") << u"frm_edit2"_s << u"Label2"_s << u"Combo2"_s;
    for (int k = 0; k < EditorWindow::FactRowCount; ++k) {
        QTest::addRow("%s", qPrintable(u"editor: fact %1"_s.arg(k + 1)))
            << u"frm_edit2"_s << u"Label3(%1)"_s.arg(k) << u"Text1(%1)"_s.arg(k);
        QTest::addRow("%s", qPrintable(u"editor: subcategory of fact %1"_s.arg(k + 1)))
            << u"frm_edit2"_s << u"Label4(%1)"_s.arg(k) << u"Combo4(%1)"_s.arg(k);
    }
    for (const QString &setUp : {u"frm_Size1"_s, u"frm_Multi2"_s}) {
        QTest::addRow("%s", qPrintable(setUp + u": quiz size"_s)) << setUp << u"Label3"_s << u"Text1"_s;
        QTest::addRow("%s", qPrintable(setUp + u": class"_s))
            << setUp << (setUp == u"frm_Size1"_s ? u"Label6"_s : u"Label4"_s) << u"Combo1"_s;
    }
    QTest::addRow("select-definition set-up: distribution") << u"frm_Multi2"_s << u"Label5"_s << u"HScroll1"_s;
    QTest::addRow("results: terms missed") << u"frm_Score"_s << u"Label5"_s << u"List1"_s;
    QTest::addRow("combination: available") << u"frm_comb"_s << u"Label1"_s << u"List1"_s;
    QTest::addRow("combination: to use") << u"frm_comb"_s << u"Label2"_s << u"List2"_s;
    QTest::addRow("find: text") << u"frm_find"_s << u"Label1"_s << u"Text1"_s;
    QTest::addRow("file browser: name") << u"frm_FileBrowser"_s << u"Label1"_s << u"Text1"_s;
    QTest::addRow("file browser: folders") << u"frm_FileBrowser"_s << u"Label2"_s << u"Dir1"_s;
    QTest::addRow("file browser: type") << u"frm_FileBrowser"_s << u"Label4"_s << u"Combo1"_s;
    QTest::addRow("file browser: drives") << u"frm_FileBrowser"_s << u"Label5"_s << u"Drive1"_s;
}

void tst_Accessibility::labelsAreReadWithTheirFields()
{
    QFETCH(QString, window);
    QFETCH(QString, label);
    QFETCH(QString, field);
    QWidget *top = buildAndFind(window);
    QVERIFY2(top, qPrintable(window));

    const QString words = labelWords(control<QLabel>(*top, label)->text());
    QVERIFY(!words.isEmpty());
    QWidget *box = control<QWidget>(*top, field);
    // A screen reader says the label's words with the field: as its name or as its label.
    const QString heard = spokenName(box) + u' ' + spokenLabels(box).join(u' ');
    QVERIFY2(heard.contains(words), qPrintable(u"%1 is read as \"%2\""_s.arg(field, heard)));
    // An editable box's edit field, where the focus is while the user types, says them too.
    if (const auto *editable = qobject_cast<QComboBox *>(box); editable && editable->lineEdit()) {
        const QString typedInto = spokenName(editable->lineEdit());
        QVERIFY2(typedInto.contains(words), qPrintable(u"%1's edit field is read as \"%2\""_s.arg(field, typedInto)));
    }
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
