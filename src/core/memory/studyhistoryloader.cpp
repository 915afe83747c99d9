#include "core/memory/studyhistoryloader.h"

#include <QMetaObject>

StudyHistoryLoader::StudyHistoryLoader(QObject *parent) : QObject(parent)
{
}

StudyHistoryLoader::~StudyHistoryLoader()
{
    stop();
}

void StudyHistoryLoader::stop()
{
    if (m_stop)
        m_stop->store(true);
    if (m_thread.joinable())
        m_thread.join();
    m_stop.reset();
    m_loading = false;
}

void StudyHistoryLoader::start(const QString &folder)
{
    stop();
    m_loading = true;
    auto stopFlag = std::make_shared<std::atomic<bool>>(false);
    m_stop = stopFlag;
    // The destructor joins the thread before the object goes, so `this` outlives the read; a
    // result still queued when the object goes is dropped with it.
    m_thread = std::thread([this, folder, stopFlag] {
        auto result = std::make_shared<StudyLogReader::Result>(StudyLogReader::read(folder, stopFlag.get()));
        if (stopFlag->load())
            return;
        QMetaObject::invokeMethod(
            this,
            [this, result, stopFlag] {
                if (stopFlag->load())
                    return;
                m_loading = false;
                emit loaded(result);
            },
            Qt::QueuedConnection);
    });
}
