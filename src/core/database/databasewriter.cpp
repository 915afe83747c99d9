#include "core/database/databasewriter.h"

#include "core/database/dtbrules.h"
#include "core/database/termlines.h"
#include "core/database/textcodec.h"

#include <algorithm>

namespace DatabaseWriter {

namespace {

const QLatin1String LineEnd("\r\n");
const QLatin1String Header("'\r\n'    Created by Vocabrix for Win '95: v1.01\r\n'\r\n");
const QLatin1String SectionStart("\r\n[subcategories]\r\n");
const QLatin1String SectionEnd("[end]\r\n\r\n");

void appendLine(QString &text, QStringView line)
{
    text.append(line);
    text.append(LineEnd);
}

void appendIndented(QString &text, QStringView line)
{
    text.append(QLatin1Char('\t'));
    appendLine(text, line);
}

// The class line of the last of TermLimit terms, when it is empty and no fact follows, would
// read as a blank line after the last term, and the reader shows the limit message for that.
// Without the line the term reads back the same.
bool leavesOutClassLine(const TermRecord &term, int position)
{
    return position == TermDatabase::TermLimit && term.LineCount <= 1
           && DtbRules::readsAsBlank(term.Class);
}

qsizetype estimatedSize(const TermDatabase &db, int termCount)
{
    // A TAB and a line end around every value is enough room, so the text grows once.
    constexpr qsizetype PerLine = 3;
    qsizetype size = db.DatabaseDescription.size() + Header.size() + PerLine
                     + SectionStart.size() + SectionEnd.size();
    for (const SubcategoryRecord &subcategory : db.SubcategoryTable)
        size += subcategory.Name.size() + 3 + PerLine;
    for (int t = 1; t <= termCount; ++t) {
        const TermRecord &term = db.TermTable[t];
        size += term.Term.size() + term.Class.size() + term.Fact1.size() + term.Fact2.size()
                + term.FactTail.size() + PerLine * (qsizetype(std::max(term.LineCount, 0)) + 2);
    }
    return size;
}

}

QByteArray write(const TermDatabase &db, TextEncoding *used)
{
    const int termCount = std::clamp(db.TermCount, 0, int(db.TermTable.size()) - 1);
    QString text;
    text.reserve(estimatedSize(db, termCount));

    appendLine(text, db.DatabaseDescription);
    text.append(Header);

    // An empty section is written too: whether the file has one decides how facts are shown.
    if (db.HasSubcategories || db.SubcategoryCount() > 0) {
        text.append(SectionStart);
        for (const SubcategoryRecord &subcategory : db.SubcategoryTable) {
            text.append(QLatin1Char('\t'));
            text.append(subcategory.Name);
            text.append(QLatin1String(", "));
            text.append(subcategory.Code);
            text.append(LineEnd);
        }
        text.append(SectionEnd);
    }

    for (int t = 1; t <= termCount; ++t) {
        const TermRecord &term = db.TermTable[t];
        if (t > 1)
            text.append(LineEnd);
        appendLine(text, term.Term);
        if (!leavesOutClassLine(term, t))
            appendIndented(text, term.Class);
        for (QStringView fact : writtenFacts(term))
            appendIndented(text, fact);
    }

    return TextCodec::encode(text, db.Encoding, used);
}

}
