// The PDF writer as a module of its own, which vocabrix-cli loads only for a command that writes
// a PDF: it draws with QtGui, and the tool's other commands start without the GUI libraries.
#include "pdfmoduleinterface.h"

#include "pdf/pdfdocument.h"

#include <QGuiApplication>

#include <type_traits>

extern "C" {

Q_DECL_EXPORT int vocabrix_pdf_run(int argc, char **argv, int (*commands)())
{
    // The offscreen platform gives the writer its fonts without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return commands();
}

Q_DECL_EXPORT bool vocabrix_pdf_write(const QString &path, const DocumentLines &lines)
{
    return PdfDocument::write(path, lines, PdfDocument::systemPageSize());
}

}

// The names the tool looks up, and the types it calls them by.
static_assert(std::is_same_v<decltype(&vocabrix_pdf_run), PdfModuleInterface::Run>);
static_assert(std::is_same_v<decltype(&vocabrix_pdf_write), PdfModuleInterface::Write>);
