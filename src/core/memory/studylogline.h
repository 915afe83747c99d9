#pragma once

#include "core/memory/studyevent.h"

#include <string>
#include <string_view>

// Reads one line of the study log (without its line feed): a JSON object with the fields of a
// StudyEvent, in any order, with any other fields besides (skipped), white space allowed as JSON
// allows it. Anything else, a field of the wrong type or out of range included, does not parse.
// It is written for speed: the texts are decoded into buffers that the next line reuses, and
// only a line that parses is turned into QStrings, by the caller.
class StudyLogLine
{
public:
    // Lines longer than this are not read as events: no event comes near it.
    static constexpr qsizetype MostBytes = 64 * 1024;

    bool parse(std::string_view line);

    // The fields of the line last parsed, valid until the next parse. The texts are UTF-8.
    StudyEvent::Kind kind = StudyEvent::Kind::Answer;
    std::string device;
    quint64 counter = 0;
    qint64 timeMs = 0;
    std::string database;
    std::string className;
    std::string term;
    bool hasTermKey = false;
    StudySource source = StudySource::Review;
    int grade = 0;
    qint64 answerMs = 0;
    quint64 factsFingerprint = 0;
    std::string toDatabase;
    std::string toClassName;
    std::string toTerm;

    // The event of the line last parsed.
    StudyEvent event() const;

private:
    // A line as the program writes an answer, read without the general JSON reader; false
    // for any other line, which the general reader then reads.
    bool parseUsual(std::string_view line);

    // Buffers for a field's name and value, reused line after line.
    std::string m_name;
    std::string m_text;
};
