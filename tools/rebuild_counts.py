#!/usr/bin/env python3
"""How many translation units a change to each given header rebuilds.

Reads BUILD/compile_commands.json (configure with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON), asks the
compiler for each unit's own headers (-MM, without building anything) and counts the units that
include each header, directly or through others.

  tools/rebuild_counts.py BUILD src/platform/ui/Element.h src/platform/Context.h ...
"""
import concurrent.futures
import json
import os
import shlex
import subprocess
import sys


def headers_of(entry):
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    out = []
    skip = False
    for a in args:
        if skip:
            skip = False
            continue
        if a == "-o":
            skip = True
            continue
        if a in ("-c", "-MD", "-MMD") or a.startswith("-MF") or a.startswith("-MT"):
            if a in ("-MF", "-MT"):
                skip = True
            continue
        out.append(a)
    run = subprocess.run(out + ["-MM"], cwd=entry["directory"], capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit("cannot read the includes of %s:\n%s" % (entry["file"], run.stderr))
    words = run.stdout.replace("\\\n", " ").split()
    return entry["file"], {os.path.realpath(os.path.join(entry["directory"], w)) for w in words[1:]}


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    build, headers = sys.argv[1], sys.argv[2:]
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = json.load(f)
    jobs = int(os.environ.get("JOBS", "3"))
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        # One entry per object file: a source built into two targets is compiled twice.
        units = list(pool.map(headers_of, entries))
    print("%d translation units" % len(units))
    for header in headers:
        path = os.path.realpath(header)
        print("%4d  %s" % (sum(path in deps for _, deps in units), header))


if __name__ == "__main__":
    main()
