/*
 * Writes text to a C stream in the locale's encoding; print() adds no line end, error() does.
 */
#include "clioutput.h"

#include "core/platform/filemessages.h"

#include <QByteArray>

namespace CliOutput {

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

void error(const QString &text)
{
    print(stderr, text + QLatin1Char('\n'));
}

void fileError(const QString &message, const QString &path, FileProblem problem, const QString &systemText)
{
    const QString text = FileMessages::withCause(message, problem, systemText);
    // A message that already holds the path is left alone, so the path is not printed twice.
    error(message.contains(path) ? text : path + QStringLiteral(": ") + text);
}

}
