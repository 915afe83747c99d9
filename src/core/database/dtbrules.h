#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QLatin1String>
#include <QString>
#include <QStringView>

#include <optional>

// What a line of a .dtb file may hold, for everything that reads, writes or fills one: the
// reader, the writer, the editor's guards and fact boxes, the importers. The reader looks at a
// line after the first in its normalised form (blanks gone at both ends, then leading TABs with
// the blanks after each; a trailing TAB stays). A normalised line that begins with an
// apostrophe is a comment, one that reads "[Subcategories]" in any case starts the subcategory
// section and one that reads "[End]" ends it, an empty one ends a term. The facts of FactTail
// are joined by backslashes, so a fact holds none.
namespace DtbRules {

inline constexpr QChar CommentMark = u'\'';
inline constexpr QChar FactSeparator = u'\\';
// What a backslash in a fact line becomes.
inline constexpr QChar SeparatorStandIn = u'/';
inline constexpr QLatin1String SectionStart("[Subcategories]");
inline constexpr QLatin1String SectionEnd("[End]");

inline bool isBlank(QChar c) { return c == u' '; }
inline bool isBlank(char c) { return c == ' '; }
inline bool isTab(QChar c) { return c == u'\t'; }
inline bool isTab(char c) { return c == '\t'; }

// Blanks gone at both ends.
template <typename View>
View trimmedBlanks(View line)
{
    qsizetype start = 0;
    qsizetype end = line.size();
    while (start < end && isBlank(line[start]))
        ++start;
    while (end > start && isBlank(line[end - 1]))
        --end;
    return line.sliced(start, end - start);
}

// The line as the reader looks at it. Blanks and TABs are the same in characters and in the
// bytes of either encoding, so the reader normalises a line as bytes before decoding it.
template <typename View>
View normalisedLine(View line)
{
    line = trimmedBlanks(line);
    qsizetype start = 0;
    while (start < line.size() && isTab(line[start])) {
        ++start;
        while (start < line.size() && isBlank(line[start]))
            ++start;
    }
    return line.sliced(start);
}

// Of a normalised line.
inline bool isComment(QStringView normalised) { return normalised.startsWith(CommentMark); }
inline bool isComment(QByteArrayView normalised) { return normalised.startsWith(char(CommentMark.unicode())); }
bool isSectionStart(QStringView normalised);
bool isSectionEnd(QStringView normalised);

// Of a value that would be written as a line.
bool readsAsComment(QStringView value);
bool readsAsSectionHeader(QStringView value);
bool readsAsBlank(QStringView value);
bool holdsLineBreak(QStringView value);

// Why a value would not read back as written: a blank term (or the blank class of a term with
// facts) ends the record, a line break splits it, a comment is skipped, "[Subcategories]"
// starts the section, and a backslash splits a fact.
enum class Fault { None, Blank, LineBreak, Comment, SectionHeader, Backslash };
Fault termFault(QStringView name);
Fault classFault(QStringView className, bool termHasFacts);
Fault factFault(QStringView text);
// A subcategory line reads "TAB name, code": a comment among them is skipped; the code after
// the name keeps "[Subcategories]" and "[End]" from being markers.
Fault subcategoryNameFault(QStringView name);

// Blanks and TABs removed at both ends, as a fact is stored (a term, a class and a description
// coming from elsewhere are trimmed the same way).
QStringView trimmedFact(QStringView text);
// The same in place: no copy of the text is made.
void trimFact(QString &text);

// A fact line from a typed or imported text: a line break becomes a blank and a backslash "/",
// as the reader does for a hand-written fact; blanks and TABs go at both ends; with a
// subcategory code the text stands behind ";" code "; " (an empty text stays empty), and an
// untagged text that would read back as a comment or as the subcategory section keeps an empty
// prefix (";; ") in front of it.
QString composeFact(QStringView text, std::optional<QChar> code);
// The same, changing `text` in place where it can: an import composes facts as long as a file.
QString composeFact(QString text, std::optional<QChar> code);

}
