#!/usr/bin/env python3
"""Checks kalyx.xml, the page the X screen-saver daemon's settings program shows for kalyx: it has
what the daemon's own pages share (the --root command, the frame-rate slider and box), it uses only
the elements the settings program knows, and every option on it gives a command line that runs.

Each line is made as the settings program makes it (values shell-quoted by its rule, appended to
the command) and run through the shell as the daemon runs it, recording a frame without a display,
where a bad value ends the program with 2 instead of being left out.

Usage: check-settings-page.py KALYX_XML KALYX_PROGRAM
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# The elements the settings program reads; others it ignores, which would hide an option.
KNOWN = {"screensaver", "command", "fullcommand", "number", "boolean", "select", "option", "string",
         "file", "hgroup", "vgroup", "xscreensaver-updater", "xscreensaver-text", "xscreensaver-image",
         "_description", "video", "fakepreview", "fake"}

# Values typed into the text fields: good ones, with blanks and characters the shell cares about.
STRING_SAMPLES = {
    "screens": ["1,2,5", "1, 2", "6"],
    "text": ["RED ALERT||ALL HANDS", "it's \"red\" $HOME & more!"],
}


def shell_quoted(value):
    """The settings program's quoting: in double quotes, with ! " $ escaped, when anything in the
    value needs it."""
    special = set(" '#%&()*") | {chr(c) for c in range(0, 33)}
    needs = value == "" or any(c in special or ord(c) >= 127 or c in '!"$' for c in value)
    if not needs:
        return value
    return '"' + "".join("\\" + c if c in '!"$' else c for c in value) + '"'


def switches(root):
    """(label, switch text) for every setting of every control, as the settings program writes them."""
    for element in root.iter():
        kind = element.tag
        if kind == "number":
            bounds = [element.get(name) for name in ("low", "high", "default")]
            integral = not any("." in b for b in bounds)
            low, high, default = (float(b) for b in bounds)
            for value in sorted({low, high, default, (low + high) / 2}):
                text = "%d" % round(value) if integral else "%g" % value
                yield element.get("id"), element.get("arg").replace("%", shell_quoted(text))
        elif kind == "boolean":
            for attribute in ("arg-set", "arg-unset"):
                if element.get(attribute):
                    yield element.get("id"), element.get(attribute)
        elif kind == "option" and element.get("arg-set"):
            yield element.get("id"), element.get("arg-set")
        elif kind == "string":
            for value in STRING_SAMPLES.get(element.get("id"), ["x"]):
                yield element.get("id"), element.get("arg").replace("%", shell_quoted(value))


def main():
    page, program = sys.argv[1], os.path.abspath(sys.argv[2])
    root = ET.parse(page).getroot()
    problems = []
    if root.tag != "screensaver" or root.get("name") != "kalyx":
        problems.append("the root element is not <screensaver name=\"kalyx\">")
    unknown = sorted({e.tag for e in root.iter()} - KNOWN)
    if unknown:
        problems.append("elements the settings program does not know: %s" % ", ".join(unknown))
    command = root.find("command")
    if command is None or command.get("arg") != "--root":
        problems.append("the command is not --root, as the daemon's own pages have it")
    if not any(e.get("arg-set") == "--fps" and e.get("_label") == "Show frame rate" for e in root.iter("boolean")):
        problems.append("no \"Show frame rate\" box setting --fps")
    delay = [e for e in root.iter("number") if e.get("id") == "delay"]
    if not delay or delay[0].get("arg") != "--delay %" or delay[0].get("convert") != "invert":
        problems.append("no frame-rate slider setting --delay, inverted as the daemon's pages have it")
    if root.find("xscreensaver-updater") is None or root.find("_description") is None:
        problems.append("no <xscreensaver-updater/> or <_description>")

    lines = [command.get("arg") + " " + switch for _, switch in switches(root)]
    lines.append(" ".join([command.get("arg")] + [switch for _, switch in switches(root)]))
    with tempfile.TemporaryDirectory() as work:
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XSCREENSAVER_WINDOW")}
        env.update(XDG_CONFIG_HOME=work + "/config", XDG_STATE_HOME=work + "/state", HOME=work)
        for line in lines:
            command_line = "exec %s %s --record %s/frame.png --seconds 1 --size 64x48" % (program, line, work)
            run = subprocess.run(["sh", "-c", command_line], env=env, capture_output=True, text=True, timeout=120)
            if run.returncode != 0 or run.stderr:
                problems.append("kalyx %s: code %d, %s" % (line, run.returncode, run.stderr.strip()))
        print("settings page: %d command lines run" % len(lines))
    for problem in problems:
        print("check-settings-page: " + problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
