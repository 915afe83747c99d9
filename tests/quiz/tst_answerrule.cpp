/*
 * Tests the verdict on a typed answer for a single term, which runs from exact through case,
 * punctuation, accents and typo to wrong. Fixed rows pin single cases, and random walks check that
 * a text further from its term never gets a kinder verdict. Two more random tests hold the limited
 * edit distance and the piecewise normalisation against plain computations of the same result. The
 * random generators have fixed seeds, so a failure comes back on the next run.
 */
#include "core/quiz/answerrule.h"
#include "core/quiz/editdistance.h"
#include "core/quiz/termchoices.h"

#include <QTest>

#include <random>

// The forgiving typed-answer rule for one term, in many scripts.
class tst_AnswerRule : public QObject
{
    Q_OBJECT

private slots:
    void verdict_data();
    void verdict();
    void neverKinderFurtherAway_data();
    void neverKinderFurtherAway();
    void exactAlwaysRight_data();
    void exactAlwaysRight();
    void distanceWithinLimit();
    void normalisedInPiecesAsWhole();
    void grades();
};

// A row expects the mildest step at which the two texts agree, and later steps include the earlier
// ones: "ELEVE" for "Élève" differs in case and accents, so it is "accents".
void tst_AnswerRule::verdict_data()
{
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("verdict");

    // Exact: white space and composition.
    QTest::addRow("as written") << "photosynthesis" << "photosynthesis" << "exact";
    // Tabs, the no-break space and the wide ideographic space count as blanks. They are trimmed at
    // the ends, and a run of them inside equals one blank.
    QTest::addRow("blanks around, tabs and no-break spaces inside")
        << "cell wall" << "  cell\t\u00a0wall \u3000" << "exact";
    QTest::addRow("a run of blanks in the term") << "cell  wall" << "cell wall" << "exact";
    QTest::addRow("decomposed accent typed") << "\u00e9l\u00e8ve" << "e\u0301le\u0300ve" << "exact";
    // Blanks drop out at the punctuation step, so this is milder than a typo but not exact.
    QTest::addRow("a blank more inside a word is not exact") << "icecream" << "ice cream" << "punctuation";

    // Case.
    QTest::addRow("capital") << "Photosynthesis" << "photosynthesis" << "case";
    // Lower-casing alone would not do: "STRASSE" becomes "strasse", never "straße". The sharp s
    // has to fold to two letters.
    QTest::addRow("German sharp s as ss") << "Straße" << "STRASSE" << "case";
    QTest::addRow("German capital sharp s") << "STRAẞE" << "strasse" << "case";
    // Capital sigma has two small forms, one of them used only at the end of a word, and both have
    // to match it.
    QTest::addRow("Greek final sigma") << "ΟΔΟΣ" << "οδος" << "case";
    QTest::addRow("Greek sigma in the middle") << "σοφός" << "ΣΟΦΌΣ" << "case";
    QTest::addRow("Cyrillic capital") << "Москва" << "москва" << "case";
    // The full lower case of this capital is "i" with a combining dot, which must not count as an
    // accent here.
    QTest::addRow("Turkish dotted capital I") << "İstanbul" << "istanbul" << "case";
    // This row and those down to the ligature are compatibility variants: another width, a raised
    // or lowered digit, joined letters. They belong to the case step.
    QTest::addRow("full-width letters") << "ＡＢＣ" << "abc" << "case";
    QTest::addRow("half-width katakana") << "ｶﾞｯｺｳ" << "ガッコウ" << "case";
    QTest::addRow("subscript digit") << "H₂O" << "H2O" << "case";
    QTest::addRow("superscript digit") << "m²" << "m2" << "case";
    QTest::addRow("ligature") << "ﬁnance" << "finance" << "case";

    // Punctuation.
    QTest::addRow("apostrophe left out") << "don't" << "dont" << "punctuation";
    QTest::addRow("curly apostrophe typed straight") << "don’t" << "don't" << "punctuation";
    QTest::addRow("modifier letter apostrophe") << "don't" << "donʼt" << "punctuation";
    QTest::addRow("acute accent as apostrophe") << "don't" << "don´t" << "punctuation";
    QTest::addRow("hyphen as a blank") << "ice-cream" << "ice cream" << "punctuation";
    QTest::addRow("en dash as a hyphen") << "ice–cream" << "ice-cream" << "punctuation";
    QTest::addRow("quotes and a full stop") << "“Hamlet”." << "hamlet" << "punctuation";
    // The term's heart is followed by an invisible variation selector, which is dropped along with
    // punctuation.
    QTest::addRow("emoji presentation selector") << "❤️" << "❤" << "punctuation";
    // The blank inside the number disappears, which leaves the digits equal, so the strict rule
    // for digits further down isn't broken.
    QTest::addRow("digits split by a blank") << "battle of 1914" << "battle of 19 14" << "punctuation";
    // Without punctuation both texts are empty, and two empty forms must not count as a match.
    QTest::addRow("a term of punctuation alone needs it") << "?!" << "!?" << "wrong";

    // Accents, and the letters without a decomposition.
    QTest::addRow("French accents") << "élève" << "eleve" << "accents";
    QTest::addRow("accents and case") << "Élève" << "ELEVE" << "accents";
    QTest::addRow("German umlaut") << "Müller" << "Muller" << "accents";
    // The å splits into a letter and a mark, but ø doesn't, so removing marks isn't enough and
    // such letters need a replacement of their own.
    QTest::addRow("Danish ø and å") << "smørrebrød" << "smorrebrod" << "accents";
    // One letter becomes two here, as also for œ and þ below, so the plain form can be longer than
    // the term.
    QTest::addRow("Danish æ") << "blåbær" << "blabaer" << "accents";
    QTest::addRow("Polish ł") << "łódź" << "lodz" << "accents";
    QTest::addRow("Croatian đ") << "đak" << "dak" << "accents";
    QTest::addRow("Maltese ħ") << "ħobż" << "hobz" << "accents";
    QTest::addRow("French œ") << "cœur" << "coeur" << "accents";
    QTest::addRow("Icelandic þ") << "þorp" << "thorp" << "accents";
    QTest::addRow("Turkish dotless i") << "kırmızı" << "kirmizi" << "accents";
    QTest::addRow("Greek tonos") << "Σοφία" << "σοφια" << "accents";
    QTest::addRow("Cyrillic ё") << "ёлка" << "елка" << "accents";
    QTest::addRow("Arabic short vowels") << "كِتَاب" << "كتاب" << "accents";
    QTest::addRow("Hebrew points") << "שָׁלוֹם" << "שלום" << "accents";
    // The marks in this row and the next three make a different letter or word, so removing
    // combining marks of every kind would be too lenient. The terms have at most four letters, too
    // short for the change to pass as a typo.
    QTest::addRow("kana voicing mark stays") << "がっこう" << "かっこう" << "wrong";
    QTest::addRow("katakana semi-voicing mark stays") << "パン" << "ハン" << "wrong";
    QTest::addRow("Hindi vowel sign stays") << "दिन" << "दन" << "wrong";
    QTest::addRow("Thai tone mark stays") << "ไก่" << "ไก" << "wrong";
    QTest::addRow("an accent is no letter of its own") << "née" << "nee" << "accents";

    // Typo: the allowance grows with the length of the plain form.
    QTest::addRow("swapped letters count one") << "receive" << "recieve" << "typo";
    QTest::addRow("a letter short in five") << "house" << "hous" << "typo";
    QTest::addRow("none allowed in four") << "cell" << "cel" << "wrong";
    QTest::addRow("two in nine are too many") << "chromatin" << "cromatim" << "wrong";
    QTest::addRow("two allowed in ten") << "nucleotide" << "nucleotdie" << "typo";
    // "ph" typed as "f" is two changes: one letter replaced and one missing.
    QTest::addRow("two allowed from ten") << "photosynthesis" << "fotosynthesis" << "typo";
    QTest::addRow("three are too many") << "photosynthesis" << "fotosyntesys" << "wrong";
    QTest::addRow("typo after case and accents") << "Mitochondrie" << "MITOCHONDIRE" << "typo";
    // Two blanks and a swap would be three changes. The blanks are dropped before counting, so
    // only "ri" typed as "ir" remains.
    QTest::addRow("blanks do not count") << "mitochondria" << "mito chond ira" << "typo";
    QTest::addRow("a year must be right") << "1914" << "1915" << "wrong";
    // The term is long enough for one change, as the missing "t" in "batle" below shows, but a
    // digit may not be the character that changes.
    QTest::addRow("a year in a long term must be right") << "battle of 1914" << "battle of 1915" << "wrong";
    QTest::addRow("swapped digits are no typo") << "treaty of 1914" << "treaty of 1941" << "wrong";
    QTest::addRow("the letters around a year may slip") << "battle of 1914" << "batle of 1914" << "typo";
    // Subscripts become ordinary digits before the comparison, so the rule for digits covers them
    // too.
    QTest::addRow("a subscript digit must be right") << "sulfuric acid H₂SO₄" << "sulfuric acid H2SO5" << "wrong";
    QTest::addRow("Arabic-Indic digits are digits") << "سنة ١٩١٤ م" << "سنة ١٩١٥ م" << "wrong";
    // The same voicing mark was wrong in the four letters of "がっこう". Here it is one change in five
    // letters, so it passes as a typo.
    QTest::addRow("voiced kana count as one letter") << "ありがとう" << "ありかとう" << "typo";
    QTest::addRow("Cyrillic typo") << "здравствуйте" << "здраствуйте" << "typo";
    QTest::addRow("Hindi typo") << "नमस्ते जी" << "नमसते जी" << "typo";

    // Emoji count as one code point each, surrogates or not.
    QTest::addRow("another emoji") << "🍎" << "🍏" << "wrong";
    // The term has four code points but five UTF-16 units. Counted in units it would be long
    // enough for a typo to be allowed.
    QTest::addRow("an emoji is one letter of four") << "🐱cat" << "🐶cat" << "wrong";
    QTest::addRow("an emoji is one letter of five") << "🐱cats" << "🐶cats" << "typo";
    // The emoji stays in the plain form as its ninth letter, so leaving it out is one change.
    QTest::addRow("emoji are not punctuation") << "ice cream 🍦" << "ice cream" << "typo";

    // Parentheses.
    QTest::addRow("optional words left out") << "(the) nucleus" << "nucleus" << "punctuation";
    QTest::addRow("optional words typed") << "(the) nucleus" << "the nucleus" << "punctuation";
    QTest::addRow("optional words typed in parentheses") << "(the) nucleus" << "(the) nucleus" << "exact";
    QTest::addRow("optional words at the end") << "nucleus (of the cell)" << "Nucleus" << "punctuation";
    QTest::addRow("without the optional words, accents") << "(le) café" << "cafe" << "accents";
    QTest::addRow("without the optional words, a typo") << "(the) nucleus" << "nucleas" << "typo";
    // The parts are optional one by one: "a" is typed while "d e" is left out.
    QTest::addRow("one of two optional parts") << "(a) b c (d e)" << "a b c" << "punctuation";
    QTest::addRow("full-width parentheses") << "（お）茶" << "茶" << "punctuation";
    // Without a closing parenthesis the "y" is an ordinary letter, and a term this short allows no
    // typo.
    QTest::addRow("an open parenthesis is not optional") << "x (y" << "x" << "wrong";
    // Leaving out the optional text would leave nothing, which an empty answer would then match.
    QTest::addRow("a term all in parentheses needs its words") << "(abc)" << "" << "wrong";

    // Nothing typed.
    QTest::addRow("empty") << "photosynthesis" << "" << "wrong";
    QTest::addRow("blanks only") << "photosynthesis" << " \t " << "wrong";
    // The answer isn't empty as typed, but nothing remains of it once punctuation is dropped.
    QTest::addRow("punctuation only") << "don't" << "'" << "wrong";
    QTest::addRow("another word") << "affect" << "cat" << "wrong";

    // Longer texts are right only as written.
    const QString longest(AnswerForms::MostForgivenLength, u'a');
    QTest::addRow("the longest forgiven text") << longest << longest.toUpper() << "case";
    QTest::addRow("a longer text in another case") << longest + u'a' << (longest + u'a').toUpper() << "wrong";
    // The two sides have 2000 and 4000 code units, yet are the same text once composed, so
    // composition is evened out for long texts too.
    QTest::addRow("a longer text as written, decomposed") << QString(2000, QChar(0xE9))
                                                          << QStringLiteral("e\u0301").repeated(2000) << "exact";
}

void tst_AnswerRule::verdict()
{
    QFETCH(QString, expected);
    QFETCH(QString, typed);
    QFETCH(QString, verdict);
    QCOMPARE(AnswerVerdicts::name(AnswerRule::verdict(expected, typed)), verdict);
}

namespace {

// The terms the walks start from.
QStringList walkTerms()
{
    // Between them the terms give the walk's edits something to work on: capitals, accents, swaps,
    // digits, emoji and optional parts. exactAlwaysRight uses the same list.
    return {"photosynthesis", "Élève", "Straße", "ice-cream", "don’t", "ΟΔΟΣ σοφός", "ёлка Москва",
            "kırmızı İstanbul", "smørrebrød", "ありがとう", "नमस्ते", "كِتَاب", "battle of 1914",
            "H₂O and CO₂", "🐱 cats 🍦", "(the) nucleus", "mitochondria (of the cell)"};
}

// One more difference from the expected term: a blank, a capital, a punctuation mark, an
// accent, a letter changed, left out, added or swapped with its neighbour. The walk never
// edits a character twice, nor text in parentheses, nor adds a character where one was taken
// out, and what it adds is in no term, so each text is further from the term.
struct Walk
{
    explicit Walk(const QString &term, std::uint32_t seed)
        : codePoints(term.toUcs4())
        , touched(codePoints.size(), false)
        , random(seed)
    {
        // Locks the text in parentheses, and the parentheses too: the depth rises before the test
        // and falls after it. In "(the) nucleus" the first five characters are locked and the
        // blank after them is free.
        int depth = 0;
        for (qsizetype i = 0; i < codePoints.size(); ++i) {
            if (codePoints[i] == '(')
                ++depth;
            if (depth > 0)
                touched[i] = true;
            if (codePoints[i] == ')')
                --depth;
        }
    }

    // Makes one edit at a random free character. It returns false once fifty draws in a row have
    // found nothing to edit, so a walk may end with free characters left.
    bool step()
    {
        for (int attempt = 0; attempt < 50; ++attempt) {
            const qsizetype at = qsizetype(random() % std::uint32_t(codePoints.size()));
            if (touched[at])
                continue;
            const char32_t c = codePoints[at];
            const QString one = QString::fromUcs4(&c, 1);
            // A `continue` in the cases below leaves the switch and starts the next attempt, with
            // a new position and a new kind of edit.
            switch (random() % 8) {
            case 0:
                insert(at, ' ');
                return true;
            case 1:
                // Skips capitals and characters without case, for which the step would change
                // nothing.
                if (one.toUpper() == one)
                    continue;
                // The upper case can be longer than one character, as "SS" for "ß"; only its first
                // character is used.
                replace(at, one.toUpper().toUcs4().first());
                return true;
            case 2:
                insert(at, U'¡');
                return true;
            case 3: {
                const QList<uint> bare = one.normalized(QString::NormalizationForm_D).toUcs4();
                // A character that doesn't decompose has no accent to lose. Otherwise the first
                // code point is the bare letter.
                if (bare.size() < 2)
                    continue;
                replace(at, bare.first());
                return true;
            }
            case 4:
                replace(at, Stranger);
                return true;
            case 5:
                codePoints.remove(at);
                touched.remove(at);
                // The character that moved up into the gap is locked. An insertion in front of it
                // would turn the removal into a replacement, which is still one change, and the
                // text would be no further from the term.
                if (at < touched.size())
                    touched[at] = true;
                return true;
            case 6:
                insert(at, Stranger);
                return true;
            case 7:
                // A swap needs a free neighbour that differs, since swapping equal letters leaves
                // the text as it was.
                if (at + 1 >= codePoints.size() || touched[at + 1] || codePoints[at] == codePoints[at + 1])
                    continue;
                std::swap(codePoints[at], codePoints[at + 1]);
                touched[at] = touched[at + 1] = true;
                return true;
            }
        }
        return false;
    }

    QString text() const { return QString::fromUcs4(reinterpret_cast<const char32_t *>(codePoints.constData()), codePoints.size()); }

    // Puts the character in front of `at`. Both lists grow at the same place, which keeps the
    // flags beside their characters; the new character is locked, the one behind it stays as it
    // was.
    void insert(qsizetype at, char32_t c)
    {
        codePoints.insert(at, c);
        touched.insert(at, true);
    }
    void replace(qsizetype at, char32_t c)
    {
        codePoints[at] = c;
        touched[at] = true;
    }

    // A Cyrillic letter no term has.
    static constexpr char32_t Stranger = U'\uA66E';

    // Code points rather than UTF-16 units, so an edit can't cut an emoji in half.
    QList<uint> codePoints;
    // Runs parallel to codePoints; true marks a character that no later step may pick.
    QList<bool> touched;
    std::mt19937 random;
};

}

void tst_AnswerRule::neverKinderFurtherAway_data()
{
    QTest::addColumn<QString>("term");
    for (const QString &term : walkTerms())
        QTest::newRow(term.toUtf8().constData()) << term;
}

void tst_AnswerRule::neverKinderFurtherAway()
{
    QFETCH(QString, term);
    // The seed is the only thing that differs between the 200 walks over a term.
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        Walk walk(term, seed);
        AnswerVerdict before = AnswerRule::verdict(term, term);
        QCOMPARE(before, AnswerVerdict::Exact);
        QString previous = term;
        while (walk.step()) {
            const QString typed = walk.text();
            const AnswerVerdict after = AnswerRule::verdict(term, typed);
            // Relies on the verdicts being declared from kindest to strictest. The comparison is
            // with the previous step rather than the start, so a verdict that gets worse and then
            // recovers is caught as well.
            if (after < before)
                QFAIL(qPrintable(QStringLiteral("\"%1\" is %2, but \"%3\", further from \"%4\", is %5")
                                     .arg(previous, AnswerVerdicts::name(before), typed, term,
                                          AnswerVerdicts::name(after))));
            before = after;
            previous = typed;
        }
    }
}

void tst_AnswerRule::exactAlwaysRight_data()
{
    QTest::addColumn<QString>("term");
    // The added terms are ones that a forgiving step could reduce to nothing or misread:
    // punctuation alone, an open parenthesis, only optional words, a double blank, a lone emoji.
    for (const QString &term : walkTerms() + QStringList{"?!", "x (y", "(abc)", "two  blanks", "🍎"})
        QTest::newRow(term.toUtf8().constData()) << term;
}

// What the quiz is asked about, typed as it stands, is right with the option and without it.
void tst_AnswerRule::exactAlwaysRight()
{
    QFETCH(QString, term);
    QCOMPARE(AnswerRule::verdict(term, term), AnswerVerdict::Exact);
    QVERIFY(isRightFillInAnswer(term, term));
}

namespace {

// Fills the whole table: d[i][j] is the distance between the first i letters of `a` and the first
// j of `b`. It is slow but simple enough to serve as the reference.
int fullRestrictedDamerau(const std::u32string &a, const std::u32string &b)
{
    std::vector<std::vector<int>> d(a.size() + 1, std::vector<int>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = int(i);
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = int(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            // Two neighbours in reverse order cost one change on top of the distance before both:
            // for "ab" and "ba", d[2][2] is d[0][0] + 1 = 1. A swapped pair isn't edited again, so
            // "ca" to "abc" is 3.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

}

// The banded distance agrees with the whole table wherever it is within the limit, and
// reports more than the limit otherwise.
void tst_AnswerRule::distanceWithinLimit()
{
    std::mt19937 random(7);
    for (int round = 0; round < 20000; ++round) {
        const auto draw = [&random] {
            // Lengths of 0 to 8 over three letters make equal letters, swaps and empty texts
            // frequent.
            std::u32string text(random() % 9, U'a');
            for (char32_t &c : text)
                c = char32_t(U'a' + random() % 3);
            return text;
        };
        const std::u32string a = draw();
        const std::u32string b = draw();
        const int limit = int(random() % 4);
        const int full = fullRestrictedDamerau(a, b);
        const int banded = EditDistance::restrictedDamerau(a, b, limit);
        // Above the limit the result must be exactly limit + 1: with a full distance of 5 and a
        // limit of 2, it is 3.
        if (banded != std::min(full, limit + 1))
            QFAIL(qPrintable(QStringLiteral("%1 / %2 limit %3: %4, not %5")
                                 .arg(QString::fromStdU32String(a), QString::fromStdU32String(b))
                                 .arg(limit).arg(banded).arg(full)));
    }
}

// Long texts are normalised in pieces (see AnswerForms::normalized); every form comes out as
// Qt gives it for the whole text, whatever characters meet at the ends of the pieces.
void tst_AnswerRule::normalisedInPiecesAsWhole()
{
    // Pieces that act on their neighbours: accents that join the letter before them or change
    // places with each other, Hangul parts that form one syllable, and half-width kana followed by
    // a voicing mark. A cut between two of these would show in the result.
    const QStringList pool{
        "a", "e", " ", "é", "e\u0301", "\u0301", "\u0323", "\u0344", "\u0345", "ｶ", "ﾞ", "ﾟ", "ᄀ", "ᅡ", "ᆨ", "ㄱ",
        "ㅏ", "가", "ß", "ﬁ", "が", "か", "\u3099", "🍎", "Ω", "ά", "क", "\u093C", "\u0B47", "\u0B3E", "\u0DD9",
        "\u0DCF", "ǖ", "\u1E15", "\u00A8", "½", "\u212B"};
    const QList<QString::NormalizationForm> forms{QString::NormalizationForm_C, QString::NormalizationForm_D,
                                                  QString::NormalizationForm_KC, QString::NormalizationForm_KD};
    std::mt19937 random(11);
    for (int round = 0; round < 60; ++round) {
        QString text;
        // The length is counted in UTF-16 units, and the last piece may take it slightly past
        // 3000.
        while (text.size() < 3000)
            text += pool[qsizetype(random() % std::uint32_t(pool.size()))];
        for (const QString::NormalizationForm form : forms) {
            if (AnswerForms::normalized(text, form) != text.normalized(form))
                QFAIL(qPrintable(QStringLiteral("round %1, form %2").arg(round).arg(int(form))));
        }
    }
}

void tst_AnswerRule::grades()
{
    // Differences in case and punctuation cost nothing, while accents and typos are still accepted
    // but lower the grade to Hard.
    const QList<std::pair<AnswerVerdict, ReviewGrade>> rows{
        {AnswerVerdict::Exact, ReviewGrade::Good},      {AnswerVerdict::Case, ReviewGrade::Good},
        {AnswerVerdict::Punctuation, ReviewGrade::Good}, {AnswerVerdict::Accents, ReviewGrade::Hard},
        {AnswerVerdict::Typo, ReviewGrade::Hard},       {AnswerVerdict::Wrong, ReviewGrade::Again},
    };
    for (const auto &[verdict, grade] : rows)
        QCOMPARE(AnswerVerdicts::gradeOf(verdict), grade);
}

QTEST_GUILESS_MAIN(tst_AnswerRule)
#include "tst_answerrule.moc"
