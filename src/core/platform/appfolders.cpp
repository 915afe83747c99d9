/*
 * Builds paths from Qt's standard locations and the program's own folder. Nothing is created here,
 * and only the help lookup checks whether a file exists.
 */
#include "core/platform/appfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace AppFolders {

QString settingsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/vocabrix");
}

QString settingsFilePath()
{
    return settingsFolder() + QStringLiteral("/vocabrx.ini");
}

QString defaultStudyHistoryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/vocabrix/history");
}

QString homeFolder()
{
    return QDir::homePath();
}

QString helpFilePath()
{
    // Needs a QCoreApplication to exist, since the program's folder comes from it.
    return helpFilePath(QCoreApplication::applicationDirPath());
}

QString helpFilePath(const QString &programFolder)
{
    const QString name = QStringLiteral("vocabrix-help.html");
    const QString beside = programFolder + QLatin1Char('/') + name;
    if (QFileInfo::exists(beside))
        return beside;
    // Installed: PREFIX/bin/vocabrix reads PREFIX/share/vocabrix, wherever PREFIX is.
    const QString installed = QDir::cleanPath(programFolder + QStringLiteral("/" VOCABRIX_DATA_FROM_PROGRAM "/") + name);
    if (QFileInfo::exists(installed))
        return installed;
    const QString inDataFolders = QStandardPaths::locate(QStandardPaths::AppDataLocation, name);
    // When no place holds the file, the path beside the program is returned anyway, so a result
    // does not prove that the file exists.
    return inDataFolders.isEmpty() ? beside : inDataFolders;
}

}
