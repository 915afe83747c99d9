#pragma once

#include "core/memory/studylogreader.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <thread>

// Reads the study history on a thread of its own, so the program starts and answers while a
// long log is read; loaded() comes on the loader's thread once the read is done.
class StudyHistoryLoader : public QObject
{
    Q_OBJECT

public:
    explicit StudyHistoryLoader(QObject *parent = nullptr);
    // Stops a read under way and waits for its thread.
    ~StudyHistoryLoader() override;

    // Starts reading `folder`; a read under way is stopped first and its result dropped.
    void start(const QString &folder);
    bool isLoading() const { return m_loading; }

signals:
    void loaded(std::shared_ptr<StudyLogReader::Result> result);

private:
    void stop();

    std::thread m_thread;
    std::shared_ptr<std::atomic<bool>> m_stop;
    bool m_loading = false;
};
