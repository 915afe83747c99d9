#include "core/exchange/importedterms.h"

#include "core/exchange/exchangemessages.h"
#include "core/exchange/linebreaks.h"

#include "core/database/dtbrules.h"
#include "core/database/subcategoryprefix.h"

namespace {

// What stands for the apostrophe that would begin a comment line: the typographic one, which
// reads the same.
const QChar ApostropheStandIn(0x2019);

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// A .dtb file cannot carry half of a surrogate pair: each becomes U+FFFD. False when there was
// none, and then the text is not touched.
bool replaceLoneSurrogates(QString &text)
{
    const auto lone = [&](qsizetype i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate())
            return i + 1 == text.size() || !text.at(i + 1).isLowSurrogate();
        return c.isLowSurrogate() && (i == 0 || !text.at(i - 1).isHighSurrogate());
    };
    bool found = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text.at(i).isSurrogate() || !lone(i))
            continue;
        text[i] = QChar::ReplacementCharacter;
        found = true;
    }
    return found;
}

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
    case Records::Notes:
        return QStringLiteral("Note %1").arg(number);
    }
    return QString::number(number);
}

void ImportedTerms::report(const QString &line)
{
    m_result.report.append(line);
}

void ImportedTerms::reportRecord(const QString &line)
{
    if (m_result.report.size() < ReportLimit)
        m_result.report.append(line);
    else
        ++m_result.reportLeftOut;
}

bool ImportedTerms::namesTerm(QStringView term)
{
    // Line breaks become blanks, and blanks and TABs at the ends go: what is left is the term.
    for (QChar c : term) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && !isLineBreak(c))
            return true;
    }
    return false;
}

// A term or class: one line, no blanks or TABs at its ends, whole characters, and neither a
// comment nor the subcategory section to the reader.
QString ImportedTerms::lineValue(QString value, const QString &where, const QString &what)
{
    QString line = std::move(value);
    if (DtbRules::holdsLineBreak(line)) {
        line = LineBreaks::joined(std::move(line));
        DtbRules::trimFact(line);
        if (!line.isEmpty())
            reportRecord(ExchangeMessages::lineBreaksJoined(where, what, ExchangeMessages::shown(line)));
    } else {
        DtbRules::trimFact(line);
    }
    if (replaceLoneSurrogates(line))
        reportRecord(ExchangeMessages::loneSurrogatesReplaced(where, what, line));
    if (DtbRules::readsAsComment(line)) {
        line[0] = ApostropheStandIn;
        reportRecord(ExchangeMessages::apostropheReplaced(where, what, ExchangeMessages::shown(line)));
    }
    if (DtbRules::readsAsSectionHeader(line)) {
        line = QLatin1Char('(') + line.sliced(1, line.size() - 2) + QLatin1Char(')');
        reportRecord(ExchangeMessages::sectionHeaderReplaced(where, what, line));
    }
    return line;
}

void ImportedTerms::beginRecord(int number)
{
    m_number = number;
    // Most records have few facts or none: nothing is freed that need not be.
    if (!m_kept.isEmpty())
        m_kept.clear();
    if (!m_keptSet.isEmpty())
        m_keptSet.clear();
    m_factCount = 0;
    m_duplicates = 0;
    m_firstDuplicate.clear();
    m_backslash = false;
    m_factSurrogates = false;
}

void ImportedTerms::addFacts(QString value)
{
    if (full())
        return;
    if (!DtbRules::holdsLineBreak(value)) {
        addFactLine(std::move(value));
        return;
    }
    // Each line is a fact: CR LF, a lone CR and a lone LF end one.
    qsizetype start = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (!isLineBreak(value[i]))
            continue;
        addFactLine(value.sliced(start, i - start));
        if (value[i] == QLatin1Char('\r') && i + 1 < value.size() && value[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < value.size())
        addFactLine(value.sliced(start));
}

void ImportedTerms::addFactLine(QString line)
{
    m_backslash = m_backslash || line.contains(QLatin1Char('\\'));
    m_factSurrogates = replaceLoneSurrogates(line) || m_factSurrogates;
    const bool looksPrefixed = m_facts == Facts::Plain && SubcategoryPrefix::hasPrefix(DtbRules::trimmedFact(line));
    QString fact = DtbRules::composeFact(std::move(line), std::nullopt);
    if (fact.isEmpty())
        return;
    if (looksPrefixed)
        fact.prepend(QLatin1String(";; "));
    // A few facts are looked through, more are looked up.
    constexpr qsizetype LookedThrough = 8;
    if (m_kept.size() <= LookedThrough ? m_kept.contains(fact) : m_keptSet.contains(fact)) {
        if (m_duplicates++ == 0)
            m_firstDuplicate = ExchangeMessages::shown(fact);
        return;
    }
    ++m_factCount;
    if (m_kept.size() >= TermDatabase::FactLimit)
        return;
    m_kept.append(std::move(fact));
    if (m_kept.size() == LookedThrough + 1)
        m_keptSet = QSet<QString>(m_kept.cbegin(), m_kept.cend());
    else if (m_kept.size() > LookedThrough + 1)
        m_keptSet.insert(m_kept.back());
}

void ImportedTerms::finishRecord(QString term, const std::optional<QString> &className)
{
    if (m_firstLeftOut) {
        ++m_leftOutAfter;
        return;
    }
    if (full()) {
        m_firstLeftOut = m_number;
        return;
    }
    if (!namesTerm(term)) {
        ++m_result.skipped;
        // A file may hold millions of such records: the line is made only to be kept.
        if (m_result.report.size() < ReportLimit)
            reportRecord(ExchangeMessages::noTerm(where(m_number)));
        else
            ++m_result.reportLeftOut;
        return;
    }
    const QString at = where(m_number);
    TermRecord record;
    record.Term = lineValue(std::move(term), at, QStringLiteral("term"));
    const QString atTerm = at + QStringLiteral(" (\"") + ExchangeMessages::shown(record.Term) + QStringLiteral("\")");
    if (m_backslash)
        reportRecord(ExchangeMessages::backslashesReplaced(atTerm));
    if (m_factSurrogates)
        reportRecord(ExchangeMessages::factLoneSurrogatesReplaced(atTerm));
    if (m_duplicates > 0)
        reportRecord(ExchangeMessages::duplicateFactsLeftOut(atTerm, m_duplicates, m_firstDuplicate));
    if (m_factCount > TermDatabase::FactLimit)
        reportRecord(ExchangeMessages::factsLeftOut(atTerm, m_factCount, TermDatabase::FactLimit));
    record.Class = className ? lineValue(*className, atTerm, QStringLiteral("class")) : m_fallbackClass;
    if (DtbRules::classFault(record.Class, !m_kept.isEmpty()) != DtbRules::Fault::None) {
        record.Class = m_fallbackClass;
        reportRecord(ExchangeMessages::classSupplied(atTerm, record.Class));
    }
    record.setFacts(m_kept);
    // A record of a term alone has no class line: an empty one would read back as its end.
    if (m_kept.isEmpty() && record.Class.isEmpty())
        record.LineCount = 0;
    m_result.database.appendTerm(record);
    beginRecord(0);
}

ImportResult ImportedTerms::take(const QString &description, TextEncoding encoding)
{
    if (m_firstLeftOut) {
        static const QString Nouns[][2] = {{QStringLiteral("row"), QStringLiteral("rows")},
                                           {QStringLiteral("note"), QStringLiteral("notes")},
                                           {QStringLiteral("entry"), QStringLiteral("entries")},
                                           {QStringLiteral("note"), QStringLiteral("notes")}};
        const QString(&noun)[2] = Nouns[int(m_records)];
        report(ExchangeMessages::termLimitReached(where(*m_firstLeftOut), TermDatabase::TermLimit,
                                                  m_leftOutAfter, noun[0], noun[1]));
        m_result.skipped += 1 + m_leftOutAfter;
        m_result.limitReached = true;
    }
    // The description is the first line of the file, read whole: one line is all it needs.
    QString line = LineBreaks::joined(description);
    DtbRules::trimFact(line);
    if (replaceLoneSurrogates(line))
        report(ExchangeMessages::loneSurrogatesReplaced(QStringLiteral("File"), QStringLiteral("description"), line));
    m_result.database.DatabaseDescription = line;
    m_result.database.Encoding = encoding;
    ImportResult result = std::move(m_result);
    m_result = ImportResult();
    return result;
}
