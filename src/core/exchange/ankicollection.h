#pragma once

#include "core/exchange/sqlitedatabase.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>

// The collection of an Anki package: its note types, decks, notes, cards and review log, in
// either schema (the legacy one keeps note types and decks as JSON in `col`, schema 18 in
// tables of their own).
class AnkiCollection
{
public:
    // Anki's own note types have a handful of fields; a note of a million empty ones would take
    // gigabytes as a list.
    static constexpr qsizetype MostFields = 1000;

    struct NoteType
    {
        bool cloze = false;
        // The field whose text sorts the notes, counted from 0.
        qint64 sortField = 0;
    };

    struct Note
    {
        qint64 id = 0;
        QString guid;
        qint64 noteType = 0;
        // Each field's HTML, at most MostFields of them.
        QStringList fields;
        // The note had more fields than that.
        bool fieldsLeftOut = false;
        // Blank-separated.
        QString tags;
    };

    struct Card
    {
        qint64 id = 0;
        qint64 note = 0;
        qint64 order = 0;
        // The card's home deck: a card lent to a filtered deck belongs to the deck it came from.
        qint64 deck = 0;
    };

    struct Review
    {
        qint64 id = 0;
        qint64 card = 0;
        qint64 ease = 0;
        qint64 answerMs = 0;
        qint64 type = 0;
    };

    // Reads the database and its note types and decks; false, with errorText(), when it is no
    // collection SQLite can read.
    bool open(QByteArray image);
    QString errorText() const { return m_error; }

    NoteType noteType(qint64 id) const { return m_noteTypes.value(id); }
    // The deck's own name: the last level of a nested one. Empty for a deck the collection
    // does not name.
    QString deckName(qint64 id) const { return m_deckNames.value(id); }

    // Each in the order of its id; `each` returns false to stop early. False, with
    // errorText(), when the collection could not be read to the end.
    bool readNotes(const std::function<bool(const Note &)> &each);
    bool readCards(const std::function<void(const Card &)> &each);
    bool readReviews(const std::function<void(const Review &)> &each);

private:
    bool readLegacyStructure();
    bool readStructure();
    bool failed(const QString &why);

    SqliteDatabase m_database;
    QHash<qint64, NoteType> m_noteTypes;
    QHash<qint64, QString> m_deckNames;
    QString m_error;
};
