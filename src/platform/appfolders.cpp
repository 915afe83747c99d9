/*
 * Builds the paths from Qt's standard locations and the executable's folder, without creating
 * anything.
 */
#include "appfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace AppFolders {

QString settingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/vocabrx.ini");
}

QString homeFolder()
{
    return QDir::homePath();
}

QString helpFilePath()
{
    const QString name = QStringLiteral("vocabrix-help.html");
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    if (QFileInfo::exists(beside))
        return beside;
    const QString installed = QStandardPaths::locate(QStandardPaths::AppDataLocation, name);
    // When neither copy exists the path beside the executable is returned, so a caller may get a
    // file that is not there.
    return installed.isEmpty() ? beside : installed;
}

}
