#pragma once

#include "core/memory/memorystate.h"
#include "core/memory/studysource.h"
#include "core/memory/termkey.h"

#include <QByteArray>
#include <QString>

// One line of the study log. An answer says how the learner answered a term; an alias says
// that a term (or a whole database) got a new name, so its history follows it.
//
//   {"v":1,"id":"5f0c2a9e41b7d3c8:17","time":"2026-03-01T09:15:02.123Z","kind":"answer",
//    "db":"spanish","class":"Verbs","term":"hablar","source":"fill-in","grade":3,"ms":4210,
//    "facts":"9b1e4c0d7a2f6e35"}
//   {"v":1,"id":"5f0c2a9e41b7d3c8:18","time":"2026-03-01T09:16:40.500Z","kind":"alias",
//    "db":"spanish","class":"Verbs","term":"hablar","toDb":"spanish","toClass":"Verbs",
//    "toTerm":"hablar (to speak)"}
//
// A database alias (Save As under a new name) has only "db" and "toDb".
struct StudyEvent
{
    enum class Kind { Answer, Alias };

    static constexpr int Version = 1;

    Kind kind = Kind::Answer;
    // The id: the device that wrote it and that device's counter; unique over every log.
    QString device;
    quint64 counter = 0;
    // UTC, milliseconds since 1970-01-01.
    qint64 timeMs = 0;
    QString database;
    // Empty in a database alias.
    TermKey key;

    // Answers.
    StudySource source = StudySource::Review;
    ReviewGrade grade = ReviewGrade::Good;
    qint64 answerMs = 0;
    // FactsFingerprint of the term when it was answered; 0 when the line carries none.
    quint64 factsFingerprint = 0;

    // Aliases: the new names.
    QString toDatabase;
    TermKey toKey;

    QString id() const { return device + QLatin1Char(':') + QString::number(counter); }
    bool isDatabaseAlias() const { return kind == Kind::Alias && key.isEmpty(); }

    // The line for the log, ending in a line feed.
    QByteArray toLogLine() const;

    bool operator==(const StudyEvent &) const = default;
};
