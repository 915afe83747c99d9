#include "core/exchange/importedterms.h"

#include "core/exchange/exchangemessages.h"
#include "core/exchange/linebreaks.h"

#include "core/database/dtbrules.h"
#include "core/database/subcategoryprefix.h"
#include "core/database/textcodec.h"

namespace {

// The lines of a value, cut at CR LF, a lone CR or a lone LF: each line of a cell is a fact.
QList<QStringView> linesOf(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.sliced(start));
    return lines;
}

// What stands for the apostrophe that would begin a comment line: the typographic one, which
// reads the same.
const QChar ApostropheStandIn(0x2019);

}

ImportedTerms::ImportedTerms(Records records, Facts facts, const QString &fallbackClass)
    : m_records(records), m_facts(facts)
{
    m_fallbackClass = lineValue(fallbackClass, QStringLiteral("File"), QStringLiteral("class"));
}

QString ImportedTerms::where(int number) const
{
    switch (m_records) {
    case Records::Rows:
        return QStringLiteral("Row %1").arg(number);
    case Records::Lines:
        return QStringLiteral("Line %1").arg(number);
    case Records::Entries:
        return QStringLiteral("Entry %1").arg(number);
    }
    return QString::number(number);
}

void ImportedTerms::report(const QString &line)
{
    m_result.report.append(line);
}

// A term or class: one line, no blanks or TABs at its ends, and neither a comment nor the
// subcategory section to the reader.
QString ImportedTerms::lineValue(const QString &value, const QString &where, const QString &what)
{
    QString line = value;
    if (DtbRules::holdsLineBreak(line)) {
        line = DtbRules::trimmedFact(LineBreaks::joined(line)).toString();
        if (!line.isEmpty())
            report(ExchangeMessages::lineBreaksJoined(where, what, line));
    } else {
        line = DtbRules::trimmedFact(line).toString();
    }
    if (DtbRules::readsAsComment(line)) {
        line[0] = ApostropheStandIn;
        report(ExchangeMessages::apostropheReplaced(where, what, line));
    }
    if (DtbRules::readsAsSectionHeader(line)) {
        line = QLatin1Char('(') + line.sliced(1, line.size() - 2) + QLatin1Char(')');
        report(ExchangeMessages::sectionHeaderReplaced(where, what, line));
    }
    return line;
}

QStringList ImportedTerms::factLines(const QStringList &facts, const QString &where)
{
    QStringList lines;
    bool backslash = false;
    for (const QString &fact : facts) {
        for (QStringView piece : linesOf(fact)) {
            backslash = backslash || piece.contains(QLatin1Char('\\'));
            QString line = DtbRules::composeFact(piece, std::nullopt);
            if (line.isEmpty())
                continue;
            if (m_facts == Facts::Plain && SubcategoryPrefix::hasPrefix(DtbRules::trimmedFact(piece)))
                line.prepend(QLatin1String(";; "));
            lines.append(line);
        }
    }
    if (backslash)
        report(ExchangeMessages::backslashesReplaced(where));
    if (lines.size() > TermDatabase::FactLimit) {
        report(ExchangeMessages::factsLeftOut(where, int(lines.size()), TermDatabase::FactLimit));
        lines.resize(TermDatabase::FactLimit);
    }
    return lines;
}

void ImportedTerms::add(int number, const QString &term, const std::optional<QString> &className,
                        const QStringList &facts)
{
    if (m_firstLeftOut) {
        ++m_leftOutAfter;
        return;
    }
    if (!m_result.database.hasRoomForTerm()) {
        m_firstLeftOut = number;
        return;
    }
    const QString at = where(number);
    TermRecord record;
    record.Term = lineValue(term, at, QStringLiteral("term"));
    if (DtbRules::termFault(record.Term) != DtbRules::Fault::None) {
        report(ExchangeMessages::noTerm(at));
        ++m_result.skipped;
        return;
    }
    const QString atTerm = at + QStringLiteral(" (\"") + record.Term + QStringLiteral("\")");
    const QStringList lines = factLines(facts, atTerm);
    record.Class = className ? lineValue(*className, atTerm, QStringLiteral("class")) : m_fallbackClass;
    if (DtbRules::classFault(record.Class, !lines.isEmpty()) != DtbRules::Fault::None) {
        record.Class = m_fallbackClass;
        report(ExchangeMessages::classSupplied(atTerm, record.Class));
    }
    record.setFacts(lines);
    // A record of a term alone has no class line: an empty one would read back as its end.
    if (lines.isEmpty() && record.Class.isEmpty())
        record.LineCount = 0;
    m_result.database.appendTerm(record);
}

ImportResult ImportedTerms::take(const QString &description, TextEncoding encoding)
{
    if (m_firstLeftOut) {
        static const QString Nouns[][2] = {{QStringLiteral("row"), QStringLiteral("rows")},
                                           {QStringLiteral("note"), QStringLiteral("notes")},
                                           {QStringLiteral("entry"), QStringLiteral("entries")}};
        const QString(&noun)[2] = Nouns[int(m_records)];
        report(ExchangeMessages::termLimitReached(where(*m_firstLeftOut), TermDatabase::TermLimit,
                                                  m_leftOutAfter, noun[0], noun[1]));
        m_result.skipped += 1 + m_leftOutAfter;
        m_result.limitReached = true;
    }
    // The description is the first line of the file, read whole: one line is all it needs.
    m_result.database.DatabaseDescription = DtbRules::trimmedFact(LineBreaks::joined(description)).toString();
    m_result.database.Encoding = encoding;
    ImportResult result = std::move(m_result);
    m_result = ImportResult();
    return result;
}
