#!/usr/bin/env python3
"""Round trip of generated pcom programs: each is carried through the chain by the real tool,
its image stage must report nothing, and kelpmoor-dis, with the listing and without it, must
give row for row the address, the bytes and the name of the listing's rows (a record's row has
no name in the listing; a data row agrees with no row).

    generated_round_trip.py KELPMOOR KELPMOOR_DIS
"""
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GENERATOR = os.path.join(ROOT, "bench", "gen_pcode.py")
POOL_ROWS = {"abounds", "ibounds", "string", "set", ""}


def byte_rows(text, stop_at_empty):
    """(address, name, bytes) of every row that carries bytes, as the image stage reads them."""
    rows = []
    for line in text.replace("\r\n", "\n").split("\n"):
        line = line.rstrip(" ")
        if not line:
            if stop_at_empty and rows:
                break
            continue
        if line[0] in "; " or line.startswith("FAILED "):
            continue
        data = line[16:]
        pairs = []
        at = 0
        while at < len(data) and data[at:at + 2] != "  ":
            pairs.append(data[at:at + 2])
            at += 3
        if pairs:
            rows.append((line.split(" ")[0], line[8:16].rstrip(" "), " ".join(pairs)))
    return rows


def run(command, cwd):
    done = subprocess.run(command, cwd=cwd, capture_output=True)
    return done.returncode, done.stdout.decode("latin-1"), done.stderr.decode("latin-1")


def check(kelpmoor, dis, lines, seed, work):
    name = "gen%d" % seed
    subprocess.run([sys.executable, GENERATOR, name, str(lines), str(seed)], cwd=work, check=True)
    for extension in ("p4", "p4a", "p4b", "lst"):
        status, out, err = run([kelpmoor, name + "." + extension], work)
        if status != 0 or out or err:
            return "%s.%s: exit code %d: %s%s" % (name, extension, status, out[:300], err[:300])
    with open(os.path.join(work, name + ".lst"), encoding="latin-1") as listing:
        expected = byte_rows(listing.read(), False)
    for arguments in ([name + ".bin", name + ".lst"], [name + ".bin"]):
        status, out, err = run([dis] + arguments, work)
        if status != 0 or err:
            return "kelpmoor-dis: exit code %d: %s" % (status, err[:300])
        fault = first_disagreement(byte_rows(out, True), expected)
        if fault:
            return "kelpmoor-dis %s: %s" % (" ".join(arguments), fault)
    return None


def first_disagreement(actual, expected):
    """The first disassembly row that differs from its listing row, or None."""
    for number, (got, want) in enumerate(zip(actual, expected), 1):
        name_agrees = want[1] == "" if got[1] in POOL_ROWS else got[1] == want[1]
        if got[0] != want[0] or got[2] != want[2] or not name_agrees:
            return "row %d: disassembly %s, listing %s" % (number, got, want)
    if len(actual) != len(expected):
        return "%d disassembly rows, %d listing rows" % (len(actual), len(expected))
    return None


def main():
    kelpmoor, dis = (os.path.abspath(path) for path in sys.argv[1:3])
    failures = 0
    for lines, seed in ((300, 1), (3000, 2), (20000, 3)):
        with tempfile.TemporaryDirectory() as work:
            fault = check(kelpmoor, dis, lines, seed, work)
        if fault:
            print("FAIL %d lines, seed %d: %s" % (lines, seed, fault))
            failures += 1
    print("%d passed, %d failed" % (3 - failures, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
