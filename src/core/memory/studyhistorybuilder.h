#pragma once

#include "core/memory/studyhistory.h"


#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class StudyLogLine;

// Collects the events of the log as the reader parses them, then makes the history of them:
// duplicates of an id dropped (of two lines with one id and different contents, the same one
// is kept whatever the order they were read in), the answers sorted per key.
class StudyHistoryBuilder
{
public:
    void add(const StudyLogLine &line);
    // Makes room at once for the events of a log of that many bytes more (no event line is
    // shorter than about 128 bytes), so that they are not copied again as they come.
    void expectBytes(qint64 bytes);
    // Takes over the events each of `pieces` collected since it was last taken over (pieces of
    // the log read on other threads), in the order of the pieces, as if they had been added
    // here. A piece keeps its keys, so that the next piece it reads finds them known; it is to
    // give its events to this builder only.
    void takeOver(const std::vector<StudyHistoryBuilder *> &pieces);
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

    // Leaves the events it makes room for unwritten: the threads that copy them in write them
    // (and touch their pages) side by side.
    template<typename T>
    struct UnwrittenAllocator : std::allocator<T>
    {
        template<typename U>
        struct rebind
        {
            using other = UnwrittenAllocator<U>;
        };
        UnwrittenAllocator() = default;
        template<typename U>
        UnwrittenAllocator(const UnwrittenAllocator<U> &) noexcept
        {
        }
        template<typename U>
        void construct(U *place) noexcept
        {
            ::new (static_cast<void *>(place)) U;
        }
        template<typename U, typename... Args>
        void construct(U *place, Args &&...args)
        {
            ::new (static_cast<void *>(place)) U(std::forward<Args>(args)...);
        }
    };

    StudyHistory m_history;
    std::vector<Pending, UnwrittenAllocator<Pending>> m_pending;
    // The keys and devices as the lines spell them.
    std::unordered_map<std::string, quint32> m_rawKeys;
    std::unordered_map<std::string, quint32> m_rawDevices;
    std::optional<quint32> m_lastDevice;
    std::string m_lastDeviceName;
    std::string m_scratch;
    // Of a piece: the index each of its keys and devices has in the builder it is taken over by.
    std::vector<quint32> m_keysThere;
    std::vector<quint32> m_devicesThere;
};
