/*
 * Opens help on F1 by filtering the key events of the whole application. A window's number is kept
 * on the widget itself as a dynamic property, so setting it needs no ContextHelp object, and a
 * window without one reads as 0, which leaves F1 to its usual handling.
 */
#include "ui/platform/contexthelp.h"

#include "core/platform/helpengine.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

constexpr char ContextNumberProperty[] = "vocabrixHelpContext";

}

ContextHelp::ContextHelp(HelpEngine &engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
    qApp->installEventFilter(this);
}

ContextHelp::~ContextHelp()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void ContextHelp::setContextNumber(QWidget *window, int contextNumber)
{
    window->setProperty(ContextNumberProperty, contextNumber);
}

int ContextHelp::contextNumber(const QWidget *window)
{
    return window ? window->property(ContextNumberProperty).toInt() : 0;
}

bool ContextHelp::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Shift+F1 and other combinations pass on; the keypad flag alone does not matter.
    if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // Only the window itself counts: a dialog over the main window has a topic of its own.
    const int number = contextNumber(static_cast<QWidget *>(watched)->window());
    if (number == 0)
        return false;
    // Holding F1 asks for the topic once, but the repeats are still consumed below.
    if (!key->isAutoRepeat())
        m_engine.showContext(number);
    return true;
}
