#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Anki packages for the tests, written by tests/exchange/make_anki_package.py (Python's sqlite3
// and zipfile, and the zstd command) from a JSON description of the collection; the test
// target calls vocabrix_use_anki_scripts().
namespace AnkiPackageFixture {

// Runs one of the scripts; what it printed on standard output, or nothing with `error` set.
inline QByteArray runScript(const QString &script, const QStringList &arguments, QString *error)
{
    QProcess process;
    process.start(QStringLiteral(VOCABRIX_PYTHON),
                  QStringList{QStringLiteral(VOCABRIX_ANKI_SCRIPTS "/") + script} + arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        *error = script + QStringLiteral(" failed: ") + QString::fromUtf8(process.readAllStandardError());
        return {};
    }
    return process.readAllStandardOutput();
}

// Writes the package `outline` describes to `path`, in `layout` when given ("legacy1", "legacy2",
// "current", "raw"); an empty text when it did, else what went wrong.
inline QString write(const QString &path, const QByteArray &outline, const QString &layout = QString())
{
    QJsonParseError parsed;
    QJsonObject description = QJsonDocument::fromJson(outline, &parsed).object();
    if (parsed.error != QJsonParseError::NoError)
        return QStringLiteral("the outline is no JSON: ") + parsed.errorString();
    if (!layout.isEmpty())
        description.insert(QStringLiteral("layout"), layout);
    const QString outlinePath = path + QStringLiteral(".json");
    QFile file(outlinePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(description).toJson()) < 0)
        return QStringLiteral("cannot write ") + outlinePath;
    file.close();
    QString error;
    runScript(QStringLiteral("make_anki_package.py"), {outlinePath, path}, &error);
    QFile::remove(outlinePath);
    return error;
}

// The package at `path` as tests/exchange/read_anki_package.py reads it: an object of its
// members, note types, decks, notes and cards; an empty one with `error` set when it failed.
inline QJsonObject read(const QString &path, QString *error)
{
    const QByteArray json = runScript(QStringLiteral("read_anki_package.py"), {path}, error);
    return QJsonDocument::fromJson(json).object();
}

}
