"""What the drill works with: a saved game, the real binary on a display of its own, and a hand on the mouse."""

import contextlib
import ctypes
import json
import os
import select
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BINARY = Path(os.environ.get("QUORVEX_BINARY", ROOT / "build/release/quorvex"))
ASSETS = ROOT / "assets"

# Whatever takes more seconds than this has hung.
PATIENCE = 120

FILES = {
    "player": "Player/player_data.db",
    "achievements": "Achievements/player_achievements.db",
    "statistics": "Analytics/player_analytics.db",
    "answer log": "Analytics/player_bq_analytics.db",
    "basic": "Questions/player_ans_basic_data.db",
    "special": "Questions/player_ans_special_data.db",
    "stars": "Questions/player_ans_basic_fields_star_data.db",
}

# Places in a window a quarter of the logical screen's size. Each misses the buttons of the screens that follow it,
# so a click too many does no harm. BONUS is the first bonus level, as seen from the fifth field.
WINDOW = "270x480"
PLAY, HINT, NEXT = (135, 395), (205, 430), (210, 378)
BONUS, SKIP, PAY = (41, 395), (135, 420), (207, 262)


class Failure(Exception):
    """The game did what it must not."""


def require(condition, complaint):
    if not condition:
        raise Failure(complaint)


class Save:
    """A data folder, seen from outside."""

    def __init__(self, folder):
        self.folder = Path(folder)

    def path(self, name):
        return self.folder / "Databases" / FILES[name]

    def prepare(self):
        """Turns the tutorials down and makes the hint that answers a question free: the drill wins by it."""
        self.folder.mkdir(exist_ok=True)
        (self.folder / "preferences.json").write_text('{"suTutorialneSpravyPovolene": 0}')
        (self.folder / "remote_settings.json").write_text('{"HintMozogBasicPrice": 0}')

    def edit(self, name, script):
        with contextlib.closing(sqlite3.connect(self.path(name))) as database:
            database.executescript(script)

    @contextlib.contextmanager
    def _copy(self, name):
        """Looking at a copy takes no lock, and leaves a half-done write for the game to roll back."""
        with tempfile.TemporaryDirectory() as folder:
            for suffix in ("", "-journal"):
                with contextlib.suppress(FileNotFoundError):
                    shutil.copyfile(f"{self.path(name)}{suffix}", f"{folder}/copy{suffix}")
            with contextlib.closing(sqlite3.connect(f"{folder}/copy")) as database:
                yield database

    def rows(self, name, query):
        """No rows from a file that cannot be read just now."""
        with self._copy(name) as database, contextlib.suppress(sqlite3.DatabaseError):
            return database.execute(query).fetchall()
        return []

    def statistic(self, key):
        return int(dict(self.rows("statistics", "SELECT * FROM ASTDATA")).get(key, 0))

    def fields_won(self):
        return int(dict(self.rows("player", "SELECT * FROM PDATA")).get("pocetZodpovedanychBasicPolicok", 0))

    def events(self, name):
        log = self.folder / "analytics.jsonl"
        return log.read_text().count(f'"{name}"') if log.exists() else 0

    def progress(self):
        """Everything earned so far, as {(file, what): amount}. In the drill's play no amount ever falls."""
        queries = {
            "player": "SELECT * FROM PDATA WHERE DKEY IN ('coins', 'pocetZodpovedanychBasicPolicok')",
            "achievements": "SELECT ANAME, AOFFUNL FROM ADATA",
            "statistics": "SELECT * FROM ALTDATA WHERE AKEY LIKE 'pocet%' AND AKEY NOT LIKE '%Zaradom%' "
            "UNION SELECT AVALUE, 1 FROM ALTDATA WHERE AKEY = 'playerId'",
            "answer log": "SELECT QUESTION_ID, 1 FROM BQDATA",
            "basic": "SELECT QUESTION_ID, 1 FROM BASIC",
            "special": "SELECT LEVEL_ID, MOZNOSTI_POCET + TF_POCET + PEXESO_POCET FROM SPECIAL",
            "stars": "SELECT FIELD_ID, 1 + IS_STAR FROM STARS",
        }
        return {(name, what): int(amount or 0) for name in FILES for what, amount in self.rows(name, queries[name])}

    def changed_since(self, earlier):
        return {name for (name, _), _ in self.progress().items() - earlier.items()}

    def require_kept(self, earlier, but=None):
        now = self.progress()
        lost = [key for key, amount in earlier.items() if key[0] != but and now.get(key, -1) < amount]
        require(not lost, f"lost {lost}")

    def require_integrity(self):
        for name in FILES:
            verdict = self.rows(name, "PRAGMA integrity_check")
            require(verdict == [("ok",)], f"{FILES[name]} fails its integrity check: {verdict}")

    def is_mid_write(self):
        return any(self.folder.rglob("*-journal"))

    def await_writes(self, count, goes_on):
        """Returns the instant that so many writes have begun, each of which makes a journal."""
        libc = ctypes.CDLL(None)
        created = 0x100
        with open(libc.inotify_init1(os.O_CLOEXEC), "rb", buffering=0) as notices:
            for folder in {self.path(name).parent for name in FILES}:
                folder.mkdir(parents=True, exist_ok=True)
                libc.inotify_add_watch(notices.fileno(), bytes(folder), created)
            while count > 0 and goes_on():
                if select.select([notices], [], [], 0.1)[0]:
                    count -= notices.read(65536).count(b"-journal")


@contextlib.contextmanager
def running(*command, **options):
    with subprocess.Popen(command, stdout=subprocess.PIPE, text=True, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


@contextlib.contextmanager
def virtual_display():
    options = f"-displayfd 1 -noreset -nolisten tcp -screen 0 {WINDOW}x24"
    with running("Xvfb", *options.split(), stderr=subprocess.DEVNULL) as server:
        yield f":{int(server.stdout.readline())}"


@contextlib.contextmanager
def locked(file):
    """From another process, because a process drops its locks on a file whenever it closes that file."""
    script = "import sqlite3, sys; d = sqlite3.connect(sys.argv[1]); d.execute('BEGIN EXCLUSIVE'); print(); input()"
    with running(sys.executable, "-uc", script, file, stdin=subprocess.PIPE) as holder:
        holder.stdout.readline()
        yield


@contextlib.contextmanager
def small_disk(folder):
    folder.mkdir()
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=512k", "none", folder], check=True)
    try:
        yield folder
    finally:
        subprocess.run(["umount", "--lazy", folder], check=True)


@contextlib.contextmanager
def filled(disk):
    with contextlib.suppress(OSError), open(disk / "ballast", "wb", buffering=0) as ballast:
        while True:
            ballast.write(bytes(4096))
    yield
    (disk / "ballast").unlink()


class Game:
    """One run of the binary. Each move ends when its effect is on the disk or when the game has ended."""

    def __init__(self, save, display, **environment):
        self.save = save
        self._display = display
        self._starts = save.statistic("pocetOtvoreniHry")
        self._console = tempfile.TemporaryFile("a+", errors="replace")
        usual = {"DISPLAY": display, "SDL_AUDIODRIVER": "dummy", "DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent"}
        self.process = subprocess.Popen(
            [BINARY, "--window", WINDOW, "--data-dir", save.folder], env=usual | environment, stderr=self._console
        )

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()

    def console(self):
        self._console.seek(0)
        return self._console.read()

    def is_running(self):
        return self.process.poll() is None

    def click_until(self, done, *places):
        """The game ignores clicks while it moves, so they are repeated."""
        clicks = [word for x, y in places for word in f"mousemove {x} {y} mousedown 1 mouseup 1".split()]
        deadline = time.monotonic() + PATIENCE
        while self.is_running() and not done():
            require(time.monotonic() < deadline, f"hangs, having said: {self.console()!r}")
            if clicks:
                subprocess.run(["xdotool", *clicks], env=os.environ | {"DISPLAY": self._display}, check=True)
            time.sleep(0.25)

    def await_start(self):
        self.click_until(lambda: self.save.statistic("pocetOtvoreniHry") > self._starts)

    def open_field(self):
        """From the menu. If the statistics cannot tell that the field is open, the clicks go on and play it."""
        _, y = json.loads((ASSETS / "levels/board.json").read_text())["blocks"][0]["fields"][self.save.fields_won()]
        field = (135, (y - 240) // 4)
        begun = self.save.statistic("pocetZacatychBasicPolicok")
        ended = self.save.events("basic_basic_minigame")
        self._field_is_over = lambda: self.save.events("basic_basic_minigame") > ended
        self.click_until(
            lambda: self.save.statistic("pocetZacatychBasicPolicok") > begun or self._field_is_over(), PLAY, field
        )

    def finish_field(self):
        self.click_until(self._field_is_over, HINT)

    def play_field(self):
        self.open_field()
        self.finish_field()

    def collect_coins(self):
        before = self.save.progress().get(("player", "coins"), 0)
        self.click_until(lambda: self.save.progress().get(("player", "coins"), 0) > before, NEXT)

    def skip_bonus_level(self):
        self.click_until(lambda: self.save.events("bonus_skip"), PLAY, BONUS, SKIP, PAY)

    def close(self):
        """Gives the exit status."""
        self.process.terminate()
        try:
            return self.process.wait(PATIENCE)
        except subprocess.TimeoutExpired:
            raise Failure("does not close") from None
