#!/usr/bin/env python3
"""Checks that includes point down the tiers of docs/ARCHITECTURE.md, or sideways within one, that no
wing includes another, and that only the economy and the saves change a count in the bag."""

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
# Where a count in the bag may change: everyone else runs the economy's commands, which check, grant and charge.
# The developer panel hands out what it likes.
BAG_WRITERS = {"economy", "save", "devtools"}
BAG_WRITE = r"\s*\.\s*(?:Set|Add|ReleaseItem|UseItem|CheckID)\s*\("
# A handle from the bag, written at once: `GoodsBagUtility::Diamond().Add(5)`, `BagGoodsOperation(id).Set(...)`.
BAG_HANDLE_WRITE = re.compile(r"\b(?:GoodsBagUtility::\w+|BagGoodsOperation)\s*\([^;{}]*?\)" + BAG_WRITE)
# A handle kept in a variable, or given by a function, of this file.
BAG_HANDLE_NAME = re.compile(r"\bBagGoodsOperation\s+(\w+)\s*[=({;]|\bauto\s+(\w+)\s*=\s*GoodsBagUtility::")
COMMENT = re.compile(r"//[^\n]*")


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


def bag_writes(text):
    """The line numbers of `text`, a source file, on which it changes a count in the bag."""
    text = COMMENT.sub("", text)
    names = {name for match in BAG_HANDLE_NAME.finditer(text) for name in match.groups() if name}
    patterns = [BAG_HANDLE_WRITE]
    if names:
        named = "|".join(sorted(names))
        patterns.append(re.compile(rf"\b(?:{named})\b(?:\s*\([^;{{}}]*?\))?" + BAG_WRITE))
    return sorted({text.count("\n", 0, match.start()) + 1 for pattern in patterns for match in pattern.finditer(text)})


def faults(root):
    for path in sorted([*root.rglob("*.h"), *root.rglob("*.cpp")]):
        source = path.relative_to(root)
        if source.parts[0] not in (*RANK, "standins"):
            yield f"{path}: its folder belongs to no tier"
            continue
        text = path.read_text(encoding="utf-8")
        for number, line in enumerate(text.splitlines(), 1):
            if (include := INCLUDE.match(line)) and (fault := fault_of(source, include[1])):
                yield f"{path}:{number}: {fault}"
        if source.parts[0] not in BAG_WRITERS:
            for number in bag_writes(text):
                yield f"{path}:{number}: changes a count in the bag: run a command of economy/ instead"


if __name__ == "__main__":
    sys.exit("\n".join(faults(Path(sys.argv[1]))) or None)
