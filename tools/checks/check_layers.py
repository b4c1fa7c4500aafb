#!/usr/bin/env python3
"""Fails on an #include that points up the module list.

The list is the fenced block marked `layers` in docs/architecture.md: one layer
a line, lowest first, modules of one layer side by side. A file in src/<module>/
may include its own module and the modules of lower layers, nothing else.

    tools/checks/check_layers.py [repo root]
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/[^"]*"')


def read_layers(doc):
    text = open(doc, encoding="utf-8").read()
    block = re.search(r"```layers\n(.*?)```", text, re.S)
    if not block:
        sys.exit("%s: no ```layers block" % doc)
    rank = {}
    for i, line in enumerate(l for l in block.group(1).splitlines() if l.strip()):
        for module in line.split():
            rank[module] = i
    return rank


def violations(root, rank):
    src = os.path.join(root, "src")
    for module in sorted(os.listdir(src)):
        if not os.path.isdir(os.path.join(src, module)):
            continue
        if module not in rank:
            yield "src/%s: module not in the list of docs/architecture.md" % module
            continue
        for dirpath, _, names in os.walk(os.path.join(src, module)):
            for name in sorted(names):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(dirpath, name)
                for n, line in enumerate(open(path, encoding="utf-8"), 1):
                    m = INCLUDE.match(line)
                    if not m or m.group(1) == module:
                        continue
                    target = m.group(1)
                    if target not in rank:
                        continue  # not one of our modules (a system or library header)
                    if rank[target] >= rank[module]:
                        yield "%s:%d: %s includes %s, which is not below it" % (
                            os.path.relpath(path, root), n, module, target)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    rank = read_layers(os.path.join(root, "docs", "architecture.md"))
    bad = list(violations(root, rank))
    for v in bad:
        print(v)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
