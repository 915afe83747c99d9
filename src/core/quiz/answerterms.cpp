/*
 * Judges a typed answer against the asked term, then against the other terms, so that text which
 * fits another term just as well is not accepted. The constructor fills four hash indexes and a
 * length-sorted typo list; judging only reads them. The indexes merely propose candidates: each
 * one is measured again by its own match before it can win. The verdict for the asked term limits
 * the search, so steps harsher than that verdict are skipped.
 */
#include "core/quiz/answerterms.h"

#include "core/quiz/answerrule.h"
#include "core/quiz/editdistance.h"
#include "core/database/termdatabase.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool isCloser(const AnswerMatch &match, const AnswerMatch &than)
{
    // Verdicts are declared from kindest to harshest, so the smaller value is closer. Distance
    // only breaks a tie: of two Typo matches, distance 1 beats distance 2.
    return match.verdict < than.verdict || (match.verdict == than.verdict && match.distance < than.distance);
}

template <std::size_t Buckets>
int countDifference(const std::array<std::uint8_t, Buckets> &a, const std::array<std::uint8_t, Buckets> &b)
{
    int difference = 0;
    for (std::size_t i = 0; i < Buckets; ++i)
        difference += std::abs(int(a[i]) - int(b[i]));
    return difference;
}

// Whether the counts leave room for `allowance` edits: an edit changes the letter counts by
// two at most, and the counts of neighbouring pairs by six (a swap of two letters).
bool countsAllowTypo(const AnswerForms &a, const AnswerForms &b, int allowance)
{
    // Turning "abcd" into "acbd" loses the pairs ab, bc, cd and gains ac, cb, bd, a difference of
    // six if each has its own bucket. Passing this test proves nothing yet; it only spares the
    // costlier distance measurement.
    return countDifference(a.letterCounts, b.letterCounts) <= 2 * allowance
        && countDifference(a.pairCounts, b.pairCounts) <= 6 * allowance;
}

}

AnswerTerms::AnswerTerms(const TermDatabase &database)
{
    const int count = database.TermCount;
    // The typo entries keep pointers to forms inside these elements. Reserving the full size keeps
    // emplace_back from moving them; without it those pointers could dangle.
    m_answers.reserve(std::size_t(count + 1));
    // Fills index 0, so that a term's position is also its index here.
    m_answers.emplace_back(QString());
    m_identity.assign(std::size_t(count + 1), 0);
    QHash<QString, int> identities;
    for (int position = 1; position <= count; ++position) {
        const ExpectedAnswer &answer = m_answers.emplace_back(database.TermTable[position].Term);
        const AnswerForms &forms = answer.forms();
        const auto known = identities.constFind(forms.exact);
        // A new exact form takes the number of forms known before it, so terms A, B, A get 0, 1,
        // 0.
        m_identity[std::size_t(position)] =
            known != identities.cend() ? *known : *identities.insert(forms.exact, int(identities.size()));
        // An empty term keeps its identity but enters no index, so it is never named as the other
        // term.
        if (forms.exact.isEmpty())
            continue;
        // A term's whole form and its variants match at the steps their hashes stand for.
        m_byExact[forms.exact].append(position);
        if (!forms.forgivable)
            continue;
        m_byCaseless[forms.caseless].append(position);
        const auto addForm = [&](const AnswerForms &form) {
            if (form.unpunctuated.isEmpty())
                return;
            // Two forms of one term can share a key. Positions are added in rising order, so
            // looking at the last entry is enough to avoid a duplicate.
            for (QList<int> *same : {&m_byUnpunctuated[form.unpunctuated], &m_byPlain[form.plain]}) {
                if (same->isEmpty() || same->last() != position)
                    same->append(position);
            }
            addTypoEntry(position, form);
        };
        addForm(forms);
        for (const AnswerForms &variant : answer.variants())
            addForm(variant);
    }
    // The typo search finds its starting point by binary search, which needs this order.
    std::stable_sort(m_typoEntries.begin(), m_typoEntries.end(),
                     [](const TypoEntry &a, const TypoEntry &b) { return a.length < b.length; });
}

void AnswerTerms::addTypoEntry(int position, const AnswerForms &forms)
{
    const std::size_t length = forms.plainCodePoints.size();
    const int allowance = AnswerRule::typoAllowance(length);
    if (allowance == 0)
        return;
    m_typoEntries.push_back({length, position, allowance, &forms});
}

AnswerJudgement AnswerTerms::judge(int position, const QString &typed) const
{
    // The vector has one element more than there are terms, so its size is the first invalid
    // position.
    if (position < 1 || std::size_t(position) >= m_answers.size())
        return {};
    const AnswerForms typedForms = AnswerForms::of(typed);
    const AnswerMatch own = m_answers[std::size_t(position)].match(typedForms);
    // Only the same term matches exactly.
    if (own.verdict == AnswerVerdict::Exact)
        return {own.verdict};
    // With an own verdict of Punctuation, another term matching at Case makes the answer Wrong,
    // while one matching only at Accents does not. An own verdict of Wrong opens all the steps, so
    // a wrong answer can still name a term.
    const OtherMatch other = closestOtherTerm(typedForms, m_identity[std::size_t(position)], own.verdict);
    if (other.position != 0)
        return {AnswerVerdict::Wrong, other.position};
    return {own.verdict, 0, own.optionalTextLeftOut};
}

AnswerTerms::OtherMatch AnswerTerms::closestOtherTerm(const AnswerForms &typed, int identity,
                                                      AnswerVerdict limit) const
{
    OtherMatch closest;
    const auto consider = [&](int position) {
        // Skips the asked term itself and also any duplicate with the same exact form.
        if (m_identity[std::size_t(position)] == identity)
            return;
        const AnswerMatch match = m_answers[std::size_t(position)].match(typed);
        // The default match is Wrong, so the first acceptable candidate wins. On a full tie the
        // lower position is kept, which makes the result independent of the order of the search.
        if (match.verdict <= limit && match.verdict != AnswerVerdict::Wrong
            && (isCloser(match, closest.match) || (!isCloser(closest.match, match) && position < closest.position)))
            closest = {match, position};
    };
    const auto considerAll = [&](const QHash<QString, QList<int>> &index, const QString &key) {
        const auto found = index.constFind(key);
        if (found != index.cend()) {
            for (const int position : *found)
                consider(position);
        }
    };
    considerAll(m_byExact, typed.exact);
    if (!typed.forgivable)
        return closest;
    if (limit >= AnswerVerdict::Case)
        considerAll(m_byCaseless, typed.caseless);
    if (limit >= AnswerVerdict::Punctuation && !typed.unpunctuated.isEmpty())
        considerAll(m_byUnpunctuated, typed.unpunctuated);
    if (limit >= AnswerVerdict::Accents && !typed.plain.isEmpty())
        considerAll(m_byPlain, typed.plain);
    // A term found by its forms is closer than any the typo search can find.
    if (closest.position != 0 || limit < AnswerVerdict::Typo)
        return closest;

    const std::size_t length = typed.plainCodePoints.size();
    // The window of two on either side follows from the largest typo allowance: 7 typed code
    // points visit entries of 5 to 9. The lengths are unsigned, so subtracting 2 from 0 or 1 would
    // wrap round to a huge value.
    const auto first = std::lower_bound(m_typoEntries.begin(), m_typoEntries.end(), length < 2 ? 0 : length - 2,
                                        [](const TypoEntry &entry, std::size_t l) { return entry.length < l; });
    for (auto entry = first; entry != m_typoEntries.end() && entry->length <= length + 2; ++entry) {
        const std::size_t lengthDifference = entry->length > length ? entry->length - length : length - entry->length;
        // The allowance is that of the expected form, not of the typed text: 10 typed code points
        // against a form of 9 may differ by one edit only. The cheap tests come first and the
        // distance last.
        if (lengthDifference > std::size_t(entry->allowance) || entry->forms->digitRuns != typed.digitRuns
            || !countsAllowTypo(*entry->forms, typed, entry->allowance)
            || EditDistance::restrictedDamerau(entry->forms->plainCodePoints, typed.plainCodePoints, entry->allowance)
                > entry->allowance)
            continue;
        // A term may arrive here twice, by its whole form and by a variant. The second visit
        // yields the same match and changes nothing.
        consider(entry->position);
    }
    return closest;
}
