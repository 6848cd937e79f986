#!/usr/bin/env python3
"""Checks the application manifest of Kalyx32.scr, read from standard input (tools/check-scr.sh
takes it out of the built program). Windows ignores a setting whose element is not in the
namespace it expects, and refuses to start a program whose manifest is not well-formed, so the
elements are looked up by their full names. Prints what is wrong and exits 1, or exits 0."""
import sys
import xml.etree.ElementTree as ET

ASM1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPATIBILITY = "{urn:schemas-microsoft-com:compatibility.v1}"
SETTINGS_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
SETTINGS_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
# Version 6 of the common controls draws the dialogs in the system's visual style. Windows refuses
# to start a program whose dependency it cannot resolve, so every attribute is as it must be.
COMMON_CONTROLS_6 = {
    "type": "win32",
    "name": "Microsoft.Windows.Common-Controls",
    "version": "6.0.0.0",
    "processorArchitecture": "*",
    "publicKeyToken": "6595b64144ccf1df",
    "language": "*",
}
SYSTEMS = {
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}": "Windows 7",
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}": "Windows 8",
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}": "Windows 8.1",
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}": "Windows 10 and 11",
}


def text_of(element):
    return None if element is None else (element.text or "").strip()


def problems_of(manifest):
    try:
        root = ET.fromstring(manifest)
    except ET.ParseError as error:
        return [f"not well-formed XML ({error})"]
    found = []

    def expect(what, got, wanted):
        if got != wanted:
            found.append(f"{what} is {got!r}, not {wanted!r}")

    expect("the root", (root.tag, root.get("manifestVersion")), (ASM1 + "assembly", "1.0"))

    level = root.find(f"{ASM3}trustInfo/{ASM3}security/{ASM3}requestedPrivileges/{ASM3}requestedExecutionLevel")
    expect("the execution level", None if level is None else (level.get("level"), level.get("uiAccess", "false")),
           ("asInvoker", "false"))

    ids = {os.get("Id", "").lower() for os in root.findall(
        f"{COMPATIBILITY}compatibility/{COMPATIBILITY}application/{COMPATIBILITY}supportedOS")}
    for guid, name in SYSTEMS.items():
        if guid not in ids:
            found.append(f"no supportedOS entry for {name}")
    for guid in sorted(ids - SYSTEMS.keys()):
        found.append(f"a supportedOS entry {guid} for no system the program is made for")

    controls = [identity.attrib for identity in root.findall(
        f"{ASM1}dependency/{ASM1}dependentAssembly/{ASM1}assemblyIdentity")]
    expect("the list of dependencies", controls, [COMMON_CONTROLS_6])

    settings = f"{ASM3}application/{ASM3}windowsSettings/"
    aware = text_of(root.find(settings + SETTINGS_2005 + "dpiAware"))
    expect("dpiAware", None if aware is None else aware.lower(), "true/pm")
    awareness = text_of(root.find(settings + SETTINGS_2016 + "dpiAwareness"))
    expect("dpiAwareness", None if awareness is None else [mode.strip() for mode in awareness.split(",")],
           ["PerMonitorV2", "PerMonitor"])
    return found


if __name__ == "__main__":
    problems = problems_of(sys.stdin.buffer.read())
    for problem in problems:
        print(problem)
    sys.exit(1 if problems else 0)
