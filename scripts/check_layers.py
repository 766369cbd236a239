#!/usr/bin/env python3
"""Checks that every include of src/ points down the layers of scripts/layers.txt.

Usage: scripts/check_layers.py [--root DIR] [--table FILE]

Reads each .h and .cpp below DIR/src (DIR is the clone by default) and every quoted include in it, written from src/
("model/stock/mob.h"). A file may include a header of its own row of the table or of a row above it. Prints each
include against the table as "file:line: rule", and exits with 1 when there is one; a file or an included header in
no row of the table breaks it too. Includes in angle brackets (the standard library, Qt, GoogleTest) are not ours.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def read_table(path):
    """The rows, lowest first: a list of (name, [folder...])."""
    rows = []
    with open(path, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            line = line.split("#", 1)[0].split()
            if not line:
                continue
            if len(line) < 2:
                sys.exit(f"{path}:{number}: a row needs a name and at least one folder")
            rows.append((line[0], [folder.strip("/") for folder in line[1:]]))
    if not rows:
        sys.exit(f"{path}: the table has no rows")
    return rows


def row_of(path, folders):
    """The row index of a path below src/ (its longest folder), or None."""
    best = None
    for folder, index in folders:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best[0]):
                best = (folder, index)
    return best


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(here), help="the clone whose src/ is checked")
    parser.add_argument("--table", default=os.path.join(here, "layers.txt"), help="the table of layers")
    args = parser.parse_args()

    rows = read_table(args.table)
    clone = os.path.dirname(here)
    table = os.path.abspath(args.table)
    table_name = os.path.relpath(table, clone) if table.startswith(clone + os.sep) else args.table
    folders = [(folder, index) for index, (_, names) in enumerate(rows) for folder in names]
    src = os.path.join(args.root, "src")
    if not os.path.isdir(src):
        sys.exit(f"{src}: no such folder")

    faults = 0
    files = 0
    for folder, subfolders, names in os.walk(src):
        subfolders.sort()
        for name in sorted(names):
            if not name.endswith((".h", ".cpp")):
                continue
            files += 1
            path = os.path.relpath(os.path.join(folder, name), src).replace(os.sep, "/")
            shown = "src/" + path
            own = row_of(path, folders)
            if own is None:
                print(f"{shown}: its folder is in no row of {table_name}")
                faults += 1
                continue
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    header = match.group(1)
                    target = row_of(header, folders)
                    if target is None:
                        print(f'{shown}:{number}: includes "{header}", whose folder is in no row of {table_name}')
                        faults += 1
                    elif target[1] > own[1]:
                        below = [rows[index][0] for index in range(own[1] + 1)]
                        allowed = ", ".join(below[:-1]) + " and " + below[-1] if len(below) > 1 else below[0]
                        print(f'{shown}:{number}: includes "{header}" of layer {rows[target[1]][0]}, but layer '
                              f'{rows[own[1]][0]} ({own[0]}) includes only {allowed} ({table_name})')
                        faults += 1
    if faults:
        print(f"{faults} break{'s' if faults != 1 else ''} of the layers of {table_name} (above)")
        return 1
    print(f"Layers: the includes of {files} files of src/ follow {table_name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
