#!/usr/bin/env python3
"""How well the tests of a database are made: writes seeded tests with vocabrix-cli and counts
short questions, the notice boxes, fifth answers that name letters not printed, and how often
each letter is the key.

    scripts/statement-figures.py DATABASE [--tests 200] [--size N] [--exhaustive]
                                 [--cli build/bin/vocabrix-cli]

A KVTML, CSV or TSV file is imported first (the way a word list reaches the program)."""

import argparse
import collections
import pathlib
import re
import subprocess
import sys
import tempfile

QUESTION = re.compile(r"^ #(\d+)\.\t(.*)\?$")
LETTERED = re.compile(r"^    ([A-E])\.  (.*)$")
BOTH = re.compile(r"^BOTH ([A-D]) and ([A-D])$")
FIFTH = re.compile(r"^(NONE of the above|ALL of the above|BOTH [A-D] and [A-D])$")
KEY = re.compile(r"^(\d+)\.  \t([A-E])$")


def read_test(text):
    """The questions of a test file: (statements, fifth answer or None), and the key letters."""
    lines = [line.rstrip("\r") for line in text.split("\n")]
    questions = []
    keys = []
    current = None
    for line in lines:
        match = QUESTION.match(line)
        if match:
            current = []
            questions.append(current)
            continue
        match = KEY.match(line)
        if match:
            keys.append(match.group(2))
            current = None
            continue
        match = LETTERED.match(line)
        if match and current is not None:
            current.append(match.group(2))
    read = []
    for lettered in questions:
        # Fewer than five statements end with the fifth answer, printed as "E.".
        if lettered and (len(lettered) < 5 or FIFTH.match(lettered[-1])):
            read.append((lettered[:-1], lettered[-1]))
        else:
            read.append((lettered, None))
    return read, keys


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("database")
    parser.add_argument("--tests", type=int, default=200)
    parser.add_argument("--size", type=int)
    parser.add_argument("--exhaustive", action="store_true")
    parser.add_argument("--cli", default=str(pathlib.Path(__file__).resolve().parent.parent / "build/bin/vocabrix-cli"))
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        database = pathlib.Path(args.database)
        if database.suffix.lower() != ".dtb":
            imported = pathlib.Path(folder) / "imported.dtb"
            subprocess.run([args.cli, "import", str(database), str(imported)], check=True, capture_output=True)
            database = imported

        by_position = collections.defaultdict(lambda: [0, 0])  # position: [questions, three or fewer]
        statement_counts = collections.Counter()
        keys = collections.Counter()
        notices = collections.Counter()
        unprinted_both = 0
        lonely_all = 0
        total = 0
        for seed in range(1, args.tests + 1):
            out = pathlib.Path(folder) / f"test{seed}.txt"
            command = [args.cli, "test", str(database), "--seed", str(seed), "--out", str(out)]
            if args.size:
                command += ["--size", str(args.size)]
            if args.exhaustive:
                command.append("--exhaustive")
            run = subprocess.run(command, check=True, capture_output=True)
            for notice in run.stderr.decode("utf-8", "replace").splitlines():
                notices["QuesType =" if notice.startswith("QuesType =") else notice] += 1
            raw = out.read_bytes()
            text = raw[3:].decode("utf-8") if raw.startswith(b"\xef\xbb\xbf") else raw.decode("cp1252")
            questions, key_letters = read_test(text)
            if len(questions) != len(key_letters):
                sys.exit(f"seed {seed}: {len(questions)} questions, {len(key_letters)} key lines")
            keys.update(key_letters)
            for position, (statements, fifth) in enumerate(questions, 1):
                total += 1
                by_position[position][0] += 1
                by_position[position][1] += len(statements) <= 3
                statement_counts[len(statements)] += 1
                printed = "ABCDE"[: len(statements)]
                both = BOTH.match(fifth.strip()) if fifth else None
                if both and not (both.group(1) in printed and both.group(2) in printed):
                    unprinted_both += 1
                if fifth and fifth.strip() == "ALL of the above" and len(statements) < 2:
                    lonely_all += 1

    print(f"{args.tests} tests, {total} questions")
    shares = [f"{100.0 * short / asked:.0f}" for position, (asked, short) in sorted(by_position.items())]
    print("three statements or fewer, % by question number: " + " ".join(shares))
    print("statements per question: " + ", ".join(f"{n}: {statement_counts[n]}" for n in sorted(statement_counts)))
    print("key letters: " + ", ".join(f"{letter} {100.0 * keys[letter] / total:.1f} %" for letter in "ABCDE"))
    print(f"notice boxes per test: {sum(notices.values()) / args.tests:.1f}"
          + "".join(f"\n  {text}: {count}" for text, count in sorted(notices.items())))
    print(f"\"BOTH x and y\" naming a letter not printed: {unprinted_both}")
    print(f"\"ALL of the above\" beside fewer than two statements: {lonely_all}")


if __name__ == "__main__":
    main()
