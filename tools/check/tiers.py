#!/usr/bin/env python3
"""Checks that includes point down the tiers of docs/ARCHITECTURE.md, or sideways within one, and that no
wing includes another."""

import re
import sys
from pathlib import Path

TIERS = [
    ["engine"],
    ["core"],
    ["config", "save", "economy"],
    ["ui"],
    ["platform"],
    ["hall", "characters"],
    ["screens", "guide"],
    ["esports", "subbranch", "minigames"],
    ["devtools"],
    ["app"],
]
RANK = {folder: rank for rank, tier in enumerate(TIERS) for folder in tier}
# Side by side, but apart: what one wing needs of another goes through app/wiring/.
WINGS = {"esports", "subbranch", "minigames"}
INCLUDE = re.compile(r'\s*#\s*include\s*["<]([^">]+)[">]')


def may_include(folder, target):
    if folder == "standins":
        return target not in RANK or target in ("core", "engine")
    if target == "standins":
        return folder == "app"
    if folder in WINGS and target in WINGS and folder != target:
        return False
    return target not in RANK or RANK[target] <= RANK[folder]


def fault_of(source, header):
    """What is wrong with `source` (a path below src/) including `header`, or None."""
    if ".." in Path(header).parts:
        return "include from the root of src/"
    if header.startswith("SDL") and source.parts[:2] != ("engine", "host"):
        return "only engine/host/ may use SDL"
    target = header.split("/")[0]
    if not may_include(source.parts[0], target):
        return f"{source.parts[0]}/ may not include {target}/: use an event or a port"
    return None


def faults(root):
    for path in sorted([*root.rglob("*.h"), *root.rglob("*.cpp")]):
        source = path.relative_to(root)
        if source.parts[0] not in (*RANK, "standins"):
            yield f"{path}: its folder belongs to no tier"
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if (include := INCLUDE.match(line)) and (fault := fault_of(source, include[1])):
                yield f"{path}:{number}: {fault}"


if __name__ == "__main__":
    sys.exit("\n".join(faults(Path(sys.argv[1]))) or None)
