/*
 * Turns one line of JSON text into the fields of a StudyLogLine and, on request, into a
 * StudyEvent. A line is first tried against the one fixed layout of an answer by UsualLine, and
 * when that does not match it is read again from its first byte by Cursor, which knows JSON in
 * general. Both ways write straight into the object's own fields, so after a parse that returned
 * false they hold a mixture of old and new values. The general way gathers a bit for each known
 * field name it meets and decides at the end, from those bits, whether the line is a whole answer
 * or alias. Calling event() makes sense after a parse that returned true.
 */
#include "core/memory/studylogline.h"

#include "core/memory/logtime.h"

#include <cstring>
#include <limits>

namespace {

// One bit for each known name, so that the names met in a line fit in one number. Unknown is 0:
// adding it to the set changes nothing.
enum class Field : quint32 {
    Version = 1 << 0,
    Id = 1 << 1,
    Time = 1 << 2,
    Kind = 1 << 3,
    Database = 1 << 4,
    Class = 1 << 5,
    Term = 1 << 6,
    Source = 1 << 7,
    Grade = 1 << 8,
    AnswerMs = 1 << 9,
    Facts = 1 << 10,
    ToDatabase = 1 << 11,
    ToClass = 1 << 12,
    ToTerm = 1 << 13,
    Unknown = 0,
};

constexpr quint32 bits(std::initializer_list<Field> fields)
{
    quint32 value = 0;
    for (Field field : fields)
        value |= quint32(field);
    return value;
}

// What an answer and an alias both need. Facts is in none of these sets, so an answer without it
// is still whole.
constexpr quint32 Common = bits({Field::Version, Field::Id, Field::Time, Field::Kind, Field::Database});
constexpr quint32 AnswerFields = Common | bits({Field::Class, Field::Term, Field::Source, Field::Grade, Field::AnswerMs});
constexpr quint32 AliasTermFields = bits({Field::Class, Field::Term, Field::ToClass, Field::ToTerm});
// Nested values of unknown fields: deeper than this is no line of ours.
constexpr int MostDepth = 32;

// The length is looked at first, which leaves at most four names to compare. The name comes here
// decoded, so one written with escapes is found as well, but upper and lower case differ.
Field fieldNamed(std::string_view name)
{
    switch (name.size()) {
    case 1:
        return name == "v" ? Field::Version : Field::Unknown;
    case 2:
        return name == "id" ? Field::Id : name == "db" ? Field::Database : name == "ms" ? Field::AnswerMs : Field::Unknown;
    case 4:
        return name == "time" ? Field::Time : name == "kind" ? Field::Kind : name == "term" ? Field::Term
             : name == "toDb" ? Field::ToDatabase : Field::Unknown;
    case 5:
        return name == "class" ? Field::Class : name == "grade" ? Field::Grade : name == "facts" ? Field::Facts
                                                                                             : Field::Unknown;
    case 6:
        return name == "source" ? Field::Source : name == "toTerm" ? Field::ToTerm : Field::Unknown;
    case 7:
        return name == "toClass" ? Field::ToClass : Field::Unknown;
    default:
        return Field::Unknown;
    }
}

// Writes one code point as one to four bytes. For U+20AC the third branch gives E2 (0xE0 | 2), 82
// (0x80 | 0x02) and AC (0x80 | 0x2C). The caller has already replaced lone surrogates, which have
// no UTF-8 form.
void appendUtf8(std::string &out, char32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// Takes both cases, as JSON escapes may use either; parseFingerprint() turns upper case away
// itself.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isDeviceCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
}

// The cursor over one line and the JSON pieces the line is made of.
class Cursor
{
public:
    Cursor(const char *begin, const char *end) : m_at(begin), m_end(end) {}

    bool atEnd() const { return m_at == m_end; }
    void skipBlanks()
    {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\t' || *m_at == '\r' || *m_at == '\n'))
            ++m_at;
    }
    // Blanks before the character are passed over even when the character is not there, so a
    // failed take() can be followed by a take() of something else.
    bool take(char c)
    {
        skipBlanks();
        if (m_at == m_end || *m_at != c)
            return false;
        ++m_at;
        return true;
    }
    // The end of the line gives a zero character, which matches none of the characters the callers
    // look for.
    char peek()
    {
        skipBlanks();
        return m_at == m_end ? '\0' : *m_at;
    }

    // A JSON string, decoded into `out`; the cursor stands on its opening quote.
    bool string(std::string &out)
    {
        out.clear();
        if (!take('"'))
            return false;
        for (;;) {
            const char *start = m_at;
            // Plain characters are passed over as a run and copied at once. The cast matters where
            // char is signed: the bytes of UTF-8 letters would be negative there and pass for
            // control characters, which JSON does not allow unescaped.
            while (m_at != m_end && *m_at != '"' && *m_at != '\\' && static_cast<unsigned char>(*m_at) >= 0x20)
                ++m_at;
            out.append(start, size_t(m_at - start));
            if (m_at == m_end || static_cast<unsigned char>(*m_at) < 0x20)
                return false;
            // The cursor steps over the quote or the backslash here, whichever ended the run.
            if (*m_at++ == '"')
                return true;
            if (m_at == m_end)
                return false;
            const char escaped = *m_at++;
            switch (escaped) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                int unit = hexUnit();
                if (unit < 0)
                    return false;
                char32_t code = char32_t(unit);
                if (unit >= 0xD800 && unit <= 0xDBFF && m_end - m_at >= 6 && m_at[0] == '\\' && m_at[1] == 'u') {
                    const char *back = m_at;
                    m_at += 2;
                    const int low = hexUnit();
                    if (low >= 0xDC00 && low <= 0xDFFF)
                        code = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(low) - 0xDC00);
                    else
                        m_at = back;
                }
                // A lone surrogate stands for nothing: the replacement character.
                if (code >= 0xD800 && code <= 0xDFFF)
                    code = 0xFFFD;
                appendUtf8(out, code);
                break;
            }
            default:
                return false;
            }
        }
    }

    // A JSON number that is a whole number (no fraction or exponent) within qint64.
    bool integer(qint64 &value)
    {
        skipBlanks();
        bool negative = false;
        if (m_at != m_end && *m_at == '-') {
            negative = true;
            ++m_at;
        }
        if (m_at == m_end || *m_at < '0' || *m_at > '9')
            return false;
        // A zero may stand alone but not lead: 0 and -0 are read, 07 is not.
        if (*m_at == '0' && m_at + 1 != m_end && m_at[1] >= '0' && m_at[1] <= '9')
            return false;
        quint64 magnitude = 0;
        while (m_at != m_end && *m_at >= '0' && *m_at <= '9') {
            const unsigned digit = unsigned(*m_at++ - '0');
            // Tested before the multiplication, so the magnitude cannot overflow. After
            // 922337203685477580 a last digit 7 still fits, while for 8 the bound drops to
            // 922337203685477579 and the number is refused. The bound is the same for both signs,
            // so the negation below cannot overflow either.
            if (magnitude > (quint64(std::numeric_limits<qint64>::max()) - digit) / 10)
                return false;
            magnitude = magnitude * 10 + digit;
        }
        if (m_at != m_end && (*m_at == '.' || *m_at == 'e' || *m_at == 'E'))
            return false;
        value = negative ? -qint64(magnitude) : qint64(magnitude);
        return true;
    }

    // Any JSON value, unread; nested no deeper than MostDepth.
    bool skipValue(int depth = 0)
    {
        // The value of a field is at depth 0 and each object or array adds one. The bound keeps a
        // line of many opening brackets from using up the stack.
        if (depth > MostDepth)
            return false;
        switch (peek()) {
        case '"':
            // The string is decoded in full though nobody reads it, so a bad escape in an unknown
            // field still makes the line fail.
            return string(m_scratch);
        case '{': {
            ++m_at;
            if (take('}'))
                return true;
            // After a comma another name must follow, so an object with a comma before its closing
            // brace is refused.
            do {
                if (!string(m_scratch) || !take(':') || !skipValue(depth + 1))
                    return false;
            } while (take(','));
            return take('}');
        }
        case '[': {
            ++m_at;
            if (take(']'))
                return true;
            do {
                if (!skipValue(depth + 1))
                    return false;
            } while (take(','));
            return take(']');
        }
        // These compare just the letters of the word. With trueish the rest stays under the
        // cursor, and the caller fails on it because it is neither a comma nor a closing bracket.
        case 't':
            return word("true");
        case 'f':
            return word("false");
        case 'n':
            return word("null");
        default:
            return skipNumber();
        }
    }

private:
    int hexUnit()
    {
        // The cursor moves once all four digits are known to be good; on -1 it stays where it was.
        if (m_end - m_at < 4)
            return -1;
        int unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hexValue(m_at[i]);
            if (digit < 0)
                return -1;
            unit = unit * 16 + digit;
        }
        m_at += 4;
        return unit;
    }

    bool word(const char *text)
    {
        const size_t length = std::strlen(text);
        if (size_t(m_end - m_at) < length || std::memcmp(m_at, text, length) != 0)
            return false;
        m_at += length;
        return true;
    }

    bool someDigits()
    {
        const char *start = m_at;
        while (m_at != m_end && *m_at >= '0' && *m_at <= '9')
            ++m_at;
        return m_at != start;
    }

    bool skipNumber()
    {
        if (m_at != m_end && *m_at == '-')
            ++m_at;
        // After a leading zero no more whole digits are taken: of 012 the 12 is left over, and the
        // caller refuses it.
        if (m_at != m_end && *m_at == '0')
            ++m_at;
        else if (!someDigits())
            return false;
        if (m_at != m_end && *m_at == '.') {
            ++m_at;
            if (!someDigits())
                return false;
        }
        if (m_at != m_end && (*m_at == 'e' || *m_at == 'E')) {
            ++m_at;
            if (m_at != m_end && (*m_at == '+' || *m_at == '-'))
                ++m_at;
            if (!someDigits())
                return false;
        }
        return true;
    }

    // Both point into the caller's line, which must outlive the cursor. The text need not end in a
    // zero, so reads are checked against m_end.
    const char *m_at;
    const char *m_end;
    // Takes the names and texts of skipped values, so that skipping does not touch the buffers the
    // caller passes to string().
    std::string m_scratch;
};

// Splits an id at its first colon: laptop:42 gives the device laptop and the counter 42. The
// device has 1 to 64 characters and the counter 1 to 20 digits, 20 being the length of the
// greatest quint64. The two results are written after all checks have passed.
bool parseId(const std::string &id, std::string &device, quint64 &counter)
{
    const size_t colon = id.find(':');
    if (colon == std::string::npos || colon == 0 || colon > 64 || colon + 1 == id.size() || id.size() - colon - 1 > 20)
        return false;
    for (size_t i = 0; i < colon; ++i) {
        if (!isDeviceCharacter(id[i]))
            return false;
    }
    quint64 value = 0;
    for (size_t i = colon + 1; i < id.size(); ++i) {
        const char c = id[i];
        if (c < '0' || c > '9')
            return false;
        const unsigned digit = unsigned(c - '0');
        // Twenty digits can still be too many for 64 bits, so the bound is tested before each
        // step.
        if (value > (std::numeric_limits<quint64>::max() - digit) / 10)
            return false;
        value = value * 10 + digit;
    }
    device.assign(id, 0, colon);
    counter = value;
    return true;
}

// Exactly 16 lower-case hex digits, four bits each, fill the 64 bits with nothing shifted out;
// 00000000000000ff gives 255. On failure part of the number may already be in `value`.
bool parseFingerprint(const std::string &text, quint64 &value)
{
    if (text.size() != 16)
        return false;
    value = 0;
    for (const char c : text) {
        const int digit = hexValue(c);
        if (digit < 0 || (c >= 'A' && c <= 'F'))
            return false;
        value = (value << 4) | quint64(digit);
    }
    return true;
}

// The readers do not check that the bytes are valid UTF-8; fromUtf8 puts replacement characters
// where they are not.
QString textOf(const std::string &utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The cursor over an answer line as StudyEvent::toLogLine writes it, the fields in its order,
// no blanks, no escapes: nearly every line of a log.
class UsualLine
{
public:
    explicit UsualLine(std::string_view line) : m_at(line.data()), m_end(line.data() + line.size()) {}

    // The size known when it is compiled, so that the comparison is a few instructions.
    template<size_t Size>
    bool literal(const char (&text)[Size])
    {
        // The array's size counts the closing zero, which is not part of the text to compare. When
        // the text does not match, the cursor stays, so an optional piece can be tried.
        constexpr size_t length = Size - 1;
        if (size_t(m_end - m_at) < length || std::memcmp(m_at, text, length) != 0)
            return false;
        m_at += length;
        return true;
    }
    // The text up to the next quote, which it steps over; none when an escape or a control
    // character comes first.
    bool plainText(std::string &out)
    {
        // The first quote may be an escaped one, but then a backslash stands before it and the
        // check below refuses the text.
        const auto *quote = static_cast<const char *>(std::memchr(m_at, '"', size_t(m_end - m_at)));
        if (!quote)
            return false;
        for (const char *c = m_at; c != quote; ++c) {
            if (*c == '\\' || static_cast<unsigned char>(*c) < 0x20)
                return false;
        }
        out.assign(m_at, size_t(quote - m_at));
        m_at = quote + 1;
        return true;
    }
    // Digits up to the next character that is none, as a whole number without a leading zero.
    bool number(qint64 &value)
    {
        // Stops after 18 digits, since 999999999999999999 fits in a qint64 and no overflow test is
        // needed. A longer number, or a negative one, makes this way fail and is left to the
        // general reader.
        const char *start = m_at;
        quint64 magnitude = 0;
        while (m_at != m_end && *m_at >= '0' && *m_at <= '9' && m_at - start < 18)
            magnitude = magnitude * 10 + unsigned(*m_at++ - '0');
        if (m_at == start || (*start == '0' && m_at - start > 1) || (m_at != m_end && *m_at >= '0' && *m_at <= '9'))
            return false;
        value = qint64(magnitude);
        return true;
    }
    bool atEnd() const { return m_at == m_end; }

private:
    const char *m_at;
    const char *m_end;
};

}

// The literals carry the opening quotes and plainText() takes the closing ones, so the pieces must
// stay in exactly this order. The version is spelled out in the first literal and has to agree
// with StudyEvent::Version, which the general reader compares. An alias line fails at the kind.
bool StudyLogLine::parseUsual(std::string_view line)
{
    UsualLine usual(line);
    std::string &text = m_text;
    qint64 number = 0;
    if (!usual.literal(R"({"v":1,"id":")") || !usual.plainText(text) || !parseId(text, device, counter)
        || !usual.literal(R"(,"time":")") || !usual.plainText(text))
        return false;
    // `text` is one buffer used for id, time, source and facts in turn, so its content must be
    // turned into a value before the next plainText().
    const std::optional<qint64> time = LogTime::parse(QByteArrayView(text.data(), qsizetype(text.size())));
    if (!time || !usual.literal(R"(,"kind":"answer","db":")") || !usual.plainText(database) || database.empty()
        || !usual.literal(R"(,"class":")") || !usual.plainText(className) || !usual.literal(R"(,"term":")")
        || !usual.plainText(term) || term.empty() || !usual.literal(R"(,"source":")") || !usual.plainText(text))
        return false;
    const std::optional<StudySource> named = StudySources::fromName(QByteArrayView(text.data(), qsizetype(text.size())));
    if (!named || !usual.literal(R"(,"grade":)") || !usual.number(number) || number < 1 || number > 4)
        return false;
    grade = int(number);
    if (!usual.literal(R"(,"ms":)") || !usual.number(answerMs))
        return false;
    // Set back to 0 first, as the object may still hold the fingerprint of an earlier line and
    // this field may be missing.
    factsFingerprint = 0;
    if (usual.literal(R"(,"facts":")")) {
        if (!usual.plainText(text) || !parseFingerprint(text, factsFingerprint))
            return false;
    }
    if (!usual.literal("}") || !usual.atEnd())
        return false;
    kind = StudyEvent::Kind::Answer;
    timeMs = *time;
    source = *named;
    hasTermKey = true;
    return true;
}

// The length is checked before anything is read, and the quick way comes before the general one.
bool StudyLogLine::parse(std::string_view line)
{
    if (qsizetype(line.size()) > MostBytes)
        return false;
    if (parseUsual(line))
        return true;
    Cursor cursor(line.data(), line.data() + line.size());
    if (!cursor.take('{'))
        return false;

    // The bits of the names met so far. A name given twice sets its bit once and its later value
    // wins: grade 1 and then grade 3 leaves 3.
    quint32 seen = 0;
    std::string &name = m_name;
    std::string &text = m_text;
    // These two are reset because the checks at the end do not demand their fields. Texts left
    // from an earlier line are not cleared; the bits in `seen` tell whether a text belongs to this
    // line.
    hasTermKey = false;
    factsFingerprint = 0;
    bool isAlias = false;
    if (!cursor.take('}')) {
        do {
            if (cursor.peek() != '"' || !cursor.string(name) || !cursor.take(':'))
                return false;
            const Field field = fieldNamed(name);
            seen |= quint32(field);
            qint64 number = 0;
            switch (field) {
            case Field::Version:
                if (!cursor.integer(number) || number != StudyEvent::Version)
                    return false;
                break;
            case Field::Grade:
                if (!cursor.integer(number) || number < 1 || number > 4)
                    return false;
                grade = int(number);
                break;
            case Field::AnswerMs:
                if (!cursor.integer(number) || number < 0)
                    return false;
                answerMs = number;
                break;
            case Field::Id:
                if (cursor.peek() != '"' || !cursor.string(text) || !parseId(text, device, counter))
                    return false;
                break;
            case Field::Time: {
                if (cursor.peek() != '"' || !cursor.string(text))
                    return false;
                const std::optional<qint64> time = LogTime::parse(QByteArrayView(text.data(), qsizetype(text.size())));
                if (!time)
                    return false;
                timeMs = *time;
                break;
            }
            case Field::Kind:
                if (cursor.peek() != '"' || !cursor.string(text))
                    return false;
                if (text == "answer")
                    isAlias = false;
                else if (text == "alias")
                    isAlias = true;
                else
                    return false;
                break;
            case Field::Source: {
                if (cursor.peek() != '"' || !cursor.string(text))
                    return false;
                const std::optional<StudySource> named =
                    StudySources::fromName(QByteArrayView(text.data(), qsizetype(text.size())));
                if (!named)
                    return false;
                source = *named;
                break;
            }
            case Field::Facts:
                if (cursor.peek() != '"' || !cursor.string(text) || !parseFingerprint(text, factsFingerprint))
                    return false;
                break;
            case Field::Database:
            case Field::Class:
            case Field::Term:
            case Field::ToDatabase:
            case Field::ToClass:
            // The texts go straight into their members, whatever the kind, because the kind may
            // come later in the line. Whether they may be empty or must be there is decided after
            // the loop.
            case Field::ToTerm: {
                std::string &into = field == Field::Database ? database
                    : field == Field::Class                 ? className
                    : field == Field::Term                  ? term
                    : field == Field::ToDatabase            ? toDatabase
                    : field == Field::ToClass               ? toClassName
                                                            : toTerm;
                if (cursor.peek() != '"' || !cursor.string(into))
                    return false;
                break;
            }
            case Field::Unknown:
                if (!cursor.skipValue())
                    return false;
                break;
            }
        } while (cursor.take(','));
        if (!cursor.take('}'))
            return false;
    }
    cursor.skipBlanks();
    if (!cursor.atEnd())
        return false;

    // An empty name is refused here. A missing one is caught below, since both kinds require the
    // Database bit.
    if (database.empty() && (seen & quint32(Field::Database)))
        return false;
    // A line without a kind also comes here and fails, as AnswerFields holds the Kind bit. The
    // class may be empty, the term may not; alias fields in an answer are ignored.
    if (!isAlias) {
        kind = StudyEvent::Kind::Answer;
        hasTermKey = true;
        return (seen & AnswerFields) == AnswerFields && !term.empty();
    }
    kind = StudyEvent::Kind::Alias;
    if ((seen & (Common | quint32(Field::ToDatabase))) != (Common | quint32(Field::ToDatabase)) || toDatabase.empty())
        return false;
    // The four term fields come together or not at all. With all four, the two databases may be
    // the same, as for a term renamed in place; with one to three, the last return refuses the
    // line.
    const quint32 termFields = seen & AliasTermFields;
    if (termFields == AliasTermFields) {
        hasTermKey = true;
        return !term.empty() && !toTerm.empty();
    }
    // A database alias names no term at either end.
    return termFields == 0 && toDatabase != database;
}

// Copies just what belongs to the kind. The alias texts may be left from an earlier line when this
// one is an answer, and likewise the term texts when hasTermKey is false, so those tests must
// stay. The grade was held to 1 to 4 when it was read.
StudyEvent StudyLogLine::event() const
{
    StudyEvent event;
    event.kind = kind;
    event.device = textOf(device);
    event.counter = counter;
    event.timeMs = timeMs;
    event.database = textOf(database);
    if (hasTermKey)
        event.key = {textOf(className), textOf(term)};
    if (kind == StudyEvent::Kind::Answer) {
        event.source = source;
        event.grade = static_cast<ReviewGrade>(grade);
        event.answerMs = answerMs;
        event.factsFingerprint = factsFingerprint;
    } else {
        event.toDatabase = textOf(toDatabase);
        if (hasTermKey)
            event.toKey = {textOf(toClassName), textOf(toTerm)};
    }
    return event;
}
