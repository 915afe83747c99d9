#pragma once

#include <QString>

class DocumentLines;

// What the PDF module (pdfwritermodule.cpp) offers the command-line tool, by these names.
namespace PdfModuleInterface {

// Runs `commands` inside the application the PDF writer needs and gives back their exit code.
using Run = int (*)(int argc, char **argv, int (*commands)());
// Writes `lines` as a PDF at `path` on the paper of the locale; only inside Run.
using Write = bool (*)(const QString &path, const DocumentLines &lines);

inline constexpr char RunName[] = "vocabrix_pdf_run";
inline constexpr char WriteName[] = "vocabrix_pdf_write";
inline constexpr char FileName[] = "vocabrix-pdf.so";

}
