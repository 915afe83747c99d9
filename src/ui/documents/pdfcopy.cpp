/*
 * Adds an optional PDF to a text document: write() calls the writer and returns an Outcome, which
 * finished() turns into messages. Callers do other work between the two, such as closing a dialog.
 */
#include "ui/documents/pdfcopy.h"

#include "core/documents/documentfile.h"
#include "core/documents/documentmessages.h"

#include "core/platform/dialogs.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;

namespace PdfCopy {

QCheckBox *checkBox(QWidget *parent)
{
    auto *box = new QCheckBox(DocumentMessages::AlsoSaveAsPdf, parent);
    box->setObjectName(u"AlsoSaveAsPdf"_s);
    box->setAccessibleName(DocumentMessages::AlsoSaveAsPdf);
    return box;
}

Outcome write(bool wanted, const QString &textPath, const DocumentLines &lines, const Writer &writer)
{
    // The default Outcome, with its empty path and no failure, makes finished() show the plain
    // text alone.
    if (!wanted)
        return {};
    const QString path = DocumentFile::pdfPathBeside(textPath);
    if (!writer(path, lines))
        return {path, true};
    return {path, false};
}

void finished(Dialogs &dialogs, const QString &text, const QString &title, const Outcome &outcome)
{
    // A failed Outcome has a path too, so both tests are needed.
    const bool saved = !outcome.pdfPath.isEmpty() && !outcome.failed;
    dialogs.notice(saved ? text + DocumentMessages::pdfSaved(outcome.pdfPath) : text, title, MessageIcon::Information);
    if (outcome.failed)
        dialogs.notice(DocumentMessages::pdfFailed(outcome.pdfPath), DocumentMessages::ErrorTitle,
                       MessageIcon::Exclamation);
}

}
