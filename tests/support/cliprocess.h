#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTest>

// Runs vocabrix-cli (the test target defines VOCABRIX_CLI, its path) and reads and writes the
// files it works on.
namespace CliProcess {

struct Run
{
    // -1 when the program did not end normally within a minute.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// `process`, when given, is the one to run it in (with a child process modifier, say).
inline Run run(const QStringList &arguments, QProcess *process = nullptr)
{
    QProcess own;
    QProcess &p = process ? *process : own;
    p.start(QStringLiteral(VOCABRIX_CLI), arguments);
    Run result;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = p.exitCode();
    result.out = p.readAllStandardOutput();
    result.err = p.readAllStandardError();
    return result;
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

}
