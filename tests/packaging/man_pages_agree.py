#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Cyclarium developers
"""The man pages and the --help texts name the same commands and options.

Runs `cyclarium --help`, `cyclarium-cli --help` and every command's --help, and checks
that every option (and every command) they list is in the man page's source, and every
option the man page names is one the help lists. Each command's usage line must name the
same options as the command's entry in the man page.

usage: man_pages_agree.py CYCLARIUM CYCLARIUM_CLI MAN_FOLDER
"""
import os
import re
import subprocess
import sys

OPTION = re.compile(r"(?<![\w-])(--?[A-Za-z][\w-]*)")


def run_help(program, *args):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    done = subprocess.run([program, *args, "--help"], capture_output=True, text=True, env=env,
                          timeout=60)
    if done.returncode != 0:
        sys.exit(f"{program} {' '.join(args)} --help ended with {done.returncode}: {done.stderr}")
    return done.stdout


def man_source(folder, page):
    with open(os.path.join(folder, page + ".1.in"), encoding="utf-8") as f:
        text = f.read()
    # Plain text: roff's escaped hyphens and font switches out of the way.
    text = text.replace("\\-", "-").replace("\\e", "\\")
    return re.sub(r"\\f[BIRP]", "", text)


def options(text):
    return set(OPTION.findall(text))


def section(text, name):
    """The lines of a man page section, up to the next one."""
    match = re.search(r"^\.SH " + name + r"\n(.*?)(?=^\.SH |\Z)", text, re.S | re.M)
    return match.group(1) if match else ""


def command_entries(man):
    """Each command's .TP heading line in the man page's COMMANDS section."""
    entries = {}
    for line in re.findall(r"^\.TP\n\.B (.*)$", section(man, "COMMANDS"), re.M):
        entries[line.split()[0]] = line
    return entries


def main():
    program, cli, folder = sys.argv[1:4]
    problems = []

    def agree(what, in_help, in_man):
        for option in sorted(in_help - in_man):
            problems.append(f"{what}: {option} is in --help but not in the man page")
        for option in sorted(in_man - in_help):
            problems.append(f"{what}: {option} is in the man page but not in --help")

    agree("cyclarium", options(run_help(program)), options(man_source(folder, "cyclarium")))

    top = run_help(cli)
    commands = re.findall(r"^  (\w+)\s", top.split("Commands:\n", 1)[1].split("\n\n", 1)[0], re.M)
    if not commands:
        problems.append("cyclarium-cli --help lists no commands")
    man = man_source(folder, "cyclarium-cli")
    entries = command_entries(man)
    help_options = options(top)
    for command in commands:
        text = run_help(cli, command)
        help_options |= options(text)
        usage = text.splitlines()[0]
        if command not in entries:
            problems.append(f"cyclarium-cli: command {command} has no entry in the man page")
            continue
        agree(f"cyclarium-cli {command} usage", options(usage), options(entries[command]))
    for command in sorted(set(entries) - set(commands)):
        problems.append(f"cyclarium-cli: the man page describes {command}, which --help does not list")
    agree("cyclarium-cli", help_options, options(man))

    for problem in problems:
        print(problem)
    print(f"checked {len(commands)} commands; {len(problems)} disagreements")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
