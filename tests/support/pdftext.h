#pragma once

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>

// A PDF read back as text by pdftotext (Debian's poppler-utils), and a document's text read the
// same way, so a test can compare what a reader sees with what the text file holds.
namespace PdfText {

// The output of pdftotext with `options` for the PDF at `path`; empty when it could not run.
inline QString run(const QStringList &options, const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), options + QStringList{path, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("pdftotext could not read %s: %s", qPrintable(path), process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Text as lines with their runs of blanks and tabs made one blank, and without empty lines.
inline QStringList lines(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("[ \\t\\r]+"));
    QStringList read;
    for (const QString &line : text.split(u'\n')) {
        const QString simplified = QString(line).replace(blanks, QStringLiteral(" ")).trimmed();
        if (!simplified.isEmpty())
            read.append(simplified);
    }
    return read;
}

// The pages of the PDF at `path` as a reader sees them (pdftotext -layout), each as lines().
inline QList<QStringList> pages(const QString &path)
{
    QStringList texts = run({QStringLiteral("-layout")}, path).split(u'\f');
    // The last page ends with a form feed too.
    if (!texts.isEmpty() && texts.last().trimmed().isEmpty())
        texts.removeLast();
    QList<QStringList> read;
    for (const QString &page : texts)
        read.append(lines(page));
    return read;
}

// The size of the first page in points; empty when it cannot be read.
inline QSizeF firstPageSize(const QString &path)
{
    static const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
    const QRegularExpressionMatch match =
        page.match(run({QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1")}, path));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

// Every page's lines, in order.
inline QStringList allLines(const QList<QStringList> &pages)
{
    QStringList all;
    for (const QStringList &page : pages)
        all += page;
    return all;
}

}
