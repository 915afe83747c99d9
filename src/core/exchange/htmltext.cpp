/*
 * Turns HTML into plain lines of text, and plain text into HTML that keeps its blanks. The
 * converter goes over the input once with m_at: a tag, comment or character reference is read
 * whole by its own method, which moves m_at itself, and what none of them accepts is copied as
 * text. White space and table cells set m_pendingBlank, which the next text turns into one blank
 * and a line break cancels. At the end linesKept() trims the lines and drops the empty ones.
 */
#include "core/exchange/htmltext.h"

#include "core/database/dtbrules.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>

namespace HtmlText {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// The names of U+00A0 to U+00FF, in order.
constexpr std::array<const char *, 96> Latin1Names = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",
    "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",
    "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12",
    "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde",
    "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",
    "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",
    "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

struct NamedCharacter
{
    const char *name;
    char32_t code;
};

// The others that text written by hand or by a word processor uses most.
constexpr NamedCharacter OtherNames[] = {
    {"amp", '&'},        {"lt", '<'},         {"gt", '>'},         {"quot", '"'},       {"apos", '\''},
    {"euro", 0x20AC},    {"ndash", 0x2013},   {"mdash", 0x2014},   {"lsquo", 0x2018},   {"rsquo", 0x2019},
    {"sbquo", 0x201A},   {"ldquo", 0x201C},   {"rdquo", 0x201D},   {"bdquo", 0x201E},   {"hellip", 0x2026},
    {"bull", 0x2022},    {"trade", 0x2122},   {"dagger", 0x2020},  {"Dagger", 0x2021},  {"permil", 0x2030},
    {"lsaquo", 0x2039},  {"rsaquo", 0x203A},  {"OElig", 0x0152},   {"oelig", 0x0153},   {"Scaron", 0x0160},
    {"scaron", 0x0161},  {"Yuml", 0x0178},    {"fnof", 0x0192},    {"circ", 0x02C6},    {"tilde", 0x02DC},
    {"ensp", 0x2002},    {"emsp", 0x2003},    {"thinsp", 0x2009},  {"zwnj", 0x200C},    {"zwj", 0x200D},
    {"lrm", 0x200E},     {"rlm", 0x200F},     {"larr", 0x2190},    {"rarr", 0x2192},    {"uarr", 0x2191},
    {"darr", 0x2193},    {"harr", 0x2194},    {"rArr", 0x21D2},    {"hArr", 0x21D4},    {"minus", 0x2212},
    {"le", 0x2264},      {"ge", 0x2265},      {"ne", 0x2260},      {"asymp", 0x2248},   {"infin", 0x221E},
};

const QHash<QString, char32_t> &namedCharacters()
{
    // Built at the first call and shared from then on. The code of a Latin-1 name comes from its
    // place, so the array has to keep its order: "copy" at index 9 gives 0xA0 + 9 = 0xA9. Upper
    // and lower case stay apart, as "dagger" and "Dagger" are two characters.
    static const QHash<QString, char32_t> names = [] {
        QHash<QString, char32_t> table;
        for (std::size_t i = 0; i < Latin1Names.size(); ++i)
            table.insert(QLatin1String(Latin1Names[i]), char32_t(0xA0 + i));
        for (const NamedCharacter &named : OtherNames)
            table.insert(QLatin1String(named.name), named.code);
        return table;
    }();
    return names;
}

// Elements whose start and end break the line, as a browser lays them out.
bool isBlock(QStringView name)
{
    // The names are in lower case and compared exactly, so the caller lowers its name first. Table
    // cells are absent because they part with a blank and not a line.
    static const QStringList Blocks = {
        "address", "article", "aside",  "blockquote", "dd",     "details", "dialog", "div",
        "dl",      "dt",      "fieldset", "figcaption", "figure", "footer", "form",  "h1",
        "h2",      "h3",      "h4",     "h5",         "h6",     "header",  "hr",     "li",
        "main",    "nav",     "ol",     "p",          "pre",    "section", "summary", "table",
        "tr",      "ul",
    };
    return Blocks.contains(name);
}

// U+00A0 is not among them, so a no-break space is copied as text and does not melt into a run of
// blanks.
bool isHtmlSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')
           || c == QLatin1Char('\f');
}

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

class Converter
{
public:
    explicit Converter(QStringView html) : m_html(html) {}

    QString run()
    {
        while (m_at < m_html.size()) {
            const QChar c = m_html[m_at];
            // A refusal leaves m_at where it was, and the "<" or "&" goes on as plain text below.
            if (c == QLatin1Char('<') && readMarkup())
                continue;
            if (c == QLatin1Char('&') && readReference())
                continue;
            // The blank is only noted here, so "a \n b" becomes "a b" and white space before a
            // line break leaves nothing.
            if (isHtmlSpace(c))
                m_pendingBlank = true;
            else
                appendText(QStringView(&c, 1));
            ++m_at;
        }
        return linesKept(std::move(m_text));
    }

private:
    // The lines trimmed, the blank ones dropped, in place: a field may be as long as its file.
    static QString linesKept(QString text)
    {
        // Writing in the same buffer works because a line is copied to its old place or further
        // left: `written` does not pass `start`. From "a\n\n b" comes "a" at 0, nothing for the
        // empty line, then "\n" at 1 and "b" at 2, so 3 characters stay.
        QChar *const chars = text.data();
        qsizetype written = 0;
        qsizetype start = 0;
        while (start <= text.size()) {
            qsizetype end = start;
            while (end < text.size() && chars[end] != QLatin1Char('\n'))
                ++end;
            const QStringView line = DtbRules::trimmedFact(QStringView(chars + start, end - start));
            if (!line.isEmpty()) {
                if (written > 0)
                    chars[written++] = QLatin1Char('\n');
                std::copy(line.begin(), line.end(), chars + written);
                written += line.size();
            }
            start = end + 1;
        }
        text.truncate(written);
        // A field that shrank much gives its memory back.
        if (text.capacity() > 2 * text.size())
            text.squeeze();
        return text;
    }

    void appendText(QStringView text)
    {
        if (m_pendingBlank)
            m_text.append(QLatin1Char(' '));
        m_pendingBlank = false;
        m_text.append(text);
    }

    void breakLine()
    {
        // Breaks may pile up where one block ends and the next starts; linesKept() drops the empty
        // line between them.
        m_pendingBlank = false;
        m_text.append(QLatin1Char('\n'));
    }

    // A tag, a comment or a declaration at m_at: false, and nothing read, when the "<" starts
    // none of them.
    bool readMarkup()
    {
        const QStringView rest = m_html.sliced(m_at);
        // Comments are tested before "<!", or a ">" inside one would end it. One that is not
        // closed takes the rest of the text.
        if (rest.startsWith(QLatin1String("<!--"))) {
            skipPast(u"-->", 4);
            return true;
        }
        if (rest.startsWith(QLatin1String("<!")) || rest.startsWith(QLatin1String("<?"))) {
            skipPast(u">", 2);
            return true;
        }
        const bool closing = rest.startsWith(QLatin1String("</"));
        qsizetype nameStart = closing ? 2 : 1;
        // In "a < b" or "1<2" no letter follows, so the "<" is text.
        if (nameStart >= rest.size() || !isAsciiLetter(rest[nameStart]))
            return false;
        qsizetype nameEnd = nameStart;
        while (nameEnd < rest.size() && (isAsciiLetter(rest[nameEnd]) || rest[nameEnd].isDigit()))
            ++nameEnd;
        // Once a search for an end has failed, the later ones are saved: a text full of "<a" would
        // otherwise be searched to its end for each of them.
        const qsizetype end = m_tagsClosed ? tagEnd(rest, nameEnd) : -1;
        if (end < 0) {
            // Nothing after this "<" closes a tag: every later "<" is text too, and is not
            // looked for an end again.
            m_tagsClosed = false;
            return false;
        }
        const QString name = rest.sliced(nameStart, nameEnd - nameStart).toString().toLower();
        m_at += end + 1;
        if (name == QLatin1String("br")) {
            breakLine();
        } else if (isBlock(name)) {
            breakLine();
        } else if (!closing && (name == QLatin1String("script") || name == QLatin1String("style"))) {
            // The content of these two is no text. The end tag is found by its name and then its
            // ">", as blanks may stand between them.
            skipPast(QStringLiteral("</") + name, 0);
            skipPast(u">", 0);
        } else if (name == QLatin1String("td") || name == QLatin1String("th")) {
            // Keeps the cells "a" and "b" of a table row apart, as "a b".
            m_pendingBlank = true;
        }
        return true;
    }

    // The index in `tag` of the ">" that ends it, quotes of attribute values respected; -1 when
    // the text ends first.
    static qsizetype tagEnd(QStringView tag, qsizetype from)
    {
        // Null outside quotes. In "a title='x>y'>" the first ">" lies in quotes, and the index of
        // the second is given.
        QChar quote;
        for (qsizetype i = from; i < tag.size(); ++i) {
            const QChar c = tag[i];
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                quote = c;
            } else if (c == QLatin1Char('>')) {
                return i;
            }
        }
        return -1;
    }

    // Moves past the next `marker` found `skip` characters on, or to the end of the text.
    void skipPast(QStringView marker, qsizetype skip)
    {
        // The case is ignored because the caller's name is lowered and the text is as written.
        const qsizetype found = m_html.indexOf(marker, m_at + skip, Qt::CaseInsensitive);
        m_at = found < 0 ? m_html.size() : found + marker.size();
    }

    // A character reference at m_at: false, and nothing read, when the "&" starts none.
    bool readReference()
    {
        constexpr qsizetype LongestName = 32;
        // The ";" is sought among the 32 characters after the "&", so a text with many bare "&" is
        // not searched to its end for each. For "&amp;" it is at 4 and the body is "amp".
        const QStringView window = m_html.sliced(m_at, std::min(LongestName + 1, m_html.size() - m_at));
        const qsizetype found = window.indexOf(QLatin1Char(';'), 1);
        if (found < 0)
            return false;
        const qsizetype semicolon = m_at + found;
        const QStringView body = m_html.sliced(m_at + 1, semicolon - m_at - 1);
        std::optional<char32_t> code = body.startsWith(QLatin1Char('#')) ? numericCode(body.sliced(1))
                                                                         : namedCode(body);
        if (!code)
            return false;
        m_at = semicolon + 1;
        // A fact is one line: a line break written as a reference is a blank.
        if (*code == '\n' || *code == '\r') {
            m_pendingBlank = true;
            return true;
        }
        // A blank written as a reference goes in as text and is not folded with others, which
        // escaped() relies on. A decoded "<" is not read again as markup.
        appendText(QString::fromUcs4(&*code, 1));
        return true;
    }

    static std::optional<char32_t> numericCode(QStringView digits)
    {
        bool ok = false;
        uint value = 0;
        if (digits.startsWith(QLatin1Char('x')) || digits.startsWith(QLatin1Char('X')))
            value = digits.sliced(1).toUInt(&ok, 16);
        else
            value = digits.toUInt(&ok, 10);
        // No digits, a wrong one or a number too large for uint make this no reference, and it
        // stays as written.
        if (!ok || digits.isEmpty())
            return std::nullopt;
        // 1114112 is 0x110000, one past the last code point, and gives U+FFFD.
        if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return Replacement;
        return char32_t(value);
    }

    static std::optional<char32_t> namedCode(QStringView name)
    {
        const auto found = namedCharacters().constFind(name.toString());
        if (found == namedCharacters().cend())
            return std::nullopt;
        return *found;
    }

    // A view: the caller's text has to outlive the converter.
    QStringView m_html;
    qsizetype m_at = 0;
    QString m_text;
    bool m_pendingBlank = false;
    // False once a "<" was found that nothing closes.
    bool m_tagsClosed = true;
};

}

QString plainText(QStringView html)
{
    return Converter(html).run();
}

QString escaped(QStringView text)
{
    QString html;
    html.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'&':
            html.append(QLatin1String("&amp;"));
            break;
        case u'<':
            html.append(QLatin1String("&lt;"));
            break;
        case u'>':
            html.append(QLatin1String("&gt;"));
            break;
        case u'"':
            html.append(QLatin1String("&quot;"));
            break;
        // Written bare, a tab or a form feed would come back from plainText() as a plain blank.
        case u'\t':
            html.append(QLatin1String("&#9;"));
            break;
        case u'\f':
            html.append(QLatin1String("&#12;"));
            break;
        // For "a  b" the first blank stays and the second becomes "&#32;"; a blank at the very
        // start becomes one too.
        case u' ':
            // HTML makes a run of blanks one: only a blank after another character stays as it is.
            if (i > 0 && text[i - 1] != QLatin1Char(' '))
                html.append(c);
            else
                html.append(QLatin1String("&#32;"));
            break;
        default:
            html.append(c);
        }
    }
    return html;
}

}
