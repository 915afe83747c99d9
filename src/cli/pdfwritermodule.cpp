// The PDF writer as a module of its own, which vocabrix-cli loads only for a command that writes
// a PDF: it draws with QtGui, and the tool's other commands start without the GUI libraries.
#include "pdfmoduleinterface.h"

#include "pdf/pdfdocument.h"

#include <QGuiApplication>

#include <cstdio>
#include <type_traits>

namespace {

QtMessageHandler qtHandler = nullptr;

// Without a desktop session (a cron job, a container, ssh) the GUI library warns that
// XDG_RUNTIME_DIR is not set as it starts. The PDF needs no runtime folder, and a tool's
// standard error is for its own messages: that one line is dropped, every other goes on.
void withoutRuntimeFolderWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (qtHandler) {
        qtHandler(type, context, message);
        return;
    }
    std::fputs(qPrintable(qFormatLogMessage(type, context, message) + QLatin1Char('\n')), stderr);
}

}

extern "C" {

Q_DECL_EXPORT int vocabrix_pdf_run(int argc, char **argv, int (*commands)())
{
    // The offscreen platform gives the writer its fonts without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(withoutRuntimeFolderWarning);
    QGuiApplication application(argc, argv);
    return commands();
}

Q_DECL_EXPORT bool vocabrix_pdf_render(const DocumentLines &lines, const QString &title, QByteArray *pdf)
{
    *pdf = PdfDocument::render(lines, PdfDocument::systemPageSize(), title);
    return !pdf->isEmpty();
}

}

// The names the tool looks up, and the types it calls them by.
static_assert(std::is_same_v<decltype(&vocabrix_pdf_run), PdfModuleInterface::Run>);
static_assert(std::is_same_v<decltype(&vocabrix_pdf_render), PdfModuleInterface::Render>);
