/*
 * Writes the state flags of the TermDatabase it refers to before emitting, so a directly connected
 * slot already sees the new state.
 */
#include "core/database/databaseevents.h"

#include "core/database/termdatabase.h"

DatabaseEvents::DatabaseEvents(TermDatabase &database, QObject *parent)
    : QObject(parent)
    , m_database(database)
{
}

void DatabaseEvents::setLoaded(bool loaded)
{
    m_database.m_loaded = loaded;
}

void DatabaseEvents::setSaved(bool saved)
{
    m_database.m_saved = saved;
    if (saved)
        emit this->saved();
}

void DatabaseEvents::announceReplaced()
{
    // Neither flag changes here, unlike in the two announcements below.
    emit replaced();
}

void DatabaseEvents::announceTermsEdited()
{
    setLoaded(true);
    emit termsEdited();
}

void DatabaseEvents::announceClosed()
{
    setLoaded(false);
    emit closed();
}
