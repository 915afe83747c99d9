#pragma once

#include <QByteArray>
#include <QString>

class DocumentLines;

// The PDF writer, loaded when a command writes a PDF (see pdfwritermodule.cpp): from beside the
// program (the build tree) or from its installed folder, PREFIX/lib/vocabrix.
namespace PdfModule {

// Runs `commands` inside the application the PDF writer needs and gives back their exit code;
// when the module cannot be loaded, says why on standard error and gives 1.
int run(int argc, char *argv[], int (*commands)());

// The PDF of `lines`, titled `title`; empty when it could not be made, or outside run().
QByteArray render(const DocumentLines &lines, const QString &title);

}
