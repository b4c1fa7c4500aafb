#!/usr/bin/env python3
"""Builds the .deb from a build folder and checks it the way Debian's tools and a
player would: the desktop entry and the AppStream metadata validate, lintian
finds no errors, the package unpacked into a scratch folder runs its content
check and wins level 0's replay with the content it finds by itself, the
version is the same everywhere, and the manual page lists exactly the options
that --help lists.

    check_package.py BUILD_DIR OUT_DIR
"""
import json
import os
import re
import shutil
import struct
import subprocess
import sys

ICON_SIZES = [16, 24, 32, 48, 64, 128, 256, 512]


def run(cmd, **kw):
    print("+", " ".join(cmd), flush=True)
    return subprocess.run(cmd, check=True, text=True, capture_output=True, **kw)


def fail(msg):
    print("package check: " + msg, file=sys.stderr)
    sys.exit(1)


def options_of(text):
    """Every long option named at the start of an entry (`  --name ...`)."""
    return sorted(set(re.findall(r"^\s+(--[a-z][a-z-]*)", text, re.M)))


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        fail(path + " is not a PNG")
    return struct.unpack(">II", head[16:24])


def main():
    build, out = sys.argv[1], sys.argv[2]
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    run(["cpack", "--config", os.path.join(build, "CPackConfig.cmake"), "-G", "DEB", "-B", out])
    debs = [f for f in os.listdir(out) if f.endswith(".deb")]
    if len(debs) != 1:
        fail("expected one .deb in %s, found %s" % (out, debs))
    deb = os.path.join(out, debs[0])
    root = os.path.join(out, "root")
    run(["dpkg-deb", "-x", deb, root])
    listing = run(["dpkg-deb", "-c", deb]).stdout
    print("%s: %d bytes, %d entries" % (debs[0], os.path.getsize(deb), len(listing.splitlines())))

    share = os.path.join(root, "usr", "share")
    run(["desktop-file-validate", os.path.join(share, "applications", "carrot-trail.desktop")])
    metainfo = [f for f in os.listdir(os.path.join(share, "metainfo")) if f.endswith(".metainfo.xml")]
    if len(metainfo) != 1:
        fail("expected one metainfo file, found %s" % metainfo)
    metainfo = os.path.join(share, "metainfo", metainfo[0])
    print(run(["appstreamcli", "validate", "--no-net", metainfo]).stdout)
    lint = subprocess.run(["lintian", "--fail-on", "error", deb], text=True, capture_output=True)
    print(lint.stdout + lint.stderr)
    if lint.returncode != 0:
        fail("lintian reports errors")
    for size in ICON_SIZES:
        icon = os.path.join(share, "icons", "hicolor", "%dx%d" % (size, size), "apps", "carrot-trail.png")
        if png_size(icon) != (size, size):
            fail("%s is not %d x %d" % (icon, size, size))

    game = os.path.join(root, "usr", "games", "carrot-trail")
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    run([game, "--check-content"], env=env)
    content = os.path.join(share, "games", "carrot-trail")
    report_path = os.path.join(out, "report.json")
    run([game, "--headless", "--level", "0", "--input", os.path.join(content, "levels", "level_00.replay"),
         "--data-dir", os.path.join(out, "data"), "--report", report_path], env=env)
    with open(report_path) as f:
        report = json.load(f)
    if not report["player"]["victory"]:
        fail("level 0's replay did not win from the unpacked package")
    if os.path.realpath(report["assets"]) != os.path.realpath(content):
        fail("the unpacked game played from %s, not from its own content in %s" % (report["assets"], content))

    version = run([game, "--version"], env=env).stdout.split()[-1]
    package_version = run(["dpkg-deb", "-f", deb, "Version"]).stdout.strip()
    with open(metainfo) as f:
        meta_versions = re.findall(r'<release version="([^"]+)"', f.read())
    if not (version == package_version == report["version"] == meta_versions[0]):
        fail("versions differ: --version %s, package %s, report %s, metainfo %s"
             % (version, package_version, report["version"], meta_versions[0]))

    page = os.path.join(share, "man", "man6", "carrot-trail.6.gz")
    man = subprocess.run(["man", "-l", page], text=True, capture_output=True,
                         env=dict(os.environ, MANWIDTH="100", MAN_DISABLE_SECCOMP="1"))
    if man.returncode != 0 or "OPTIONS" not in man.stdout:
        fail("man -l could not render %s: %s" % (page, man.stderr))
    text = re.sub(".\b", "", man.stdout).replace("\u2010", "-").replace("\u2212", "-")
    options = text.split("OPTIONS", 1)[1].split("FILES", 1)[0]
    help_options = options_of(run([game, "--help"], env=env).stdout)
    if options_of(options) != help_options:
        fail("the manual page lists %s, --help %s" % (options_of(options), help_options))
    print("package check: %s passes (%d options in --help and the manual page)" % (debs[0], len(help_options)))


if __name__ == "__main__":
    main()
