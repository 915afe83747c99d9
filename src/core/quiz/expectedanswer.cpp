/*
 * Prepares a term by finding its parts in parentheses and building a form for each distinct
 * combination of them left out. Matching then tries the whole term first and turns to the variants
 * only if that fails. All the forms are made in the constructor.
 */
#include "core/quiz/expectedanswer.h"

#include "core/quiz/answerrule.h"

#include <QSet>

#include <algorithm>


QList<std::pair<qsizetype, qsizetype>> ExpectedAnswer::optionalParts(const QString &text)
{
    QList<std::pair<qsizetype, qsizetype>> parts;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'(' || c == u'\xFF08') {
            if (depth++ == 0)
                start = i;
        } else if ((c == u')' || c == u'\xFF09') && depth > 0) {
            // Only the bracket that returns the depth to 0 ends a part, so "a (b (c)) d" has the
            // single part {2, 9}. A closing bracket with nothing open is ignored.
            if (--depth == 0)
                parts.append({start, i + 1});
            if (parts.size() == MostOptionalParts)
                break;
        }
    }
    return parts;
}

ExpectedAnswer::ExpectedAnswer(const QString &term)
    : m_forms(AnswerForms::of(term))
{
    if (!m_forms.forgivable)
        return;
    const QList<std::pair<qsizetype, qsizetype>> parts = optionalParts(m_forms.exact);
    const int optional = int(parts.size());
    QSet<QString> seen{m_forms.exact};
    // Each bit of leftOut stands for one part. Two parts give the masks 1, 2 and 3; mask 0 would
    // be the whole term, which m_forms already holds.
    for (int leftOut = 1; leftOut < (1 << optional); ++leftOut) {
        QString variant = m_forms.exact;
        // From the last part to the first, so the earlier indexes stay right.
        for (int part = optional - 1; part >= 0; --part) {
            if (leftOut & (1 << part))
                variant.remove(parts[part].first, parts[part].second - parts[part].first);
        }
        // Cutting "(the)" from "(the) nucleus" leaves a leading blank, so the exact form is taken
        // anew before the check for duplicates.
        variant = AnswerForms::exactForm(variant);
        if (variant.isEmpty() || seen.contains(variant))
            continue;
        seen.insert(variant);
        m_variants.append(AnswerForms::of(variant));
    }
}

AnswerMatch ExpectedAnswer::match(const AnswerForms &typed) const
{
    const AnswerMatch whole = AnswerRule::step(m_forms, typed);
    if (whole.verdict != AnswerVerdict::Wrong)
        return whole;
    AnswerMatch best;
    for (const AnswerForms &variant : m_variants) {
        const AnswerMatch match = AnswerRule::step(variant, typed);
        if (match.verdict < best.verdict || (match.verdict == best.verdict && match.distance < best.distance))
            best = match;
    }
    if (best.verdict == AnswerVerdict::Wrong)
        return best;
    // The larger verdict is the harsher one: Exact and Case become Punctuation, while Accents and
    // Typo stay.
    best.verdict = std::max(best.verdict, AnswerVerdict::Punctuation);
    best.optionalTextLeftOut = true;
    return best;
}
