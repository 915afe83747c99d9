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
    // Nobody types a term this long, and preparing every form of a thousand such terms would
    // take memory by the hundred megabytes: a longer text has its exact form only, and is
    // right only when typed exactly.
    static constexpr qsizetype MostForgivenLength = 1000;

    QString exact;
    // Whether the forms beyond the exact one are there (the exact form is at most
    // MostForgivenLength code units long).
    bool forgivable = false;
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

    // QString::normalized() in pieces of a few hundred characters: Qt's normalisation moves the
    // rest of the text for every character it decomposes or composes, which takes minutes for
    // a text of millions of accented letters. A piece ends before a character that composes
    // with nothing before it and is not reordered with it (ASCII, or another character of
    // combining class 0 that is no mark and no Hangul jamo) once it holds 256 code units, and
    // at 512 code units whatever follows, outside a surrogate pair: only a run of hundreds of
    // combining marks gets there, and nothing sensible is typed so.
    static QString normalized(const QString &text, QString::NormalizationForm form);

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
