#include "core/platform/appfolders.h"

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
    return inDataFolders.isEmpty() ? beside : inDataFolders;
}

}
