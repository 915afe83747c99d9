#pragma once

#include <QObject>
#include <QString>
#include <QTest>

// The control (or menu item) of a window or dialog that carries objectName `name`, as a user
// finds it by what it is. A control that is missing, or is not a T, ends the test with its name.
template<class T>
T *control(const QObject &parent, const QString &name)
{
    T *found = parent.findChild<T *>(name);
    if (!found) {
        const QString message = QStringLiteral("%1 has no %2 named %3")
                                    .arg(parent.objectName(), QLatin1StringView(T::staticMetaObject.className()),
                                         name);
        // A failure the test cannot step past: every caller goes on to use the control.
        qFatal("%s", qPrintable(message));
    }
    return found;
}
