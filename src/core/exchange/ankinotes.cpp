/*
 * Turns Anki's plain text notes into terms and back. Reading takes the header lines off the text
 * first, because they decide how the rest is cut; a CSV reader then goes on from the same text,
 * and each cell is sorted by its column into term, facts, deck or tags. Writing produces the same
 * format with a fixed header and reports, term by term, what a later import would not bring back
 * unchanged.
 */
#include "core/exchange/ankinotes.h"

#include "core/exchange/csvreader.h"
#include "core/exchange/csvtable.h"
#include "core/exchange/exchangemessages.h"
#include "core/exchange/htmltext.h"
#include "core/exchange/importedterms.h"
#include "core/exchange/importtext.h"

#include "core/database/dtbrules.h"
#include "core/database/subcategoryprefix.h"
#include "core/database/termlines.h"

#include <algorithm>

namespace AnkiNotes {

namespace {

const QChar Tab = QLatin1Char('\t');

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// What the header lines say; the initial values stand for a file without them.
struct Header
{
    char32_t separator = '\t';
    bool html = false;
    QString deck;
    QString firstTag;
    // 0-based columns; -1 when the file has none. They hold no facts.
    qsizetype deckColumn = -1;
    qsizetype tagsColumn = -1;
    qsizetype notetypeColumn = -1;
    qsizetype guidColumn = -1;
    // Lines the header took.
    int lines = 0;

    bool holdsNoFacts(qsizetype column) const
    {
        // Columns count from 0, so the -1 of an absent column matches none.
        return column == deckColumn || column == tagsColumn || column == notetypeColumn || column == guidColumn;
    }
};

// The first character of the text, whole; U+FFFD for half of one.
char32_t firstCharacter(QStringView text)
{
    // Decoding to UCS-4 joins a surrogate pair into one value; an empty text gives U+FFFD too.
    const char32_t first = text.toUcs4().value(0, QChar::ReplacementCharacter);
    return QChar::isSurrogate(first) ? char32_t(QChar::ReplacementCharacter) : first;
}

char32_t separatorNamed(QStringView value)
{
    static const std::pair<QLatin1String, char32_t> Names[] = {
        {QLatin1String("tab"), '\t'},  {QLatin1String("comma"), ','}, {QLatin1String("semicolon"), ';'},
        {QLatin1String("space"), ' '}, {QLatin1String("pipe"), '|'},  {QLatin1String("colon"), ':'},
    };
    // A separator of one character is that character, a blank too; one outside the Basic
    // Multilingual Plane is two UTF-16 units, and still one character.
    const bool oneCharacter =
        value.size() == 1 || (value.size() == 2 && value[0].isHighSurrogate() && value[1].isLowSurrogate());
    // Decided before trimming, which would empty a value of one blank and turn it into a tab.
    if (oneCharacter)
        return firstCharacter(value);
    const QStringView name = value.trimmed();
    for (const auto &[text, separator] : Names) {
        if (name.compare(text, Qt::CaseInsensitive) == 0)
            return separator;
    }
    // Two units are enough to hold one whole character. A value of a blank and ";" gives ";", and
    // an unknown word gives its first letter.
    return name.isEmpty() ? char32_t('\t') : firstCharacter(name.first(std::min<qsizetype>(name.size(), 2)));
}

qsizetype columnNumber(QStringView value)
{
    bool ok = false;
    const int column = value.trimmed().toInt(&ok);
    // "3" gives 2; "0", a negative number or a word gives -1, as if the column had not been named.
    return ok && column >= 1 ? column - 1 : -1;
}

// The first of the words the blanks of `tags` separate; empty when there is none.
QString firstTagOf(QStringView tags)
{
    qsizetype start = 0;
    while (start < tags.size() && tags[start] == QLatin1Char(' '))
        ++start;
    qsizetype end = start;
    while (end < tags.size() && tags[end] != QLatin1Char(' '))
        ++end;
    return tags.sliced(start, end - start).toString();
}

// Keys arrive trimmed and in lower case. An unknown one changes nothing, though its line still
// counts as part of the header.
void apply(const QString &key, const QString &value, Header &header)
{
    if (key == QLatin1String("separator")) {
        header.separator = separatorNamed(value);
    } else if (key == QLatin1String("html")) {
        header.html = value.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    } else if (key == QLatin1String("deck")) {
        header.deck = value.trimmed();
    } else if (key == QLatin1String("tags")) {
        header.firstTag = firstTagOf(value);
    } else if (key == QLatin1String("deck column")) {
        header.deckColumn = columnNumber(value);
    } else if (key == QLatin1String("tags column")) {
        header.tagsColumn = columnNumber(value);
    } else if (key == QLatin1String("notetype column")) {
        header.notetypeColumn = columnNumber(value);
    } else if (key == QLatin1String("guid column")) {
        header.guidColumn = columnNumber(value);
    }
}

// A line "#key:value" at the current character, whose key is at most LongestKey characters:
// applies it and moves past it. False, and nothing read, for any other line.
bool readHeaderLine(ImportText &text, Header &header)
{
    constexpr qsizetype LongestKey = 64;
    // Looks ahead without consuming, starting past the "#". A key of 64 characters has its colon
    // at 65, the last place the loop reaches.
    qsizetype colon = 1;
    while (colon <= LongestKey && text.has(colon) && text.at(colon) != QLatin1Char(':') && !isLineEnd(text.at(colon)))
        ++colon;
    // A colon at 1 means an empty key, as in "#:x", which makes no header line.
    if (colon < 2 || !text.has(colon) || text.at(colon) != QLatin1Char(':'))
        return false;
    QString key;
    for (qsizetype i = 1; i < colon; ++i)
        key.append(text.at(i));
    // For "#deck:French" the colon is at 5, so six characters go and the value starts at "F".
    text.advance(colon + 1);
    QString value;
    while (text.has() && !isLineEnd(text.at())) {
        value.append(text.at());
        text.advance();
    }
    if (text.has()) {
        // The pair counts as one line end. Were its second half left behind, the next character
        // would be no "#" and the header would end too early.
        const bool crLf = text.at() == QLatin1Char('\r') && text.has(1) && text.at(1) == QLatin1Char('\n');
        text.advance(crLf ? 2 : 1);
    }
    apply(key.trimmed().toLower(), value, header);
    return true;
}

Header readHeader(ImportText &text)
{
    Header header;
    // Stops at the first line that does not fit and leaves it for the CSV reader, even when it
    // begins with "#".
    while (text.has() && text.at() == QLatin1Char('#') && readHeaderLine(text, header))
        ++header.lines;
    return header;
}

std::optional<QString> noteClass(const Header &header, const QString &deckCell, const QString &tagsCell)
{
    // A cell of blanks counts as no deck, so the search goes on with the header's deck.
    const QString deck = DtbRules::trimmedFact(deckCell).toString();
    if (!deck.isEmpty())
        return deck;
    if (!header.deck.isEmpty())
        return header.deck;
    // The note's own tag comes before the header's. Without a deck, the tags "irregular_verbs
    // hard" give the class "irregular verbs".
    QString tag = firstTagOf(tagsCell);
    if (tag.isEmpty())
        tag = header.firstTag;
    if (!tag.isEmpty())
        return tag.replace(QLatin1Char('_'), QLatin1Char(' '));
    return std::nullopt;
}

// Blanks separate tags, so "Irregular Verbs" has to become "Irregular_Verbs" to stay one tag.
QString tagOf(QString className)
{
    for (QChar &c : className) {
        if (c.isSpace())
            c = QLatin1Char('_');
    }
    return className;
}

}

ImportResult read(DevicePieces &pieces, const QString &fallbackClass, const QString &description)
{
    ImportText text(pieces);
    // Must run before the reader is made: it supplies the separator and moves the shared text to
    // the first row.
    const Header header = readHeader(text);
    CsvReader reader(text, header.separator, true);
    ImportedTerms terms(ImportedTerms::Records::Lines, ImportedTerms::Facts::Plain, fallbackClass);
    // The note being read: its cells so far, its fields (the cells that may hold facts), its
    // term, deck and tags, and whether every field was blank.
    qsizetype column = 0;
    qsizetype fields = 0;
    QString term;
    QString deck;
    QString tags;
    bool blank = true;
    QString cell;
    for (CsvReader::Step step; (step = reader.next(cell)) != CsvReader::Step::TextEnd;) {
        if (step == CsvReader::Step::RowEnd) {
            // Just the fields decide this, so a row with nothing but a deck or tags adds no term.
            if (!blank)
                terms.finishRecord(std::move(term), noteClass(header, deck, tags));
            column = fields = 0;
            term.clear();
            deck.clear();
            tags.clear();
            blank = true;
            continue;
        }
        if (column == 0)
            terms.beginRecord(header.lines + reader.line());
        if (header.holdsNoFacts(column)) {
            // Two separate tests, since the header may name the same column for deck and tags.
            // Cells of the note type and guid columns are dropped.
            if (column == header.deckColumn)
                deck = cell;
            if (column == header.tagsColumn)
                tags = cell;
        } else {
            QString field = header.html ? HtmlText::plainText(cell) : std::move(cell);
            blank = blank && DtbRules::trimmedFact(field).isEmpty();
            // Counts fields, not columns: with the guid in the first column, the second one holds
            // the term. A blank first field is still the term, and the facts do not move up.
            if (fields++ == 0)
                term = std::move(field);
            else
                terms.addFacts(std::move(field));
        }
        ++column;
    }
    if (reader.unclosedQuote())
        terms.report(ExchangeMessages::unclosedQuote(terms.where(header.lines + reader.line())));
    return terms.take(description, text.databaseEncoding());
}

ExportResult write(const TermDatabase &db)
{
    ExportResult result;
    // The tags column is 3 because each row below is written as name, facts, tag; a change to that
    // order must change this line too.
    QString text = QStringLiteral("#separator:tab\n#html:true\n#tags column:3\n");
    // The import trims its values: blanks and tabs at their ends cannot go.
    bool endsLeftOut = false;
    // Trims before escaping, and a changed length tells that something was cut. The flag gathers
    // this over the name and all facts of a term.
    const auto field = [&endsLeftOut](const QString &value) {
        QString trimmed = value;
        DtbRules::trimFact(trimmed);
        endsLeftOut = endsLeftOut || trimmed.size() != value.size();
        return HtmlText::escaped(trimmed);
    };
    for (int t = 1; t <= db.TermCount; ++t) {
        const TermRecord &term = db.TermTable[t];
        // Reset for each term, so that the report names just those that lost something.
        endsLeftOut = false;
        // Already escaped here, so the "&" of the "&#35;" put in below is not escaped again.
        QString name = field(term.Term);
        // A first field that begins with "#" would read as a header line.
        if (name.startsWith(QLatin1Char('#')))
            name.replace(0, 1, QLatin1String("&#35;"));
        // Each fact is escaped before the join, which keeps the "<br>" between them as markup that
        // cuts them apart again on import.
        QStringList facts;
        for (QStringView fact : writtenFacts(term))
            facts.append(field(SubcategoryPrefix::factText(fact)));
        // Not escaped, as read takes the tags cell without decoding HTML.
        const QString tag = tagOf(term.Class);
        text.append(CsvTable::row({name, facts.join(QLatin1String("<br>")), tag}, Tab, true));
        text.append(QLatin1Char('\n'));

        const QString where = QStringLiteral("Term %1 (\"%2\")").arg(t).arg(ExchangeMessages::shown(term.Term));
        if (endsLeftOut)
            result.report.append(ExchangeMessages::ankiEndsLeftOut(where));
        // Plays the import's conversion back: the class "A_B c" goes out as "A_B_c" and would
        // return as "A B c", so it is reported.
        QString comesBack = QString(tag).replace(QLatin1Char('_'), QLatin1Char(' '));
        DtbRules::trimFact(comesBack);
        if (comesBack != term.Class)
            result.report.append(ExchangeMessages::ankiClassChanged(where, term.Class, comesBack));
    }
    result.bytes = text.toUtf8();
    return result;
}

}
