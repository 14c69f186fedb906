#!/usr/bin/env python3
"""Prints the accessibility tree of the application with the given process id as a screen
reader's client reads it over the bus, one JSON object a line: the names from the application
down ("path"), role, name, description, whether it is showing and enabled, and the value of a
control that has one.
Usage: atspi_tree.py PID"""
import json
import sys
import time

import pyatspi

# The shared module beside this script; no compiled copy is left in the source tree.
sys.dont_write_bytecode = True
from atspi_apps import find_application  # noqa: E402


def walk(node, path, depth=0):
    if node is None or depth > 40:
        return
    entry = {
        "path": path,
        "role": node.getRoleName(),
        "name": node.name,
        "description": node.description,
        "showing": node.getState().contains(pyatspi.STATE_SHOWING),
        "enabled": node.getState().contains(pyatspi.STATE_ENABLED),
    }
    try:
        value = node.queryValue()
        entry["value"] = value.currentValue
        entry["minimum"] = value.minimumValue
        entry["maximum"] = value.maximumValue
    except NotImplementedError:
        pass
    print(json.dumps(entry, ensure_ascii=False))
    for child in node:
        walk(child, path + [node.name], depth + 1)


def main():
    pid = int(sys.argv[1])
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        app = find_application(pid)
        if app is not None:
            walk(app, [])
            return 0
        time.sleep(0.2)
    print("no application with process id", pid, file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
