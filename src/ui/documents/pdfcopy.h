#pragma once

#include <QString>

#include <functional>

class DocumentLines;
class Dialogs;
class QCheckBox;
class QWidget;

// "Also Save as PDF" in the study and test file dialogs: the document written once more as PDF,
// beside its text file.
namespace PdfCopy {

// The check box, unchecked; its dialog lives as long as the program, so its mark does too.
QCheckBox *checkBox(QWidget *parent);

// The PDF written beside a text file: its path, empty when none was wanted.
struct Outcome
{
    QString pdfPath;
    bool failed = false;
};
// Writes `lines` as a PDF at a path, whole or not at all; false when it could not. The program
// gives the dialogs the PDF writer, which draws with QtGui.
using Writer = std::function<bool(const QString &path, const DocumentLines &lines)>;

// When `wanted`, writes `lines` as PDF beside `textPath` with `writer`.
Outcome write(bool wanted, const QString &textPath, const DocumentLines &lines, const Writer &writer);

// The finished box, naming the PDF written beside the text file, then the error when it could not
// be written.
void finished(Dialogs &dialogs, const QString &text, const QString &title, const Outcome &outcome);

}
