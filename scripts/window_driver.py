"""Drives the program's real window from outside, as a screen reader does:
through its accessibility tree over AT-SPI.

Controls are found by their role and accessible name, within their page
where captions repeat across pages ("Далее", "Вычислить"); buttons and tabs
are pressed through their AT-SPI actions; where a real pointer event is
needed (hovering, a right click) the point comes from the control's extents
as AT-SPI reports them. Every wait is for a state (a window appears, a page
shows, a text changes), polled with a timeout that names what was awaited.

Run with Debian's /usr/bin/python3 (pyatspi is a Debian package), on an X
display, inside a session bus of its own (dbus-run-session); Program brings
up the accessibility bus and the program. Pointer and keys go through
xdotool, pictures through ImageMagick's import.
"""

import atexit
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402  (Debian's python3-gi)

__all__ = [
    "DriverError", "Program", "activate", "active", "centre", "click", "current_page",
    "extents", "fail", "find", "find_all", "focus", "key", "main_guard", "optimum_ring",
    "page", "picture", "point_at", "press", "replace_text", "sensitive", "show_page", "showing",
    "tab",
    "text", "type_text", "wait_for", "xdotool",
]

# Seconds a state may take to come before the wait gives up.
TIMEOUT = 20.0


class DriverError(Exception):
    pass


def fail(message):
    raise DriverError(message)


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls `probe` until it returns a true value, which it returns; fails
    naming `what` after `timeout` seconds."""
    deadline = time.monotonic() + timeout
    error = None
    while True:
        _pump()
        try:
            value = probe()
        except Exception as e:  # the tree changes under the probe: try again
            value, error = None, e
        if value:
            return value
        if time.monotonic() > deadline:
            fail(f"timed out waiting for {what}" + (f" ({error})" if error else ""))
        time.sleep(0.05)


def _bus_launcher_ready():
    result = subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
         "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
        capture_output=True, text=True)
    return result.returncode == 0 and "boolean true" in result.stdout


pyatspi = None  # imported once the accessibility bus is there
_context = None  # GLib's main context, which delivers the tree's events


def _pump():
    while _context is not None and _context.iteration(False):
        pass


def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], check=True)


_bus = None  # the accessibility bus launcher, started once


def _start_bus(log):
    global _bus, pyatspi, _context
    if _bus is not None:
        return
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        fail("no session bus: run under dbus-run-session")
    _bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                            stdout=subprocess.DEVNULL, stderr=log)
    atexit.register(_stop, _bus)
    wait_for("the accessibility bus", _bus_launcher_ready)
    import pyatspi as module
    from gi.repository import GLib
    pyatspi = module
    _context = GLib.MainContext.default()
    # Read every name, state and child afresh: the tree changes as the
    # window works.
    Atspi.get_desktop(0).set_cache_mask(Atspi.Cache.NONE)


def _stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Program:
    """The program, started with its accessibility on, and its tree."""

    def __init__(self, argv, log, env=None):
        _start_bus(log)
        # Menus are not among the application's windows: they make themselves
        # known by an event as they show.
        self._menus = []
        self._listener = Atspi.EventListener.new(self._showing_changed)
        self._listener.register("object:state-changed:showing")
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **(env or {}))
        self.process = subprocess.Popen(argv, env=environment, stdout=log, stderr=log)
        atexit.register(_stop, self.process)
        self.name = os.path.basename(argv[0])
        self.app = wait_for(f"{self.name} in the accessibility tree", self._find_app)

    def _find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == self.name:
                try:
                    if app.get_process_id() == self.process.pid:
                        return app
                except Exception:
                    pass
        return None

    def _showing_changed(self, event):
        try:
            menu = event.source is not None and event.source.getRoleName() == "popup menu"
        except Exception:  # an object already gone
            return
        if menu:
            self._menus = [m for m in self._menus if not same(m, event.source)]
            if event.detail1:
                self._menus.append(event.source)

    def menu(self, item):
        """Waits for a popup menu that offers `item` and returns it."""
        return wait_for(f"a menu with {item!r}", lambda: next(
            (m for m in self._menus if showing(m) and find_all(m, "menu item", item)), None))

    def menu_gone(self, menu):
        wait_for("the menu to close", lambda: not any(same(m, menu) for m in self._menus))

    def stop(self):
        """Ends the program if it still runs."""
        self._listener.deregister("object:state-changed:showing")
        _stop(self.process)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()

    def running(self):
        return self.process.poll() is None

    # Windows: the top-level objects of the application.

    def windows(self):
        return [self.app.getChildAtIndex(i) for i in range(self.app.childCount)]

    def window(self, name, role=None):
        """Waits for a showing top-level window called `name` (a regular
        expression matched in full) and returns it."""
        def probe():
            for w in self.windows():
                if (w is not None and re.fullmatch(name, w.name)
                        and (role is None or w.getRoleName() == role) and showing(w)):
                    return w
            return None
        return wait_for(f"the window {name!r}", probe)

    def x_window(self, window):
        """The X window of a top-level window of the program: the one of its
        visible windows that stands where the tree says."""
        def probe():
            found = subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                capture_output=True, text=True).stdout.split()
            for xid in found:
                info = subprocess.run(["xwininfo", "-id", xid], capture_output=True,
                                      text=True).stdout
                fields = dict(line.strip().rsplit(":", 1) for line in info.splitlines()
                              if line.count(":") == 1)
                where = tuple(int(fields.get(k, -1)) for k in (
                    "Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))
                if where == extents(window):
                    return int(xid)
            return None
        return wait_for(f"the X window of {window.name!r}", probe)

    def make_active(self, window):
        """Gives a window the keyboard, as a user's window has it (without a
        window manager, no click has done so yet)."""
        xdotool("windowfocus", "--sync", self.x_window(window))
        wait_for(f"{window.name!r} to be active", lambda: active(window))

    def window_gone(self, window, what):
        wait_for(f"{what} to close", lambda: not any(
            same(w, window) and showing(w) for w in self.windows()))


def same(a, b):
    try:
        return a is not None and b is not None and a.path == b.path
    except Exception:
        return False


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def sensitive(accessible):
    """Enabled: the user can act on it."""
    return accessible.getState().contains(pyatspi.STATE_SENSITIVE)


def active(window):
    return window.getState().contains(pyatspi.STATE_ACTIVE)


def descendants(root):
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find_all(root, role, name=None):
    return [a for a in descendants(root)
            if a.getRoleName() == role and (name is None or a.name == name)]


def find(root, role, name=None):
    """The one object under `root` with this role (an AT-SPI role name such as
    "push button") and accessible name."""
    found = find_all(root, role, name)
    what = f"{role} {name!r}" if name is not None else role
    if not found:
        fail(f"no {what} under {root.getRoleName()} {root.name!r}")
    if len(found) > 1:
        fail(f"{len(found)} objects {what} under {root.getRoleName()} {root.name!r}")
    return found[0]


# The pages of a tab widget: its tab list names them, and the stack beside
# it holds the pages in the tabs' order.

def tab(window, name):
    return find(find(window, "page tab list"), "page tab", name)


def page(window, name):
    tabs = find(window, "page tab list")
    names = [tabs.getChildAtIndex(i).name for i in range(tabs.childCount)]
    if name not in names:
        fail(f"no page {name!r} among {names}")
    stack = find(tabs.parent, "layered pane")
    return stack.getChildAtIndex(names.index(name))


def current_page(window, name):
    """Waits until the page `name` is the one shown and returns it."""
    return wait_for(f"the page {name!r}",
                    lambda: showing(page(window, name)) and page(window, name))


def show_page(window, name):
    """Selects the page `name` by its tab and waits until it shows."""
    press(tab(window, name))
    return current_page(window, name)


# Acting on a control.

def press(accessible, action="Press"):
    """Does the control's action, as a screen reader's user would."""
    actions = accessible.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == action:
            actions.doAction(i)
            return
    fail(f"{accessible.getRoleName()} {accessible.name!r} has no action {action!r}")


def activate(button):
    """Moves the focus to a button and presses it, as a screen reader's user
    does (and as a click does)."""
    focus(button)
    press(button)


def focus(accessible):
    """Gives the control the focus (its window being the active one)."""
    accessible.queryComponent().grabFocus()
    wait_for(f"the focus on {accessible.getRoleName()} {accessible.name!r}",
             lambda: accessible.getState().contains(pyatspi.STATE_FOCUSED))


def extents(accessible):
    """x, y, width, height on the screen."""
    e = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def centre(accessible):
    x, y, w, h = extents(accessible)
    return x + w // 2, y + h // 2


def point_at(x, y):
    xdotool("mousemove", x, y)


def click(accessible, button=1):
    """A real click at the middle of the control."""
    x, y = centre(accessible)
    xdotool("mousemove", x, y, "click", button)


def key(*keys):
    xdotool("key", *keys)


def type_text(text):
    xdotool("type", "--delay", 20, text)


def text(accessible):
    t = accessible.queryText()
    return t.getText(0, t.characterCount)


def replace_text(field, value):
    """Types `value` over the text of a field, with the keyboard."""
    focus(field)
    key("ctrl+a")
    type_text(value)
    wait_for(f"{field.name!r} to read {value!r}", lambda: text(field) == value)


# The charts.

# How a chart's description places the optimum's ring: pixels from its left
# and top edges.
_RING = re.compile(r"Кольцо оптимума: в (\d+) пикс\. от левого и в (\d+) пикс\. "
                   r"от верхнего края графика")


def optimum_ring(chart, sentence=_RING):
    """Where the chart's optimum ring is on the screen, from its description:
    the two numbers of `sentence` (in another language, its translation)."""
    match = wait_for(f"the optimum's ring in the description of {chart.name!r}",
                     lambda: sentence.search(chart.description))
    x, y, _, _ = extents(chart)
    return x + int(match.group(1)), y + int(match.group(2))


# Pictures.

def _grab(arguments):
    return subprocess.run(["import", *arguments, "ppm:-"], check=True,
                          capture_output=True).stdout


def picture(arguments, path):
    """Saves with ImageMagick's import, once two grabs in a row are the same:
    the window has painted what it was asked to."""
    last = _grab(arguments)
    def settled():
        nonlocal last
        now = _grab(arguments)
        same_picture = now == last
        last = now
        return same_picture
    wait_for(f"the picture for {path} to settle", settled)
    subprocess.run(["convert", "ppm:-", path], input=last, check=True)
    print(path)


def main_guard(function):
    """Runs `function`, printing a driver's failure as a message, not a trace."""
    try:
        function()
    except DriverError as error:
        print(error, file=sys.stderr)
        sys.exit(1)
