#include "core/exchange/ankinotes.h"

#include "core/exchange/csvtable.h"
#include "core/exchange/exchangemessages.h"
#include "core/exchange/htmltext.h"
#include "core/exchange/importedterms.h"

#include "core/database/dtbrules.h"
#include "core/database/subcategoryprefix.h"
#include "core/database/termlines.h"
#include "core/database/textcodec.h"

#include <QSet>

#include <algorithm>

namespace AnkiNotes {

namespace {

const QChar Tab = QLatin1Char('\t');

struct Header
{
    QChar separator = Tab;
    bool html = false;
    QString deck;
    QStringList tags;
    // 0-based columns; -1 when the file has none.
    qsizetype deckColumn = -1;
    qsizetype tagsColumn = -1;
    // Columns that hold no fact: tags, deck, note type, guid.
    QSet<qsizetype> otherColumns;
    // Lines the header took.
    int lines = 0;
};

QChar separatorNamed(QStringView value)
{
    static const std::pair<QLatin1String, QChar> Names[] = {
        {QLatin1String("tab"), Tab},
        {QLatin1String("comma"), QLatin1Char(',')},
        {QLatin1String("semicolon"), QLatin1Char(';')},
        {QLatin1String("space"), QLatin1Char(' ')},
        {QLatin1String("pipe"), QLatin1Char('|')},
        {QLatin1String("colon"), QLatin1Char(':')},
    };
    // A separator of one character is that character, a blank too.
    if (value.size() == 1)
        return value.front();
    const QStringView name = value.trimmed();
    for (const auto &[text, separator] : Names) {
        if (name.compare(text, Qt::CaseInsensitive) == 0)
            return separator;
    }
    return name.isEmpty() ? Tab : name.front();
}

qsizetype columnNumber(QStringView value)
{
    bool ok = false;
    const int column = value.trimmed().toInt(&ok);
    return ok && column >= 1 ? column - 1 : -1;
}

// Applies one "#key:value" line; false when the line is none.
bool readHeaderLine(QStringView line, Header &header)
{
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (!line.startsWith(QLatin1Char('#')) || colon < 2)
        return false;
    const QString key = line.sliced(1, colon - 1).trimmed().toString().toLower();
    const QStringView value = line.sliced(colon + 1);
    if (key == QLatin1String("separator")) {
        header.separator = separatorNamed(value);
    } else if (key == QLatin1String("html")) {
        header.html = value.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    } else if (key == QLatin1String("deck")) {
        header.deck = value.trimmed().toString();
    } else if (key == QLatin1String("tags")) {
        header.tags = value.toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    } else if (key.endsWith(QLatin1String(" column"))) {
        const qsizetype column = columnNumber(value);
        if (column >= 0) {
            if (key == QLatin1String("deck column"))
                header.deckColumn = column;
            else if (key == QLatin1String("tags column"))
                header.tagsColumn = column;
            header.otherColumns.insert(column);
        }
    }
    return true;
}

// Reads the header lines at the start of `text`; returns where the notes begin.
qsizetype readHeader(QStringView text, Header &header)
{
    qsizetype at = 0;
    while (at < text.size() && text[at] == QLatin1Char('#')) {
        qsizetype end = at;
        while (end < text.size() && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
            ++end;
        if (!readHeaderLine(text.sliced(at, end - at), header))
            break;
        ++header.lines;
        if (end < text.size() && text[end] == QLatin1Char('\r') && end + 1 < text.size()
            && text[end + 1] == QLatin1Char('\n'))
            ++end;
        at = end + 1;
    }
    return std::min(at, text.size());
}

std::optional<QString> noteClass(const Header &header, const QStringList &cells)
{
    const QString deck = DtbRules::trimmedFact(cells.value(header.deckColumn)).toString();
    if (!deck.isEmpty())
        return deck;
    if (!header.deck.isEmpty())
        return header.deck;
    QStringList tags = cells.value(header.tagsColumn).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    tags.append(header.tags);
    if (!tags.isEmpty())
        return tags.front().replace(QLatin1Char('_'), QLatin1Char(' '));
    return std::nullopt;
}

QString tagOf(QString className)
{
    for (QChar &c : className) {
        if (c.isSpace())
            c = QLatin1Char('_');
    }
    return className;
}

}

ImportResult read(const QByteArray &bytes, const QString &fallbackClass, const QString &description)
{
    const TextCodec::DecodedText decoded = TextCodec::decode(bytes);
    Header header;
    const qsizetype notesStart = readHeader(decoded.text, header);
    const CsvTable::Table table =
        CsvTable::parse(QStringView(decoded.text).sliced(notesStart), header.separator, true);

    ImportedTerms terms(ImportedTerms::Records::Lines, ImportedTerms::Facts::Plain, fallbackClass);
    for (const CsvTable::Record &record : table.records) {
        QStringList fields;
        for (qsizetype i = 0; i < record.cells.size(); ++i) {
            if (!header.otherColumns.contains(i))
                fields.append(header.html ? HtmlText::plainText(record.cells[i]) : record.cells[i]);
        }
        const bool blank = std::all_of(fields.cbegin(), fields.cend(), [](const QString &field) {
            return DtbRules::trimmedFact(field).isEmpty();
        });
        if (blank)
            continue;
        terms.add(header.lines + record.line, fields.value(0), noteClass(header, record.cells), fields.mid(1));
    }
    if (table.unclosedQuote)
        terms.report(ExchangeMessages::unclosedQuote(terms.where(header.lines + table.records.back().line)));
    return terms.take(description, decoded.encoding);
}

ExportResult write(const TermDatabase &db)
{
    QString text = QStringLiteral("#separator:tab\n#html:true\n#tags column:3\n");
    for (int t = 1; t <= db.TermCount; ++t) {
        const TermRecord &term = db.TermTable[t];
        QString name = HtmlText::escaped(term.Term);
        // A first field that begins with "#" would read as a header line.
        if (name.startsWith(QLatin1Char('#')))
            name.replace(0, 1, QLatin1String("&#35;"));
        QStringList facts;
        for (QStringView fact : writtenFacts(term))
            facts.append(HtmlText::escaped(SubcategoryPrefix::factText(fact)));
        text.append(CsvTable::row({name, facts.join(QLatin1String("<br>")), tagOf(term.Class)}, Tab, true));
        text.append(QLatin1Char('\n'));
    }
    return {text.toUtf8(), {}};
}

}
