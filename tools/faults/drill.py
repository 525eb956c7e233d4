#!/usr/bin/python3
"""Does to the release binary what an unkind world would, and prints how each case ended.

    tools/faults/drill.py                 everything; it takes some ten minutes
    tools/faults/drill.py locked stars    only the cases whose names have all of these words

A case passes when the game plays on, or ends by itself with status 1 and a message that names the file; and when
nothing saved is lost and no damaged file is touched. Needs python3, xvfb and xdotool, and a built game. The full
disks are real ones, which a user who may not make a namespace must be root to mount.
"""

import argparse
import collections
import contextlib
import multiprocessing
import os
import random
import shutil
import signal
import sys
import tempfile
import threading
import time
from functools import partial
from pathlib import Path

from rig import ASSETS, FILES, Failure, Game, Save, filled, locked, require, small_disk, virtual_display

# What becomes of a file's bytes; None deletes the file.
DAMAGE = {
    "missing": lambda sound: None,
    "empty": lambda sound: b"",
    "truncated to a byte": lambda sound: sound[:1],
    "truncated by half": lambda sound: sound[: len(sound) // 2],
    "truncated by 9 bytes": lambda sound: sound[:-9],
    "garbage": lambda sound: random.Random(0).randbytes(len(sound)),
}

# One of each kind, among those that winning a field uses.
ASSET_FILES = [
    "texts/en.json",
    "questions/en/set.json",
    "questions/en/travel/places.json",
    "levels/board.json",
    "levels/blocks.json",
    "levels/bonus-levels.json",
    "connectivity.json",
    "art/brand/icon.svg",
    "art/ui/panel.svg",
    "art/landscapes/1.svg",
    "audio/events.json",
    "audio/effects/click.ogg",
    "audio/music/default.ogg",
]


def damage(file, kind):
    """Gives what the file holds afterwards."""
    damaged = DAMAGE[kind](file.read_bytes())
    if damaged is None:
        file.unlink()
    else:
        file.write_bytes(damaged)
    return damaged


def ending(game, subject):
    """Closes a game that has played on. One that has given up must have named the subject."""
    status = game.close()
    if status == 0:
        return "plays on, and says so" if subject in game.console() else "plays on"
    require(status == 1, f"ended with status {status}: {game.console()!r}")
    require(subject in game.console().partition("quorvex: ")[2], f"does not name {subject}: {game.console()!r}")
    return "message, status 1"


def require_recovery(save, display):
    """With the fault gone, the files are sound and the game starts on them and takes clicks."""
    save.require_integrity()
    progress = save.progress()
    with Game(save, display) as game:
        game.open_field()
        require(game.is_running() and game.close() == 0 and not game.console(), f"then: {game.console()!r}")
    save.require_integrity()
    save.require_kept(progress)


def undisturbed(save, display):
    """Shows that the drill's clicks still fit the screens, and that its play writes what the cases take it to."""
    before = save.progress()
    with Game(save, display) as game:
        game.play_field()
        game.collect_coins()
        require(ending(game, "quorvex") == "plays on", game.console())
    written = save.changed_since(before)
    require(written == FILES.keys() - {"special", "answer log"}, f"a won field wrote to {written}")
    return "plays on"


def killed(save, display, first_start, in_a_write):
    """Kills the game after a random time, or the instant it begins a write chosen at random."""
    if first_start:
        shutil.rmtree(save.folder)
        save.prepare()
    # What the laying down of the files takes, and what a start and a won field take.
    seconds, writes = (0.5, 22) if first_start else (15, 44)
    seen = save.progress()

    def strike():
        if in_a_write:
            save.await_writes(random.randint(1, writes), game.is_running)
        else:
            time.sleep(random.uniform(0, seconds))
        game.process.kill()

    with Game(save, display) as game:
        killer = threading.Thread(target=strike)
        killer.start()
        for move in (game.open_field, game.finish_field, game.collect_coins):
            move()
            seen |= save.progress()
        game.process.kill()
        killer.join()
        require(game.process.wait() == -signal.SIGKILL, f"ended by itself: {game.console()!r}")

    mid_write = save.is_mid_write()
    save.require_kept(seen)
    require_recovery(save, display)
    return "recovers from a half-done write" if mid_write else "recovers"


def faulty_database(save, display, name, fault, playing):
    """The play is chosen to write to that file. Only the answer log is written by no play at all."""
    file = save.path(name)
    sound = file.read_bytes()
    before = save.progress()
    damaged = None

    with contextlib.ExitStack() as lasting:
        if fault == "on a full disk":
            disk = lasting.enter_context(small_disk(save.folder / "disk"))
            file.symlink_to(shutil.move(file, disk))

        with contextlib.ExitStack() as faults:

            def inflict():
                nonlocal damaged
                if fault in DAMAGE:
                    damaged = damage(file, fault)
                else:
                    faults.enter_context(locked(file) if fault == "locked" else filled(disk))

            if not playing:
                inflict()
            game = faults.enter_context(Game(save, display))
            begin, finish = (
                (game.await_start, game.skip_bonus_level) if name == "special" else (game.open_field, game.finish_field)
            )
            begin()
            if playing:
                inflict()
            finish()
            outcome = ending(game, file.name)

        if outcome == "plays on" and name != "answer log":
            require(not damaged and name in save.changed_since(before), "loses progress without a word")
        if damaged:
            require(file.read_bytes() == damaged, "the damaged file was changed")
            file.write_bytes(sound)
        save.require_kept(before, but=name if fault in ("missing", "empty") else None)
        require_recovery(save, display)
    return outcome


def full_disk(save, display, moment):
    with small_disk(save.folder.with_name("disk")) as disk:
        if moment != "at the first start":
            shutil.copytree(save.folder, disk / "save")
        save = Save(disk / "save")
        before = save.progress()
        with contextlib.ExitStack() as faults:
            if moment != "while playing":
                faults.enter_context(filled(disk))
            game = faults.enter_context(Game(save, display))
            game.open_field()
            if moment == "while playing":
                faults.enter_context(filled(disk))
            game.finish_field()
            outcome = ending(game, str(save.folder))
        save.require_kept(before)
        save.prepare()
        require_recovery(save, display)
    return outcome


def damaged_asset(save, display, name, fault):
    assets = shutil.copytree(ASSETS, save.folder.with_name("assets"))
    damage(assets / name, fault)
    before = save.progress()
    with Game(save, display, QUORVEX_ASSETS=assets) as game:
        game.play_field()
        # A bank is found by looking in its folder, so only the folder can be blamed for lacking one.
        outcome = ending(game, str(Path(name).parent) if fault == "missing" and "/" in name else name)
    save.require_kept(before)
    return outcome


def damaged_settings(save, display, name, fault):
    damaged = damage(save.folder / name, fault)
    before = save.progress()
    with Game(save, display) as game:
        game.await_start()
        outcome = ending(game, name)
    require(damaged is None or outcome != "plays on", "says nothing")
    require(damaged is None or damaged in map(Path.read_bytes, save.folder.glob(f"{name}*")), "the file is gone")
    save.require_kept(before)
    return outcome


def lacking(save, display, subject, **environment):
    before = save.progress()
    with Game(save, display, **environment) as game:
        game.play_field()
        outcome = ending(game, subject)
    save.require_kept(before)
    return outcome


def cases(kills):
    """Pairs of a name and a function of a save and a display."""
    for start, share in (("a first start", 1), ("play", 3)):
        for moment in ("a random time", "a random write"):
            case = partial(killed, first_start=start != "play", in_a_write=moment == "a random write")
            yield from [(f"killed in {start} at {moment}", case)] * (kills * share // 8)
    for name in FILES:
        for fault in (*DAMAGE, "locked", "on a full disk"):
            for moment in ("at start", "while playing"):
                case = partial(faulty_database, name=name, fault=fault, playing=moment == "while playing")
                yield f"database {name}: {fault} {moment}", case
    for moment in ("at the first start", "at start", "while playing"):
        yield f"the whole folder on a full disk {moment}", partial(full_disk, moment=moment)
    for fault in ("missing", "empty", "truncated by half", "garbage"):
        for name in ASSET_FILES:
            yield f"asset {name}: {fault}", partial(damaged_asset, name=name, fault=fault)
        for name in ("preferences.json", "remote_settings.json", "game_services.json"):
            yield f"settings {name}: {fault}", partial(damaged_settings, name=name, fault=fault)
    yield "no display", partial(lacking, subject="no display", DISPLAY="")
    yield "no display at its address", partial(lacking, subject="no display", DISPLAY=":9999")
    yield "no audio", partial(lacking, subject="without sound", SDL_AUDIODRIVER="alsa", AUDIODEV="absent")


def lay_down(save):
    """A save with rows in every file, one field short of an achievement and with a bonus level in reach."""
    save.prepare()
    with virtual_display() as display, Game(save, display) as game:
        game.play_field()
        require(game.close() == 0, game.console())
    save.edit("player", "UPDATE PDATA SET DVALUE = 4 WHERE DKEY = 'pocetZodpovedanychBasicPolicok'")
    save.edit("statistics", "UPDATE ASTDATA SET AVALUE = 4 WHERE AKEY = 'pocetZodpovedanychBasicPolicok'")
    save.edit("special", "INSERT INTO SPECIAL VALUES (1, 7, 0, 0)")
    save.edit("answer log", "INSERT INTO BQDATA VALUES (7, 'A')")
    (save.folder / "game_services.json").write_text('{"signedIn": false, "unlocked": []}')


def run(model, named_case):
    name, case = named_case
    with tempfile.TemporaryDirectory() as folder, virtual_display() as display:
        try:
            return name, case(Save(shutil.copytree(model, Path(folder) / "save")), display)
        except Failure as failure:
            return name, f"FAILED: {failure}"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("words", nargs="*")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--jobs", type=int, default=2 * os.cpu_count(), help="cases at a time; they mostly wait")
    options = parser.parse_args()

    if "DRILL_IS_CONFINED" not in os.environ:
        # In namespaces of its own, the drill leaves neither a mount nor a process behind, however it ends.
        unshare = "unshare --mount-proc --pid --kill-child".split() + (["--map-root-user"] if os.getuid() else [])
        os.execvpe("unshare", [*unshare, sys.executable, *sys.argv], os.environ | {"DRILL_IS_CONFINED": "1"})

    chosen = [case for case in cases(options.kills) if all(word in case[0] for word in options.words)]
    tally = collections.Counter()
    with tempfile.TemporaryDirectory() as model, multiprocessing.Pool(options.jobs) as pool:
        lay_down(Save(model))
        for name, outcome in pool.imap(partial(run, model), [("undisturbed", undisturbed), *chosen]):
            print(f"{name:62} {outcome}", flush=True)
            tally[outcome.partition(":")[0]] += 1
    print("", *(f"{count:4} {outcome}" for outcome, count in tally.most_common()), sep="\n")
    return 1 if tally["FAILED"] else 0


if __name__ == "__main__":
    sys.exit(main())
