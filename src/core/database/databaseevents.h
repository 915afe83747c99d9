#pragma once

#include <QObject>

class TermDatabase;

// What happens to the open database, said once where it happens: the screens listen and
// bring themselves up to date. Its two state flags change only here.
class DatabaseEvents : public QObject
{
    Q_OBJECT

public:
    explicit DatabaseEvents(TermDatabase &database, QObject *parent = nullptr);

    // The flags of TermDatabase: a database is open for review; it is as its file holds it.
    void setLoaded(bool loaded);
    // saved() follows when the database is saved.
    void setSaved(bool saved);

    // Another database is open: loaded, imported or created empty.
    void announceReplaced();
    // The editor handed back the terms of the open database, edited or not; it is loaded.
    void announceTermsEdited();
    // No database is open any more: the editor was left with none.
    void announceClosed();

signals:
    void replaced();
    void termsEdited();
    void closed();
    // The database is as its file holds it, after a load or a save.
    void saved();

private:
    TermDatabase &m_database;
};
