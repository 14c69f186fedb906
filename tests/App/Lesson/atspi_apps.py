"""What the accessibility scripts share: finding the application of a process on the bus."""
import pyatspi
from gi.repository import GLib


def find_application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except GLib.GError:
            # Other test programs share the bus: one that ended while being listed is defunct.
            continue
    return None
