#pragma once

#include <QByteArray>
#include <QString>

class DocumentLines;

// What the PDF module (pdfwritermodule.cpp) offers the command-line tool, by these names.
namespace PdfModuleInterface {

// Runs `commands` inside the application the PDF writer needs and gives back their exit code.
using Run = int (*)(int argc, char **argv, int (*commands)());
// Puts the PDF of `lines`, titled `title`, on the paper of the locale into `pdf`; false when it
// could not be made. Only inside Run. The tool writes the bytes itself, so it can tell why a
// write failed.
using Render = bool (*)(const DocumentLines &lines, const QString &title, QByteArray *pdf);

inline constexpr char RunName[] = "vocabrix_pdf_run";
inline constexpr char RenderName[] = "vocabrix_pdf_render";
inline constexpr char FileName[] = "vocabrix-pdf.so";

}
