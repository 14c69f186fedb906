#!/usr/bin/env python3
"""Finds the showing control of the given name in the accessibility tree of the application with
the given process id and runs its action of the given name, as a screen reader's user would.
Usage: atspi_action.py PID NAME ACTION"""
import sys
import time

import pyatspi

# The shared module beside this script; no compiled copy is left in the source tree.
sys.dont_write_bytecode = True
from atspi_apps import find_application  # noqa: E402


def find_named(node, name, depth=0):
    if node is None or depth > 40:
        return None
    if node.name == name and node.getState().contains(pyatspi.STATE_SHOWING):
        try:
            node.queryAction()
            return node
        except NotImplementedError:
            pass
    for child in node:
        found = find_named(child, name, depth + 1)
        if found is not None:
            return found
    return None


def main():
    pid, name, wanted = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        app = find_application(pid)
        control = find_named(app, name) if app is not None else None
        if control is not None:
            action = control.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            print("found", name, "actions", names)
            if wanted not in names:
                return 2
            action.doAction(names.index(wanted))
            return 0
        time.sleep(0.2)
    print("no control named", name)
    return 1


if __name__ == "__main__":
    sys.exit(main())
