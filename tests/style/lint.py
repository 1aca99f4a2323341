#!/usr/bin/env python3
"""Runs clang-tidy-19 with the project's .clang-tidy over the C++ sources below some folders, compiled as the build
compiles them, and fails, printing what it found, when any source has a finding.

Linting a file takes seconds, so a file that was found clean is remembered by everything that went into the verdict:
the linter, the checks (every .clang-tidy above it), the flags, the file and every project header it includes. Such a file is not linted again
until one of them changes. The verdicts are kept in ~/.cache/ringlight-lint (RINGLIGHT_LINT_CACHE names another
folder), so that every build folder profits from them.

Usage: lint.py PROJECT_ROOT BUILD_DIR FOLDER... [--except FOLDER...]
"""

import argparse
import hashlib
import json
import os
import shlex
import subprocess
import sys
import time
from pathlib import Path

LINTER = "clang-tidy-19"
# The precompiled header that the build makes is g++'s own: the linter passes it by and reads the header it stands
# for as text.
PCH_FLAGS = {"-Winvalid-pch", "-fpch-preprocess"}
# clang knows some of g++'s warnings by no name, and says so of the precompiled header; the flags stay as they are.
# It also finds g++'s library using what C++20 deprecates, which is none of the project's doing; g++ itself reports
# the project's own use of anything deprecated.
EXTRA_ARGS = ["-Wno-unknown-warning-option", "-Wno-ignored-gch", "-Wno-deprecated-declarations"]


def lint_arguments(command, source):
    """The compiler's arguments for the linter, with no compiler, output or source, and where the object goes."""
    words = shlex.split(command)[1:]
    kept = []
    skip_next = False
    for word in words:
        if skip_next:
            skip_next = False
        elif word == "-o":
            skip_next = True
        elif word not in PCH_FLAGS and word != "-c" and word != source:
            kept.append(word)
    return kept, words[words.index("-o") + 1]


def header_dependencies(build):
    """For each object the build made, the headers it was compiled from, as ninja recorded them."""
    listing = subprocess.run(["ninja", "-C", str(build), "-t", "deps"], capture_output=True, text=True, check=True)
    found = {}
    current = None
    for line in listing.stdout.splitlines():
        if not line.strip():
            current = None
        elif not line.startswith(" "):
            target, _, state = line.partition(": ")
            current = [] if "(VALID)" in state else None
            if current is not None:
                found[target] = current
        elif current is not None:
            current.append(build / line.strip())
    return found


def verdict_key(root, build, preamble, source, arguments, headers):
    """A digest of everything that the linter's verdict on one source depends on."""
    digest = hashlib.sha256(preamble)
    for folder in source.relative_to(root).parents:
        if (config := root / folder / ".clang-tidy").exists():
            digest.update(config.read_bytes())
    digest.update(" ".join([*arguments, *EXTRA_ARGS]).replace(str(root), "@").encode())
    for path in [source, *sorted(headers)]:
        resolved = path.resolve()
        inside = resolved.is_relative_to(root) and not resolved.is_relative_to(build)
        # System headers change with their packages, which the linter's version stands in for.
        digest.update(f"\0{resolved.relative_to(root) if inside else resolved}\0".encode())
        if inside:
            digest.update(resolved.read_bytes())
    return digest.hexdigest()


def cache_folder(build):
    if given := os.environ.get("RINGLIGHT_LINT_CACHE"):
        return Path(given)
    home = os.environ.get("HOME")
    return Path(home) / ".cache" / "ringlight-lint" if home else build / "lint_cache"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", type=Path)
    parser.add_argument("build", type=Path)
    parser.add_argument("folders", nargs="+")
    parser.add_argument("--except", dest="excepted", nargs="*", default=[])
    options = parser.parse_args()
    root, build = options.root.resolve(), options.build.resolve()

    def wanted(path):
        relative = path.relative_to(root).as_posix() + "/"
        return any(relative.startswith(f + "/") for f in options.folders) and not any(
            relative.startswith(f + "/") for f in options.excepted
        )

    entries = json.loads((build / "compile_commands.json").read_text())
    sources = [e for e in entries if Path(e["file"]).is_relative_to(root) and wanted(Path(e["file"]))]
    if not sources:
        sys.exit(f"No compiled source below {' '.join(options.folders)}")

    version = subprocess.run([LINTER, "--version"], capture_output=True, text=True, check=True).stdout
    preamble = version.encode()
    dependencies = header_dependencies(build)
    folders = "|".join(f.rstrip("/") for f in options.folders)
    header_filter = f"^{root}/({folders})/"
    cache = cache_folder(build)
    cache.mkdir(parents=True, exist_ok=True)

    started = time.monotonic()
    linted = remembered = 0
    failures = []
    for entry in sorted(sources, key=lambda e: e["file"]):
        source = Path(entry["file"])
        arguments, output = lint_arguments(entry["command"], entry["file"])
        headers = dependencies.get(output)
        key = None if headers is None else verdict_key(root, build, preamble, source, arguments, headers)
        if key and (cache / key).exists():
            remembered += 1
            continue
        linted += 1
        command = [LINTER, "--quiet", f"--header-filter={header_filter}", str(source), "--", *arguments, *EXTRA_ARGS]
        result = subprocess.run(command, capture_output=True, text=True, cwd=entry["directory"])
        if result.returncode == 0:
            if key:
                (cache / key).touch()
        else:
            failures.append(f"{source.relative_to(root)}:\n{result.stdout}{result.stderr}")

    seconds = time.monotonic() - started
    print(f"{len(sources)} sources: {linted} linted, {remembered} known clean, in {seconds:.0f} s")
    if failures:
        print("\n".join(failures), file=sys.stderr)
        sys.exit(f"{len(failures)} sources have findings")


if __name__ == "__main__":
    main()
