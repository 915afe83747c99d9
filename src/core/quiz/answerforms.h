#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <string>

// A text in the forms the typed-answer rule compares, each a function of the one before and
// each forgiving more: exact (trimmed, NFC, white space collapsed), caseless (NFKC and full
// case folding), unpunctuated (no punctuation or separators) and plain (no accents), the fully
// normalised text that the typo step measures in code points.
struct AnswerForms
{
    QString exact;
    QString caseless;
    QString unpunctuated;
    QString plain;
    std::u32string plainCodePoints;
    // The runs of digits of the plain form, each ended by a zero: a typo may not touch them.
    std::u32string digitRuns;
    // How often the plain form holds each code point and each pair of neighbours, counted in
    // buckets (at most 255 each). One edit changes the letter counts by two at most and the
    // pair counts by six, which rules most terms out of a typo search before their distance is
    // measured.
    std::array<std::uint8_t, 32> letterCounts{};
    std::array<std::uint8_t, 64> pairCounts{};

    static AnswerForms of(const QString &text);

    // Trimmed, NFC, every run of Unicode white space (tabs and no-break spaces too) one blank.
    static QString exactForm(const QString &text);
    // NFKC with full case folding: ß and ẞ are "ss", final sigma is sigma, a dotted capital I is i.
    static QString caseForm(const QString &exact);
    // Without punctuation, separators, apostrophes, quotes, dashes and invisible variation
    // selectors.
    static QString punctuationForm(const QString &caseless);
    // Without the combining marks of Latin, Greek, Cyrillic, Arabic and Hebrew letters, and
    // with the letters that have no decomposition spelled plainly (ø o, ł l, æ ae, þ th...).
    // The marks of every other script (kana voicing, Indic vowel signs, Thai) stay.
    static QString accentForm(const QString &unpunctuated);
};
