#!/usr/bin/env python3
"""Runs clang-tidy over a build's compile units, one per source folder: tidy.py BUILD_FOLDER JOBS."""

import json
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def units(build):
    files = {entry["file"] for entry in json.loads((build / "compile_commands.json").read_text())}
    return sorted(file for file in files if "cmake_pch" not in file and not file.endswith(".pb.cc"))


def size(unit):
    """The bytes of our sources in a unit: roughly what it takes to check."""
    included = re.findall(r'^#include "(.+)"$', Path(unit).read_text(), re.MULTILINE)
    found = [ROOT / folder / name for name in included for folder in ("src", "tools", "tests")]
    return sum(path.stat().st_size for path in found if path.is_file()) or Path(unit).stat().st_size


def findings(build, unit):
    # Our sources reach a unit as includes, so the header filter is what selects them.
    command = [
        "clang-tidy-19", "--quiet", f"-p={build}", f"--config-file={ROOT}/.clang-tidy",
        "--header-filter=/(src|tools|tests)/", "--exclude-header-filter=/generated/", unit,
    ]
    result = subprocess.run(command, capture_output=True, text=True, check=False)
    return (result.stdout or result.stderr or f"clang-tidy failed on {unit}") if result.returncode else ""


if __name__ == "__main__":
    build_folder = Path(sys.argv[1])
    # The largest first, so that the step does not end on one long unit while the other cores wait.
    largest_first = sorted(units(build_folder), key=size, reverse=True)
    with ThreadPoolExecutor(int(sys.argv[2])) as pool:
        reports = pool.map(lambda unit: findings(build_folder, unit), largest_first)
    sys.exit("".join(dict.fromkeys(reports)) or None)
