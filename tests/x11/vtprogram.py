"""How the X11 tests start the clock: a copy of the program in a folder of its own, beside
its own settings file as the program keeps them, under the test's zone database, zone
(UTC) and locale; and how they wait for what it shows, on the condition, never for a
fixed time."""
import os
import shutil
import subprocess
import tempfile
import time


# ImageMagick by its own names: a bare "convert" may be some other program's.
CONVERT = shutil.which("convert-im6.q16") or "convert"
IMPORT = shutil.which("import-im6.q16") or "import"


def run(*args, **kwargs):
    """A command's standard output, stripped."""
    return subprocess.run(args, capture_output=True, text=True, **kwargs).stdout.strip()


def xdotool(*args):
    return run("xdotool", *args)


def has_colour(shot, x, y, width, height, colour):
    """Whether any pixel of the area has exactly `colour`, an (r, g, b) tuple."""
    target = "rgb({},{},{})".format(*colour)
    mean = run(CONVERT, shot, "-crop", f"{width}x{height}+{x}+{y}", "+repage",
               "-fill", "black", "+opaque", target, "-fill", "white", "-opaque", target,
               "-format", "%[fx:mean]", "info:")
    return float(mean or 0) > 0


def windows(klass="vtclock"):
    """The program's visible windows: id -> (x, y, width, height). A window that is gone
    by the time its geometry is asked (a menu closing) is left out."""
    found = {}
    for wid in run("xdotool", "search", "--onlyvisible", "--class", klass).split():
        geometry = dict(line.split("=", 1) for line in
                        run("xdotool", "getwindowgeometry", "--shell", wid).splitlines()
                        if "=" in line)
        if all(k in geometry for k in ("X", "Y", "WIDTH", "HEIGHT")):
            found[wid] = tuple(int(geometry[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
    return found


def other_window(exclude):
    """A visible window of the program other than `exclude` (a menu, a dialog, a
    tooltip): its geometry, or None."""
    return next((g for w, g in windows().items() if w != exclude), None)


class Checks:
    """A test's checks, each printed as an "ok:" or "FAIL:" line; call it with the outcome."""

    def __init__(self):
        self.passed = self.failed = 0

    def __call__(self, ok, what, detail=""):
        if ok:
            self.passed += 1
            print(f"ok: {what}")
        else:
            self.failed += 1
            print(f"FAIL: {what} {detail}")
        return ok

    def summary(self):
        """Prints the count and returns the exit status."""
        print(f"{self.passed} passed, {self.failed} failed")
        return 1 if self.failed else 0


def wait_for(predicate, timeout=5.0, every=0.05):
    """The predicate's first true value within `timeout` seconds, else its last value."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(every)
    return predicate()


def voluntary_switches(pid):
    """How often the process has gone to sleep of its own accord: its wake-ups."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("voluntary_ctxt_switches:"):
                return int(line.split()[1])
    return 0


def visible_windows(pid):
    """The ids of the process's visible windows."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           capture_output=True, text=True)
    return found.stdout.split()


def stacking_order():
    """The managed windows' ids (as decimal strings), bottom to top, as the window manager
    stacks them."""
    found = subprocess.run(["xprop", "-root", "-notype", "_NET_CLIENT_LIST_STACKING"],
                           capture_output=True, text=True).stdout
    return [str(int(word.strip(","), 16)) for word in found.split() if word.startswith("0x")]


def frame_of(window):
    """The window's x, y, width and height on the screen; zeros for a window gone."""
    shown = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                           capture_output=True, text=True).stdout
    values = dict(line.split("=", 1) for line in shown.split() if "=" in line)
    return tuple(int(values.get(key, 0)) for key in ("X", "Y", "WIDTH", "HEIGHT"))


def frame_extents(window):
    """The window manager's frame around the window: left, right, top, bottom; None
    before it framed it."""
    found = subprocess.run(["xprop", "-id", window, "-notype", "_NET_FRAME_EXTENTS"],
                           capture_output=True, text=True).stdout
    if "=" not in found:
        return None
    return [int(value) for value in found.split("=", 1)[1].split(",")]


class Program:
    """A copy of the clock in a fresh folder; removed with the folder on close()."""

    def __init__(self, vtclock, zoneinfo=None, locale="C"):
        self.work = tempfile.mkdtemp(prefix="vtclock-")
        self.path = os.path.join(self.work, "vtclock")
        shutil.copy(vtclock, self.path)
        self.settings = os.path.join(self.work, "VtClock.cfg")
        self.env = dict(os.environ, TZ="UTC", LC_ALL=locale)
        if zoneinfo:
            self.env["TZDIR"] = zoneinfo
        self.running = []

    def write_settings(self, content):
        with open(self.settings, "wb") as f:
            f.write(content if isinstance(content, bytes) else content.encode())

    def read_settings(self):
        with open(self.settings, "rb") as f:
            return f.read()

    def write_window_state(self, content):
        with open(self.settings + ".window", "w") as f:
            f.write(content)

    def remove_window_state(self):
        if os.path.exists(self.settings + ".window"):
            os.remove(self.settings + ".window")

    def start(self, *args, env=None, stderr=subprocess.DEVNULL, **kwargs):
        """Starts the copy (its output dropped unless asked for) and returns the process."""
        process = subprocess.Popen([self.path, *args], env=env or self.env, stderr=stderr,
                                   **kwargs)
        self.running.append(process)
        return process

    def run(self, *args, env=None):
        """Runs the copy to its end: (status, standard output, standard error)."""
        done = subprocess.run([self.path, *args], env=env or self.env, capture_output=True,
                              text=True, timeout=30)
        return done.returncode, done.stdout, done.stderr

    @staticmethod
    def shows_window(process, timeout=15):
        return bool(wait_for(lambda: visible_windows(process.pid), timeout, every=0.1))

    def close(self):
        for process in self.running:
            if process.poll() is None:
                process.kill()
                process.wait()
        shutil.rmtree(self.work, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
