/*
 * Aligns an expected term with a typed text and turns the cheapest alignment into marks. compare()
 * brings both texts to their exact form, splits them into grapheme clusters, fills a table with
 * the lowest cost for every pair of prefixes, and walks back from the last cell to collect the
 * marks. Each cluster carries numbers for its text and its plain form, handed out by one UnitIds
 * that both texts share, so equal numbers mean equal text. spoken() puts the resulting marks into
 * words.
 */
#include "core/quiz/answermarks.h"

#include "core/quiz/answerforms.h"
#include "core/quiz/expectedanswer.h"

#include <QHash>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace AnswerMarks {

namespace {

// A character as a reader counts it (a grapheme cluster) and its plain form, each also as a
// number that is the same for the same text, so the alignment compares numbers.
struct Unit
{
    QString text;
    QString plain;
    int textId = 0;
    int plainId = 0;
    bool optional = false;
};

class UnitIds
{
public:
    // A known text is inserted again under the number it has; a new one gets the current size, so
    // numbers run 0, 1, 2 without gaps.
    int of(const QString &text) { return *m_ids.insert(text, m_ids.value(text, int(m_ids.size()))); }

private:
    QHash<QString, int> m_ids;
};

QString plainOf(const QString &text)
{
    // ASCII without the normalisations, which cost a microsecond each.
    if (text.size() == 1 && text[0].unicode() < 128) {
        const QChar c = text[0];
        if (c.isLetterOrNumber())
            return QString(c.toLower());
        // Empty for what punctuationForm() drops, so "-" and "," have equal plain forms. The grave
        // accent is named because its category is a symbol, not punctuation; other symbols such as
        // "+" stand for themselves.
        return c.isPunct() || c.isSpace() || c == u'`' ? QString() : text;
    }
    return AnswerForms::accentForm(AnswerForms::punctuationForm(AnswerForms::caseForm(text)));
}

// Nothing when the text has more than MostMarkedCharacters characters.
std::optional<QList<Unit>> unitsOf(const QString &exact, bool withOptionalParts, UnitIds &ids)
{
    const QList<std::pair<qsizetype, qsizetype>> optional =
        withOptionalParts ? ExpectedAnswer::optionalParts(exact) : QList<std::pair<qsizetype, qsizetype>>();
    QList<Unit> units;
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, exact);
    qsizetype start = 0;
    while (boundaries.toNextBoundary() != -1) {
        const qsizetype end = boundaries.position();
        // Tested before the append: 256 characters pass, and the 257th ends the split early.
        if (units.size() == MostMarkedCharacters)
            return std::nullopt;
        Unit unit;
        unit.text = exact.sliced(start, end - start);
        unit.plain = plainOf(unit.text);
        unit.textId = ids.of(unit.text);
        unit.plainId = ids.of(unit.plain);
        for (const auto &[first, last] : optional)
            unit.optional = unit.optional || (start >= first && end <= last);
        units.append(unit);
        start = end;
    }
    // The blank beside a part left out goes with it.
    for (qsizetype i = 0; i < units.size(); ++i) {
        // exactForm() has left no two blanks in a row, so a blank marked here cannot pass the mark
        // on to another.
        if (units[i].text == QLatin1String(" ")
            && ((i > 0 && units[i - 1].optional) || (i + 1 < units.size() && units[i + 1].optional)))
            units[i].optional = true;
    }
    return units;
}

// Costs of the alignment: a change that the rule forgives counts 1, any other 4.
constexpr int Forgiven = 1;
constexpr int Changed = 4;

enum class Step : unsigned char { Start, Match, Missing, Extra, Swap, OneForTwo, TwoForOne };

int substitutionCost(const Unit &expected, const Unit &typed)
{
    if (expected.textId == typed.textId)
        return 0;
    // Also true of two different punctuation characters, whose plain forms are both empty.
    if (expected.plainId == typed.plainId)
        return Forgiven;
    return Changed;
}

// Whether the plain form of `whole` is those of `first` and `second`, both letters.
bool isPairOf(const Unit &whole, const Unit &first, const Unit &second)
{
    // With the lengths adding up, the start and the end cover the whole without overlap: the "ss"
    // of "ß" is "s" and "s". An empty part is refused, or "a" would count as a pair of "a" and a
    // hyphen.
    return whole.plain.size() == first.plain.size() + second.plain.size() && !first.plain.isEmpty()
        && !second.plain.isEmpty() && whole.plain.startsWith(first.plain) && whole.plain.endsWith(second.plain);
}

void append(QList<AnswerMark> &marks, AnswerMark::Kind kind, const QString &expected, const QString &typed)
{
    // compare() walks backwards, so text joining the last mark goes in front of what it holds.
    if (!marks.isEmpty() && marks.last().kind == kind) {
        marks.last().expected.prepend(expected);
        marks.last().typed.prepend(typed);
        return;
    }
    marks.append({kind, expected, typed});
}

}

// “café” against “cafe” costs 1 and gives Same “caf”, then Different “é” for “e”. An empty list
// means that a text was too long or that both were empty.
QList<AnswerMark> compare(const QString &expected, const QString &typed)
{
    UnitIds ids;
    const std::optional<QList<Unit>> maybeA = unitsOf(AnswerForms::exactForm(expected), true, ids);
    const std::optional<QList<Unit>> maybeB = unitsOf(AnswerForms::exactForm(typed), false, ids);
    if (!maybeA || !maybeB)
        return {};
    const QList<Unit> &a = *maybeA;
    const QList<Unit> &b = *maybeB;
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    // Cell (i, j) is about the first i characters of the term and the first j typed, stored row by
    // row; row and column 0 stand for nothing taken.
    const auto at = [m](qsizetype i, qsizetype j) { return std::size_t(i * (m + 1) + j); };
    std::vector<int> cost(std::size_t((n + 1) * (m + 1)), 0);
    std::vector<Step> step(cost.size(), Step::Start);

    const auto missingCost = [](const Unit &unit) { return unit.optional ? 0 : unit.plain.isEmpty() ? Forgiven : Changed; };
    const auto extraCost = [](const Unit &unit) { return unit.plain.isEmpty() ? Forgiven : Changed; };
    for (qsizetype i = 0; i <= n; ++i) {
        for (qsizetype j = 0; j <= m; ++j) {
            if (i == 0 && j == 0)
                continue;
            int best = std::numeric_limits<int>::max();
            Step chosen = Step::Start;
            const auto offer = [&](int candidate, Step how) {
                // Strictly less, so at equal cost the step offered first stays and the order of
                // the offers below decides ties, with Match ahead. Every cell but (0, 0) is
                // offered at least Missing or Extra.
                if (candidate < best) {
                    best = candidate;
                    chosen = how;
                }
            };
            if (i > 0 && j > 0)
                offer(cost[at(i - 1, j - 1)] + substitutionCost(a[i - 1], b[j - 1]), Step::Match);
            // “form” typed as “from” costs 4 as a swap, where two changed letters would cost 8.
            // Plain forms are compared, so swapped letters that also differ in case or accent
            // still count.
            if (i > 1 && j > 1 && a[i - 1].textId != b[j - 1].textId && a[i - 1].plainId == b[j - 2].plainId
                && a[i - 2].plainId == b[j - 1].plainId)
                offer(cost[at(i - 2, j - 2)] + Changed, Step::Swap);
            // One letter spelt as two ("ß" as "ss", "æ" as "ae") and the other way round.
            if (i > 0 && j > 1 && isPairOf(a[i - 1], b[j - 2], b[j - 1]))
                offer(cost[at(i - 1, j - 2)] + Forgiven, Step::OneForTwo);
            // “ss” typed as “ß” costs 1 this way, against 8 for a changed and a missing letter.
            if (i > 1 && j > 0 && isPairOf(b[j - 1], a[i - 2], a[i - 1]))
                offer(cost[at(i - 2, j - 1)] + Forgiven, Step::TwoForOne);
            if (i > 0)
                offer(cost[at(i - 1, j)] + missingCost(a[i - 1]), Step::Missing);
            if (j > 0)
                offer(cost[at(i, j - 1)] + extraCost(b[j - 1]), Step::Extra);
            cost[at(i, j)] = best;
            step[at(i, j)] = chosen;
        }
    }

    // Back from the end, so each mark is put in front of the ones after it.
    QList<AnswerMark> marks;
    qsizetype i = n;
    qsizetype j = m;
    const auto textOf = [](const QList<Unit> &units, qsizetype from, qsizetype count) {
        QString text;
        for (qsizetype k = from; k < from + count; ++k)
            text += units[k].text;
        return text;
    };
    // From (n, m) each step moves back to the cell its cost was built on; Start is stored for (0,
    // 0) alone, where the loop has ended.
    while (i > 0 || j > 0) {
        switch (step[at(i, j)]) {
        case Step::Match: {
            // A Match step also covers substitutions, so the texts decide the kind; Same leaves
            // `typed` empty.
            const bool same = a[i - 1].textId == b[j - 1].textId;
            append(marks, same ? AnswerMark::Kind::Same : AnswerMark::Kind::Different, a[i - 1].text,
                   same ? QString() : b[j - 1].text);
            --i;
            --j;
            break;
        }
        case Step::Swap:
            append(marks, AnswerMark::Kind::Different, textOf(a, i - 2, 2), textOf(b, j - 2, 2));
            i -= 2;
            j -= 2;
            break;
        case Step::OneForTwo:
            append(marks, AnswerMark::Kind::Different, a[i - 1].text, textOf(b, j - 2, 2));
            i -= 1;
            j -= 2;
            break;
        case Step::TwoForOne:
            append(marks, AnswerMark::Kind::Different, textOf(a, i - 2, 2), b[j - 1].text);
            i -= 2;
            j -= 1;
            break;
        case Step::Missing:
            append(marks, a[i - 1].optional ? AnswerMark::Kind::Omitted : AnswerMark::Kind::Missing, a[i - 1].text,
                   QString());
            --i;
            break;
        case Step::Extra:
            append(marks, AnswerMark::Kind::Extra, QString(), b[j - 1].text);
            --j;
            break;
        case Step::Start:
            i = 0;
            j = 0;
            break;
        }
    }
    // Marks were added last to first, while the text inside a joined mark is already in reading
    // order.
    std::reverse(marks.begin(), marks.end());
    return marks;
}

QString spoken(const QList<AnswerMark> &marks)
{
    constexpr int MostSpoken = 8;
    QStringList differences;
    int more = 0;
    for (const AnswerMark &mark : marks) {
        QString words;
        switch (mark.kind) {
        case AnswerMark::Kind::Different:
            // Both arguments go in at one pass, so a "%2" inside the term is not taken for a
            // placeholder.
            words = QStringLiteral("“%1” typed as “%2”").arg(mark.expected, mark.typed);
            break;
        case AnswerMark::Kind::Missing:
            words = QStringLiteral("“%1” missing").arg(mark.expected);
            break;
        case AnswerMark::Kind::Extra:
            words = QStringLiteral("“%1” extra").arg(mark.typed);
            break;
        case AnswerMark::Kind::Same:
        case AnswerMark::Kind::Omitted:
            continue;
        }
        // Same and Omitted marks never get here, so they use up none of the eight places. Ten
        // differences give eight spelt out and " and 2 more".
        if (differences.size() < MostSpoken)
            differences.append(words);
        else
            ++more;
    }
    QString text = differences.join(QStringLiteral(", "));
    if (more > 0)
        text += QStringLiteral(" and %1 more").arg(more);
    return text;
}

}
