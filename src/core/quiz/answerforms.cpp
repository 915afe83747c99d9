#include "core/quiz/answerforms.h"

#include <QChar>

namespace {

// Calls `take` with each code point of `text`; a lone surrogate is taken as it stands.
template <typename Take>
void forEachCodePoint(QStringView text, Take take)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        take(c);
    }
}

bool isHangulJamo(char32_t c)
{
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0xA960 && c <= 0xA97F) || (c >= 0xD7B0 && c <= 0xD7FF);
}

// A character that may be composed with or reordered after the one before it.
bool joinsWithTheOneBefore(char32_t c)
{
    return QChar::combiningClass(c) != 0 || QChar::isMark(c) || isHangulJamo(c);
}

// Whether normalising the text before `at` apart from the text from `at` on gives the same:
// the character at `at`, and the start of its decomposition (half-width kana voicing marks and
// compatibility jamo decompose to what joins), join nothing before them. ASCII never does.
bool normalisesApart(QStringView text, qsizetype at)
{
    const char16_t c = text[at].unicode();
    if (c < 0x80)
        return true;
    if (QChar::isSurrogate(c) || joinsWithTheOneBefore(c))
        return false;
    const QString decomposition = QChar::decomposition(c);
    return decomposition.isEmpty() || !joinsWithTheOneBefore(decomposition.front().unicode());
}

void appendCodePoint(QString &text, char32_t c)
{
    text.append(QChar::fromUcs4(c));
}

// The invisible marks that pick an emoji's or a glyph's presentation.
bool isVariationSelector(char32_t c)
{
    return (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
}

// Curly quotes and apostrophes count as straight ones, dashes as "-", and all of them go with
// the rest of the punctuation; so do the apostrophes that are not punctuation by category
// (modifier letters, the grave and acute accents), the minus sign and the soft hyphen.
bool isDroppedAsPunctuation(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        break;
    }
    return c == 0x02BC || c == 0x02BB || c == 0x0060 || c == 0x00B4 || c == 0x2212 || c == 0x00AD;
}

// The scripts whose letters lose their accents; kana voicing marks, Indic vowel signs and
// Thai tone marks change the letter and stay.
bool losesMarks(char32_t c)
{
    if (!QChar::isLetter(c))
        return false;
    switch (QChar::script(c)) {
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Arabic:
    case QChar::Script_Hebrew:
        return true;
    default:
        return false;
    }
}

// The letters with a stroke or a ligature that no decomposition takes apart, after case folding.
QStringView plainSpelling(char32_t c)
{
    switch (c) {
    case 0x00F8: // ø
        return u"o";
    case 0x0142: // ł
        return u"l";
    case 0x0111: // đ
        return u"d";
    case 0x0127: // ħ
        return u"h";
    case 0x0131: // ı
        return u"i";
    case 0x00E6: // æ
        return u"ae";
    case 0x0153: // œ
        return u"oe";
    case 0x00FE: // þ
        return u"th";
    default:
        return {};
    }
}

}

QString AnswerForms::normalized(const QString &text, QString::NormalizationForm form)
{
    constexpr qsizetype Soft = 256;
    constexpr qsizetype Hard = 512;
    if (text.size() <= Hard)
        return text.normalized(form);
    QString normalized;
    normalized.reserve(text.size());
    qsizetype start = 0;
    for (qsizetype at = 1; at < text.size(); ++at) {
        const qsizetype length = at - start;
        if ((length >= Soft && normalisesApart(text, at)) || (length >= Hard && !text[at].isLowSurrogate())) {
            normalized += text.sliced(start, length).normalized(form);
            start = at;
        }
    }
    normalized += text.sliced(start).normalized(form);
    return normalized;
}

QString AnswerForms::exactForm(const QString &text)
{
    const QString composed = normalized(text, QString::NormalizationForm_C);
    QString exact;
    exact.reserve(composed.size());
    bool blankPending = false;
    // Every white space character is in the Basic Multilingual Plane.
    for (const QChar c : composed) {
        if (c.isSpace()) {
            blankPending = !exact.isEmpty();
            continue;
        }
        if (blankPending) {
            exact.append(QLatin1Char(' '));
            blankPending = false;
        }
        exact.append(c);
    }
    return exact;
}

QString AnswerForms::caseForm(const QString &exact)
{
    QString text = exact;
    // The capital of i, not an accented letter: decomposed it would keep its dot.
    text.replace(QChar(0x0130), QLatin1Char('i'));
    // Decomposed first, so a Greek iota subscript folds to iota as full folding wants.
    text = normalized(text, QString::NormalizationForm_KD).toCaseFolded();
    // Qt folds ẞ to ß, the simple folding; the full folding of both is "ss".
    text.replace(QChar(0x00DF), QLatin1String("ss"));
    return normalized(text, QString::NormalizationForm_KC);
}

QString AnswerForms::punctuationForm(const QString &caseless)
{
    QString text;
    text.reserve(caseless.size());
    bool dropping = false;
    forEachCodePoint(caseless, [&](char32_t c) {
        if (isVariationSelector(c))
            return;
        // A mark belongs to the character before it and goes with it (NFKC makes "´" a blank
        // and an accent).
        if (QChar::isMark(c)) {
            if (!dropping)
                appendCodePoint(text, c);
            return;
        }
        dropping = isDroppedAsPunctuation(c);
        if (!dropping)
            appendCodePoint(text, c);
    });
    return text;
}

QString AnswerForms::accentForm(const QString &unpunctuated)
{
    const QString decomposed = normalized(unpunctuated, QString::NormalizationForm_KD);
    QString text;
    text.reserve(decomposed.size());
    bool baseLosesMarks = false;
    forEachCodePoint(decomposed, [&](char32_t c) {
        if (QChar::isMark(c)) {
            if (!baseLosesMarks)
                appendCodePoint(text, c);
            return;
        }
        baseLosesMarks = losesMarks(c);
        const QStringView spelling = plainSpelling(c);
        if (spelling.isEmpty())
            appendCodePoint(text, c);
        else
            text.append(spelling);
    });
    // The marks that stay are composed again, so a voiced kana counts as one letter.
    return normalized(text, QString::NormalizationForm_C);
}

AnswerForms AnswerForms::of(const QString &text)
{
    AnswerForms forms;
    forms.exact = exactForm(text);
    if (forms.exact.size() > MostForgivenLength)
        return forms;
    forms.forgivable = true;
    forms.caseless = caseForm(forms.exact);
    forms.unpunctuated = punctuationForm(forms.caseless);
    forms.plain = accentForm(forms.unpunctuated);
    forms.plainCodePoints.reserve(std::size_t(forms.plain.size()));
    const auto count = [](std::uint8_t &counted) {
        if (counted < 255)
            ++counted;
    };
    bool inDigits = false;
    forEachCodePoint(forms.plain, [&](char32_t c) {
        if (!forms.plainCodePoints.empty())
            count(forms.pairCounts[(forms.plainCodePoints.back() * 31 + c) % forms.pairCounts.size()]);
        forms.plainCodePoints.push_back(c);
        count(forms.letterCounts[c % forms.letterCounts.size()]);
        const bool digit = QChar::isDigit(c);
        if (digit)
            forms.digitRuns.push_back(c);
        else if (inDigits)
            forms.digitRuns.push_back(U'\0');
        inDigits = digit;
    });
    if (inDigits)
        forms.digitRuns.push_back(U'\0');
    return forms;
}
