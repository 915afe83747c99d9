#pragma once

#include "core/database/textcodec.h"
#include "support/pdftext.h"
#include "support/scripteddialogs.h"

#include <QCheckBox>
#include <QFile>
#include <QTest>

// "Also Save as PDF" of the study and test file dialogs: the box, and the boxes that end a
// document written with it.
namespace PdfCopyChecks {

// The rows of a test of the box: a PDF that is written, and one whose place is taken by a folder.
inline void addRows()
{
    QTest::addColumn<bool>("pdfBlocked");
    QTest::addRow("the PDF is written") << false;
    QTest::addRow("the PDF cannot be written") << true;
}

inline QCheckBox *box(const QWidget &dialog)
{
    return dialog.findChild<QCheckBox *>(QStringLiteral("AlsoSaveAsPdf"));
}

// The box's caption, its spoken name and its mark.
inline QStringList describe(const QWidget &dialog)
{
    const QCheckBox *pdf = box(dialog);
    if (!pdf)
        return {QStringLiteral("no box")};
    return {pdf->text(), pdf->accessibleName(), QString::fromLatin1(pdf->isChecked() ? "checked" : "unchecked")};
}

// The finished box names the PDF, which reads as the text file does; or, when the PDF could not
// be written, the finished box is as without it and the error follows.
inline void verifyEnding(const QList<ScriptedDialogs::Box> &boxes, const QString &finishedTitle, const QString &finished,
                         const QString &textPath, const QString &pdfPath, bool pdfBlocked)
{
    if (pdfBlocked) {
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[0].text, finished);
        QCOMPARE(boxes[1].text,
                 QStringLiteral("The PDF file could not be written:\n\n%1\n\nThe text file was saved.").arg(pdfPath));
        QCOMPARE(boxes[1].title, QStringLiteral("Error..."));
        QCOMPARE(boxes[1].icon, MessageIcon::Exclamation);
        return;
    }
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, finishedTitle);
    QCOMPARE(boxes[0].text, finished + QStringLiteral("\n\nA PDF copy was saved as\n\n") + pdfPath);
    QFile text(textPath);
    QVERIFY(text.open(QIODevice::ReadOnly));
    QCOMPARE(PdfText::allLines(PdfText::pages(pdfPath)), PdfText::lines(TextCodec::decode(text.readAll()).text));
}

}
