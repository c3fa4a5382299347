#!/usr/bin/env python3
"""Keeps a deb-src entry for each of Debian's own archives that apt installs packages from and knows no sources
of, so that apt-get can fetch the source package of an installed version. The entries go into one file of apt's
list folder, dumbwaiter-src.sources, rewritten whenever the archives change, as after a release upgrade, and
removed when none lacks sources. Nothing is written, and no root asked for, while the file is up to date.

Archives of others are left alone: an archive is Debian's when it is signed with Debian's archive keyring or
each of its addresses is on debian.org. Suites are copied as they are written, codename or alias."""

import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

NAME = "dumbwaiter-src"
HEADER = "# The sources of Debian's archives, for tools/web_deps.sh of Dumbwaiter. Rewritten by it; safe to remove.\n"


def apt_folders():
    """apt's own list file and list folder, as its configuration (and APT_CONFIG) sets them."""
    shell = subprocess.run(["apt-config", "shell", "list", "Dir::Etc::sourcelist/f", "parts",
                            "Dir::Etc::sourceparts/d"], check=True, capture_output=True, text=True).stdout
    paths = dict(shlex.split(line)[0].split("=", 1) for line in shell.splitlines() if line)
    return paths["list"], paths["parts"]


def one_line_entries(text):
    """The entries of a file in the one-line form: deb [options] address suite components..."""
    for line in text.splitlines():
        fields = line.split("#", 1)[0].split()
        if len(fields) < 3 or fields[0] not in ("deb", "deb-src"):
            continue
        options = {}
        if fields[1].startswith("["):
            end = next((i for i, field in enumerate(fields) if field.endswith("]")), len(fields) - 1)
            for option in " ".join(fields[1:end + 1]).strip("[] ").split():
                key, _, value = option.partition("=")
                options[key.lower()] = value
            fields = [fields[0]] + fields[end + 1:]
        if len(fields) >= 3:
            yield {"Types": [fields[0]], "URIs": [fields[1]], "Suites": [fields[2]], "Components": fields[3:],
                   "Signed-By": options.get("signed-by", ""), "Enabled": "yes"}


def stanza_entries(text):
    """The entries of a file in the stanza form, one a paragraph; a field goes on over indented lines."""
    for paragraph in re.split(r"\n[ \t]*\n", text):
        fields, key = {}, None
        for line in paragraph.splitlines():
            if line.startswith("#") or not line.strip():
                continue
            if line[0] in " \t" and key:
                fields[key] += "\n" + line
            elif ":" in line:
                key, _, value = line.partition(":")
                key = key.strip().lower()
                fields[key] = value.strip()
        if "types" in fields and "uris" in fields:
            yield {"Types": fields["types"].split(), "URIs": fields["uris"].split(),
                   "Suites": fields.get("suites", "").split(), "Components": fields.get("components", "").split(),
                   "Signed-By": fields.get("signed-by", ""), "Enabled": fields.get("enabled", "yes").lower()}


def read_entries(source_list, parts):
    entries = []
    if os.path.isfile(source_list):
        entries += one_line_entries(open(source_list, encoding="utf-8").read())
    for name in sorted(os.listdir(parts)) if os.path.isdir(parts) else []:
        path = os.path.join(parts, name)
        if name.startswith(NAME + "."):
            continue
        if name.endswith(".list"):
            entries += one_line_entries(open(path, encoding="utf-8").read())
        elif name.endswith(".sources"):
            entries += stanza_entries(open(path, encoding="utf-8").read())
    return [entry for entry in entries if entry["Enabled"] not in ("no", "false", "0")]


def is_debian(entry):
    hosts = [re.sub(r"^[a-z+]+://(?:[^@/]*@)?([^/:]*).*$", r"\1", uri.lower()) for uri in entry["URIs"]]
    return "debian-archive-keyring" in entry["Signed-By"] or \
        all(host == "debian.org" or host.endswith(".debian.org") for host in hosts)


def missing_sources(entries):
    """(address, suite, components, keyring) of each Debian suite that apt installs from and has no sources of."""
    known = {(uri.rstrip("/"), suite) for entry in entries if "deb-src" in entry["Types"]
             for uri in entry["URIs"] for suite in entry["Suites"]}
    wanted = []
    for entry in entries:
        if "deb" not in entry["Types"] or not is_debian(entry):
            continue
        for uri in entry["URIs"]:
            suites = [suite for suite in entry["Suites"] if (uri.rstrip("/"), suite) not in known]
            if suites:
                wanted.append((uri, suites, entry["Components"], entry["Signed-By"]))
    return wanted


def stanzas(wanted):
    text = ""
    for uri, suites, components, keyring in wanted:
        text += f"\nTypes: deb-src\nURIs: {uri}\nSuites: {' '.join(suites)}\n"
        text += f"Components: {' '.join(components)}\n" if components else ""
        text += f"Signed-By: {keyring}\n" if keyring else ""
    return HEADER + text if text else ""


def read_or_empty(path):
    return open(path, encoding="utf-8").read() if os.path.exists(path) else ""


def write_as_root(path, text):
    """Writes the file, or removes it for no text, through sudo where this user may not."""
    folder = os.path.dirname(path)
    as_root = []
    if not os.access(folder, os.W_OK):
        if not shutil.which("sudo"):
            sys.exit(f"{path} must read as follows; ask an administrator to write it:\n{text}")
        as_root = ["sudo"]
    if not text:
        subprocess.run(as_root + ["rm", "-f", path], check=True)
        return
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", delete=False) as staged:
        staged.write(text)
    try:  # into the folder under another name first, so that apt never reads half of it
        subprocess.run(as_root + ["install", "-m", "644", staged.name, path + ".new"], check=True)
        subprocess.run(as_root + ["mv", "-f", path + ".new", path], check=True)
    finally:
        os.unlink(staged.name)


def main():
    source_list, parts = apt_folders()
    target = os.path.join(parts, NAME + ".sources")
    text = stanzas(missing_sources(read_entries(source_list, parts)))
    # Earlier versions also wrote entries in the one-line form.
    old_list = os.path.join(parts, NAME + ".list")
    if os.path.exists(old_list):
        write_as_root(old_list, "")
    if read_or_empty(target) != text:
        write_as_root(target, text)
        print(f"{'Wrote' if text else 'Removed'} {target}", file=sys.stderr)


if __name__ == "__main__":
    main()
