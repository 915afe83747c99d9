#pragma once

#include "core/editor/editorscreen.h"

#include <QWidget>

class Dialogs;
class FactRows;
class TermDatabase;
struct EditorState;
class QComboBox;
class QFrame;
class QLabel;
class QScrollBar;

// The editor's client area below its menu bar, "surface": the term scroll bar, the term and
// class boxes, the fact scroll bar and the fact rows in their frame. It is the screen the
// editing session shows on; the window handles the keys and the commands.
class EditorSurface : public QWidget, public EditorScreen
{
    Q_OBJECT

public:
    EditorSurface(TermDatabase &database, Dialogs &dialogs, QWidget &window);

    // The session's state: how many fact rows show, and whether the fact bar's moves count.
    void useState(EditorState &state);

    QComboBox *termBox() const { return m_termBox; }
    QComboBox *classBox() const { return m_classBox; }
    QScrollBar *termScroll() const { return m_termScroll; }
    QScrollBar *factScroll() const { return m_factScroll; }
    FactRows &factRows() const { return *m_factRows; }
    // The focus is leaving the class box after a refused term command: it stores nothing.
    bool leavingRefusedClassBox() const { return m_leavingRefusedClassBox; }

    // The design layout for a surface of this size; as many fact rows show as fit.
    void placeControls(int width, int height);

    void showSubcategoryLists() override;

signals:
    // The user moved the term scroll bar (setting its range is no move).
    void termScrolled(int value);
    void factBufferChanged();

private:
    QString termText() const override;
    void setTermText(const QString &text) override;
    int selectedTermRow() const override;
    void selectTermRow(int row) override;
    void showTermRows(const QStringList &names) override;
    void insertTermRow(int row, const QString &name) override;
    void removeTermRow(int row) override;
    void focusTermBox() override;
    void leaveRefusedClassBox() override;
    QString classText() const override;
    void setClassText(const QString &text) override;
    void showClassList(const QStringList &classes) override;
    int classRowOf(const QString &name) const override;
    void selectClassRow(int row) override;
    void addClassRow(const QString &name) override;
    void focusClassBox() override;
    void setTermScrollValue(int value) override;
    void setTermScrollRange(int maximum, bool enabled) override;
    void setTermScrollEnabled(bool enabled) override;
    void showFactRows(const FactSlots &factSlots, int offset) override;
    void storeFactRows(FactSlots &factSlots, int offset) const override;
    void clearFactRows() override;
    void setUpFactScrollBar(int factCount) override;
    int factScrollValue() const override;
    int factScrollMaximum() const override;
    bool factScrollEnabled() const override;
    void setFactScrollValue(int value) override;
    void setFactScrollMaximum(int maximum) override;
    void setFactScrollEnabled(bool enabled) override;
    int focusedFactRow() const override;
    void focusFactRow(int row) override;
    QString factRowText(int row) const override;
    QString factRowCode(int row) const override;
    void pasteIntoFactRow(int row, const QString &text, const QString &code) override;
    void clearFactText(int row) override;
    void clearFactRow(int row) override;
    void showFactBuffer() override;
    void tell(const EditorMessage &message) override;

    TermDatabase &m_database;
    Dialogs &m_dialogs;
    EditorState *m_state = nullptr;
    QScrollBar *m_termScroll = nullptr;
    QLabel *m_termLabel = nullptr;
    QComboBox *m_termBox = nullptr;
    QLabel *m_classLabel = nullptr;
    QComboBox *m_classBox = nullptr;
    QScrollBar *m_factScroll = nullptr;
    FactRows *m_factRows = nullptr;
    // The frame around the fact rows.
    QFrame *m_topLine = nullptr;
    QFrame *m_bottomLine = nullptr;
    QFrame *m_rightLine = nullptr;
    bool m_termScrollFromCode = false;
    // Set while a refused term command moves the focus off an emptied class box, which must
    // not be stored (and refused a second time) on the way out.
    bool m_leavingRefusedClassBox = false;
};
