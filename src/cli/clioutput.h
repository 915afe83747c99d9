#pragma once

#include "core/platform/fileproblem.h"

#include <QString>

#include <cstdio>

// What vocabrix-cli prints: text in the locale's encoding, errors on standard error, each
// error about a file naming the file and why.
namespace CliOutput {

void print(std::FILE *stream, const QString &text);
// `text` and a line end on standard error.
void error(const QString &text);
// A file that could not be read or written: the program's message and its cause, after the
// path when the message does not name it.
void fileError(const QString &message, const QString &path, FileProblem problem, const QString &systemText = {});

}
