#pragma once

#include "scripteddialogs.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

// What every widget test ends with: each box the program showed was one the test expected, and
// every answer and dialog handler the test queued was used.
inline void verifyScriptPlayed(const ScriptedDialogs &dialogs)
{
    QVERIFY2(dialogs.unexpected().isEmpty(), qPrintable(dialogs.unexpected().join(QLatin1Char('\n'))));
    QVERIFY2(dialogs.scriptUsedUp(), "a queued answer or dialog handler was not used");
}

// ... and no window is left on the screen.
inline void verifyNoWindowLeftOpen()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}
