#!/usr/bin/env python3
"""Reads a legacy Anki package (collection.anki2) the way Anki's own legacy importer finds its
way through one, without any code of the program that wrote it, and prints it as JSON:

    read_anki_package.py IN.apkg

{"members": [...], "integrity": "ok", "ver": 11, "notetypes": [...], "decks": [...],
 "notes": [...], "cards": [...], "media": {...}}
"""
import hashlib
import json
import re
import sqlite3
import sys
import zipfile


def strip_html(text):
    text = re.sub(r"<[^>]*>", "", text)
    return text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", '"').replace("&amp;", "&")


def main():
    with zipfile.ZipFile(sys.argv[1]) as z:
        if z.testzip() is not None:
            raise SystemExit("a member fails its checksum")
        members = sorted(z.namelist())
        data = z.read("collection.anki2")
        media = json.loads(z.read("media"))
    con = sqlite3.connect(":memory:")
    con.deserialize(data)
    result = {"members": members, "media": media}
    result["integrity"] = con.execute("PRAGMA integrity_check").fetchone()[0]
    ver, models, decks, dconf, conf = con.execute("SELECT ver, models, decks, dconf, conf FROM col").fetchone()
    result["ver"] = ver
    models, decks, dconf, conf = json.loads(models), json.loads(decks), json.loads(dconf), json.loads(conf)
    result["notetypes"] = [{"id": m["id"], "key": int(key), "name": m["name"], "type": m["type"], "sortf": m["sortf"],
                            "fields": [f["name"] for f in sorted(m["flds"], key=lambda f: f["ord"])],
                            "templates": [[t["qfmt"], t["afmt"]] for t in m["tmpls"]], "req": m["req"]}
                           for key, m in models.items()]
    result["decks"] = sorted(d["name"] for d in decks.values())
    result["deckIdsMatch"] = all(int(key) == d["id"] for key, d in decks.items())
    result["deckOptions"] = sorted({d["conf"] for d in decks.values()} - {int(k) for k in dconf})
    result["currentModel"] = str(conf.get("curModel")) in models
    deck_names = {d["id"]: d["name"] for d in decks.values()}
    notes = []
    for nid, guid, mid, mod, tags, flds, sfld, csum in con.execute(
            "SELECT id, guid, mid, mod, tags, flds, sfld, csum FROM notes ORDER BY id"):
        fields = flds.split("\x1f")
        first = strip_html(fields[0])
        notes.append({"id": nid, "guid": guid, "mid": mid, "mod": mod, "tags": tags, "fields": fields,
                      "sfld": str(sfld), "sfldMatches": str(sfld) == first,
                      "csumMatches": csum == int(hashlib.sha1(first.encode()).hexdigest()[:8], 16)})
    result["notes"] = notes
    result["cards"] = [{"id": cid, "nid": nid, "deck": deck_names.get(did, "?"), "ord": ord_, "type": kind,
                        "queue": queue, "due": due}
                       for cid, nid, did, ord_, kind, queue, due in con.execute(
                           "SELECT id, nid, did, ord, type, queue, due FROM cards ORDER BY due")]
    json.dump(result, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
