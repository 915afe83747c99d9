#pragma once

#include "core/memory/studyhistory.h"

#include <QByteArray>
#include <QHash>

#include <string>
#include <vector>

class StudyLogLine;

// Collects the events of the log as the reader parses them, then makes the history of them:
// duplicates of an id dropped (of two lines with one id and different contents, the same one
// is kept whatever the order they were read in), the answers sorted per key.
class StudyHistoryBuilder
{
public:
    void add(const StudyLogLine &line);
    // Takes over the events another builder collected (a piece of the log read on another
    // thread), as if they had been added here.
    void absorb(StudyHistoryBuilder &&other);
    StudyHistory finish();

private:
    struct Pending
    {
        qint64 timeMs;
        quint64 counter;
        quint64 factsFingerprint;
        quint32 device;
        quint32 key;
        quint32 toKey;
        quint32 answerMs;
        quint8 grade;
        quint8 source;
        bool alias;
    };
    quint32 internKey(const std::string &database, const std::string &className, const std::string &term);
    quint32 internDevice(const std::string &device);
    // Whether `a` is the one to keep of two events with one id: a fixed order of their contents.
    bool keepsBefore(const Pending &a, const Pending &b) const;

    StudyHistory m_history;
    std::vector<Pending> m_pending;
    QHash<QByteArray, quint32> m_rawKeys;
    QHash<QByteArray, quint32> m_rawDevices;
    QByteArray m_scratch;
};
