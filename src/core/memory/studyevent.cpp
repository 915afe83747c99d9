/*
 * Writes a study event as one line of JSON, ended by a line break, in a single byte array.
 * toLogLine puts the fields in a fixed order; appendField and appendNumber begin with a comma, so
 * they can only follow an earlier field. Answers carry source, grade and answer time, aliases the
 * names they lead to.
 */
#include "core/memory/studyevent.h"

#include "core/memory/logtime.h"

#include <algorithm>
#include <charconv>

namespace {

void appendJsonString(QByteArray &line, const QString &text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    line += '"';
    const QByteArray utf8 = text.toUtf8();
    // Most texts need no escape: one append, not one a byte.
    const bool plain = std::none_of(utf8.cbegin(), utf8.cend(), [](char c) {
        // Without the cast, a signed char would make UTF-8 bytes from 0x80 up negative, and they
        // would be taken for control characters.
        return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
    });
    if (plain) {
        line += utf8;
        line += '"';
        return;
    }
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            line += '\\';
            line += c;
        } else if (byte < 0x20) {
            line += "\\u00";
            // The high four bits come first, then the low four: a tab, byte 0x09, ends in 09.
            line += Hex[byte >> 4];
            line += Hex[byte & 15];
        } else {
            line += c;
        }
    }
    line += '"';
}

void appendField(QByteArray &line, const char *name, const QString &text)
{
    // The name goes in unescaped, so it must need no escaping itself.
    line += ",\"";
    line += name;
    line += "\":";
    appendJsonString(line, text);
}

// Without a QByteArray of its own for each number: a log of imported reviews writes thousands.
template<typename Integer>
void appendDigits(QByteArray &line, Integer value)
{
    char digits[24];
    // to_chars writes no terminating null, so the length comes from end.ptr. A 64-bit integer
    // needs at most 20 characters, sign included.
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    line.append(digits, qsizetype(end.ptr - digits));
}

void appendNumber(QByteArray &line, const char *name, qint64 value)
{
    line += ",\"";
    line += name;
    line += "\":";
    appendDigits(line, value);
}

}

QByteArray StudyEvent::toLogLine() const
{
    QByteArray line;
    line.reserve(256);
    line += "{\"v\":";
    appendDigits(line, Version);
    line += ",\"id\":";
    // The id's JSON string, "device:counter", built in place.
    appendJsonString(line, device);
    // Takes off the closing quote so the counter joins the same string: device "a1" and counter 7
    // give "a1:7".
    line.chop(1);
    line += ':';
    appendDigits(line, counter);
    line += '"';
    line += ",\"time\":\"";
    line += LogTime::format(timeMs);
    line += '"';
    line += kind == Kind::Answer ? ",\"kind\":\"answer\"" : ",\"kind\":\"alias\"";
    appendField(line, "db", database);
    // An alias for a whole database names no term, so class and term are left out here and again
    // for the target.
    if (kind == Kind::Answer || !isDatabaseAlias()) {
        appendField(line, "class", key.className);
        appendField(line, "term", key.term);
    }
    if (kind == Kind::Answer) {
        line += ",\"source\":\"";
        line += StudySources::nameOf(source).toByteArray();
        line += '"';
        appendNumber(line, "grade", static_cast<int>(grade));
        appendNumber(line, "ms", answerMs);
        // A zero fingerprint writes no field; others are padded to 16 hex digits, so 0xabc becomes
        // 0000000000000abc.
        if (factsFingerprint != 0) {
            line += ",\"facts\":\"";
            line += QByteArray::number(factsFingerprint, 16).rightJustified(16, '0');
            line += '"';
        }
    } else {
        appendField(line, "toDb", toDatabase);
        if (!isDatabaseAlias()) {
            appendField(line, "toClass", toKey.className);
            appendField(line, "toTerm", toKey.term);
        }
    }
    line += "}\n";
    return line;
}
