#!/usr/bin/env python3
"""Writes an Anki package for the tests, in any of the three layouts Anki writes.

    make_anki_package.py OUTLINE.json OUT.apkg

OUTLINE describes the collection; everything but "notes" has a default:

    {"layout": "legacy1" | "legacy2" | "current",
     "notetypes": {"1": {"fields": ["Front", "Back"], "sortf": 0, "cloze": false}},
     "decks": {"1": "Default", "20": "Spanish::Verbs"},      # levels joined by "::"
     "notes": [{"id": 1, "mid": 1, "fields": ["a", "b"], "tags": " x ", "guid": "g",
                "cards": [{"ord": 0, "did": 20, "odid": 0,
                           "reviews": [[ID_MS, EASE, TIME_MS, TYPE], ...]}]}],
     "media": ["a.jpg"], "wal": false, "dummy": true, "page_size": 4096}

For packages that break: "layout": "raw" writes only "members"; any layout adds "members" after
its own (a member's value is its text, {"hex": ...} its bytes, or {"sql": ...} a SQLite database
made by those statements); "cut": true keeps the first half of the collection's bytes; "claim":
{"member": NAME, "size": N} makes the zip say that member unpacks to N bytes.

A note without "cards" gets one card in deck 1. Card ids are note id * 100 + ord.
"current" writes collection.anki21b (zstd, schema 18), "meta" (version 3), a zstd-compressed
protobuf media list and a dummy collection.anki2; "legacy2" writes collection.anki21 beside a
dummy collection.anki2 (unless "dummy" is false); "legacy1" collection.anki2 alone.
"""
import json
import sqlite3
import subprocess
import sys
import zipfile

LEGACY_SCHEMA = """
CREATE TABLE col (id integer PRIMARY KEY, crt integer NOT NULL, mod integer NOT NULL,
    scm integer NOT NULL, ver integer NOT NULL, dty integer NOT NULL, usn integer NOT NULL,
    ls integer NOT NULL, conf text NOT NULL, models text NOT NULL, decks text NOT NULL,
    dconf text NOT NULL, tags text NOT NULL);
CREATE TABLE notes (id integer PRIMARY KEY, guid text NOT NULL, mid integer NOT NULL,
    mod integer NOT NULL, usn integer NOT NULL, tags text NOT NULL, flds text NOT NULL,
    sfld integer NOT NULL, csum integer NOT NULL, flags integer NOT NULL, data text NOT NULL);
CREATE TABLE cards (id integer PRIMARY KEY, nid integer NOT NULL, did integer NOT NULL,
    ord integer NOT NULL, mod integer NOT NULL, usn integer NOT NULL, type integer NOT NULL,
    queue integer NOT NULL, due integer NOT NULL, ivl integer NOT NULL, factor integer NOT NULL,
    reps integer NOT NULL, lapses integer NOT NULL, left integer NOT NULL, odue integer NOT NULL,
    odid integer NOT NULL, flags integer NOT NULL, data text NOT NULL);
CREATE TABLE revlog (id integer PRIMARY KEY, cid integer NOT NULL, usn integer NOT NULL,
    ease integer NOT NULL, ivl integer NOT NULL, lastIvl integer NOT NULL,
    factor integer NOT NULL, time integer NOT NULL, type integer NOT NULL);
CREATE TABLE graves (usn integer NOT NULL, oid integer NOT NULL, type integer NOT NULL);
CREATE INDEX ix_cards_nid ON cards (nid);
CREATE INDEX ix_revlog_cid ON revlog (cid);
"""

# Schema 18 keeps note types, fields and decks in tables whose names sort with "unicase".
SCHEMA_18 = """
CREATE TABLE notetypes (id integer NOT NULL PRIMARY KEY, name text NOT NULL COLLATE unicase,
    mtime_secs integer NOT NULL, usn integer NOT NULL, config blob NOT NULL);
CREATE UNIQUE INDEX idx_notetypes_name ON notetypes (name);
CREATE TABLE fields (ntid integer NOT NULL, ord integer NOT NULL,
    name text NOT NULL COLLATE unicase, config blob NOT NULL, PRIMARY KEY (ntid, ord)) WITHOUT ROWID;
CREATE UNIQUE INDEX idx_fields_name_ntid ON fields (name, ntid);
CREATE TABLE templates (ntid integer NOT NULL, ord integer NOT NULL,
    name text NOT NULL COLLATE unicase, mtime_secs integer NOT NULL, usn integer NOT NULL,
    config blob NOT NULL, PRIMARY KEY (ntid, ord)) WITHOUT ROWID;
CREATE TABLE decks (id integer PRIMARY KEY NOT NULL, name text NOT NULL COLLATE unicase,
    mtime_secs integer NOT NULL, usn integer NOT NULL, common blob NOT NULL, kind blob NOT NULL);
CREATE UNIQUE INDEX idx_decks_name ON decks (name);
CREATE TABLE tags (tag text NOT NULL PRIMARY KEY COLLATE unicase, usn integer NOT NULL,
    collapsed boolean NOT NULL, config blob NULL) WITHOUT ROWID;
"""


def unicase(a, b):
    a, b = a.casefold(), b.casefold()
    return (a > b) - (a < b)


def varint(value):
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        if value:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return bytes(out)


def field(number, value):
    if isinstance(value, int):
        return varint(number << 3) + varint(value)
    if isinstance(value, str):
        value = value.encode()
    return varint(number << 3 | 2) + varint(len(value)) + value


def zstd(data):
    return subprocess.run(["zstd", "-q", "-c", "--no-check"], input=data, check=True,
                          stdout=subprocess.PIPE).stdout


def collection_bytes(outline, schema18, wal=False):
    """The database file of the collection, built in memory."""
    con = sqlite3.connect(":memory:")
    con.create_collation("unicase", unicase)
    # Small pages make small files, for the fuzzer's seeds.
    con.execute("PRAGMA page_size = %d" % outline.get("page_size", 4096))
    con.executescript(LEGACY_SCHEMA)
    if schema18:
        con.executescript(SCHEMA_18)
    notetypes = outline.get("notetypes", {"1": {"fields": ["Front", "Back"]}})
    decks = outline.get("decks", {"1": "Default"})
    models, deck_json = {}, {}
    for ntid, nt in notetypes.items():
        kind, sortf = (1 if nt.get("cloze") else 0), nt.get("sortf", 0)
        if schema18:
            # kind = 1, sort_field_idx = 2, css = 3, and a field of a high number, as Anki's own.
            config = field(1, kind) + field(2, sortf) + field(3, ".card {}") + field(255, b"\x01\x02")
            con.execute("INSERT INTO notetypes VALUES (?, ?, 0, 0, ?)", (int(ntid), nt.get("name", "Type " + ntid), config))
            for ordinal, name in enumerate(nt["fields"]):
                con.execute("INSERT INTO fields VALUES (?, ?, ?, x'')", (int(ntid), ordinal, name))
        else:
            models[ntid] = {"id": int(ntid), "name": nt.get("name", "Type " + ntid), "type": kind,
                            "sortf": sortf, "flds": [{"name": n, "ord": i} for i, n in enumerate(nt["fields"])],
                            "tmpls": [{"name": "Card 1", "ord": 0, "qfmt": "{{%s}}" % nt["fields"][0], "afmt": ""}]}
    for did, name in decks.items():
        if schema18:
            con.execute("INSERT INTO decks VALUES (?, ?, 0, 0, x'', x'')", (int(did), name.replace("::", "\x1f")))
        else:
            deck_json[did] = {"id": int(did), "name": name}
    con.execute("INSERT INTO col VALUES (1, 0, 0, 0, ?, 0, 0, 0, '{}', ?, ?, '{}', '{}')",
                (18 if schema18 else 11, "{}" if schema18 else json.dumps(models),
                 "{}" if schema18 else json.dumps(deck_json)))
    notes, cards, reviews = [], [], []
    for note in outline["notes"]:
        nid = note["id"]
        fields = note["fields"]
        notes.append((nid, note.get("guid", "guid%d" % nid), note.get("mid", 1), note.get("tags", ""),
                      "\x1f".join(fields), fields[0]))
        for card in note.get("cards", [{"ord": 0, "did": 1}]):
            cid = nid * 100 + card.get("ord", 0)
            cards.append((cid, nid, card.get("did", 1), card.get("ord", 0), card.get("odid", 0)))
            for rid, ease, time, kind in card.get("reviews", []):
                reviews.append((rid, cid, ease, time, kind))
    con.executemany("INSERT INTO notes VALUES (?, ?, ?, 0, 0, ?, ?, ?, 0, 0, '')", notes)
    con.executemany("INSERT INTO cards VALUES (?, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ?, 0, '')", cards)
    con.executemany("INSERT INTO revlog VALUES (?, ?, 0, ?, 1, 0, 2500, ?, ?)", reviews)
    con.commit()
    data = bytearray(con.serialize())
    con.close()
    if wal:
        # A file in WAL mode once its log is checkpointed: write and read versions 2.
        data[18:20] = b"\x02\x02"
    return bytes(data)


DUMMY = {"notes": [{"id": 1, "fields": ["Please update to the latest Anki version, then import the .colpkg/.apkg file again.", ""]}]}


def member_bytes(value):
    if isinstance(value, str):
        return value.encode()
    if "hex" in value:
        return bytes.fromhex(value["hex"])
    con = sqlite3.connect(":memory:")
    con.executescript(value["sql"])
    con.commit()
    data = con.serialize()
    con.close()
    return data


def claim(out, name, size):
    """Writes `size` as the unpacked size of member `name` in its local and central headers."""
    with zipfile.ZipFile(out) as z:
        local = z.getinfo(name).header_offset
    with open(out, "r+b") as f:
        data = bytearray(f.read())
        data[local + 22:local + 26] = size.to_bytes(4, "little")
        central = data.find(b"PK\x01\x02")
        while central >= 0:
            name_length = int.from_bytes(data[central + 28:central + 30], "little")
            if data[central + 46:central + 46 + name_length] == name.encode():
                data[central + 24:central + 28] = size.to_bytes(4, "little")
            central = data.find(b"PK\x01\x02", central + 4)
        f.seek(0)
        f.write(data)


def main():
    outline_path, out = sys.argv[1], sys.argv[2]
    with open(outline_path, encoding="utf-8") as f:
        outline = json.load(f)
    layout = outline.get("layout", "legacy1")
    media = outline.get("media", [])
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
        if layout != "raw":
            write_package(z, outline, layout, media)
        for name, value in outline.get("members", {}).items():
            z.writestr(name, member_bytes(value))
    if "claim" in outline:
        claim(out, outline["claim"]["member"], outline["claim"]["size"])


def write_package(z, outline, layout, media):
    data = collection_bytes(outline, layout == "current", outline.get("wal", False))
    if outline.get("cut"):
        data = data[:len(data) // 2]
    dummy_data = collection_bytes(DUMMY, False)
    if layout == "current":
        z.writestr("collection.anki21b", zstd(data))
        z.writestr("collection.anki2", dummy_data)
        z.writestr("meta", field(1, 3))
        entries = b"".join(field(1, field(1, name) + field(2, 3) + field(3, b"\0" * 20)) for name in media)
        z.writestr("media", zstd(entries))
        for i in range(len(media)):
            z.writestr(str(i), zstd(b"abc"))
    else:
        if layout == "legacy2":
            z.writestr("collection.anki21", data)
            if outline.get("dummy", True):
                z.writestr("collection.anki2", dummy_data)
        else:
            z.writestr("collection.anki2", data)
        z.writestr("media", json.dumps({str(i): name for i, name in enumerate(media)}))
        for i in range(len(media)):
            z.writestr(str(i), b"abc")


if __name__ == "__main__":
    main()
