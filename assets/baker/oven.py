"""Brings the pack up to date: runs the sources that changed, then the jobs that changed, and removes what is stale."""

import fcntl
import importlib
import io
import json
import multiprocessing
import os
import pickle
import sys
import time
import traceback
import zlib
from concurrent.futures import ProcessPoolExecutor, as_completed
from pathlib import Path

from . import jobs, raster
from .sources import Sources, digest


class Ledger:
    """What was baked last time: each source's fingerprint and jobs, each job's files with their checksums, and the
    boxes of the drawings that each module measured."""

    def __init__(self, out, settings):
        self._out = out
        self._path = out.parent / f"{out.name}.ledger.json"
        self._settings = settings
        try:
            stored = json.loads(self._path.read_text())
        except (OSError, ValueError):
            stored = {}
        self._written = {path for files in stored.get("jobs", {}).values() for path in files}
        if stored.get("settings") != settings:
            stored = {}
        self.sources = stored.get("sources", {})
        self.jobs = {key: files for key, files in stored.get("jobs", {}).items() if self._intact(files)}
        self.boxes = stored.get("boxes", {})

    def is_current(self, source, fingerprint):
        entry = self.sources.get(source)
        return entry and entry["fingerprint"] == fingerprint and all(key in self.jobs for key in entry["jobs"])

    def known_boxes(self):
        return {key: tuple(box) for boxes in self.boxes.values() for key, box in boxes.items()}

    def clashes(self):
        """(source, reason) for every file that two jobs write."""
        writers = {}
        for source, entry in self.sources.items():
            for key in entry["jobs"]:
                for path in self.jobs.get(key, ()):
                    first_source, first_key = writers.setdefault(path, (source, key))
                    if first_key != key:
                        yield source, f"{path} is also made by {first_source}"

    def close(self):
        """Removes the files that no source makes any more, and saves."""
        wanted = {key for entry in self.sources.values() for key in entry["jobs"]}
        self.jobs = {key: files for key, files in self.jobs.items() if key in wanted}
        for path in self._written.difference(*self.jobs.values()):
            (self._out / path).unlink(missing_ok=True)
        self.boxes = {module: boxes for module, boxes in self.boxes.items() if module in self.sources}
        self._path.write_text(json.dumps(
            {"settings": self._settings, "sources": self.sources, "jobs": self.jobs, "boxes": self.boxes}))

    def _intact(self, files):
        try:
            return all(zlib.crc32((self._out / path).read_bytes()) == checksum for path, checksum in files.items())
        except OSError:
            return False


def bake(root, out, scrambler, only=None):
    """Bakes the sources below `root` (or `only` some folders or files) into `out`; returns the failures as texts."""
    out.mkdir(parents=True, exist_ok=True)
    sys.path.insert(0, str(root))
    sys.dont_write_bytecode = True  # Compiled files are checked by time, and would hide a quick edit.
    folder = os.open(out, os.O_RDONLY)
    try:
        fcntl.flock(folder, fcntl.LOCK_EX)  # Two builds may share one pack.
        return _bake(Sources(root), out, scrambler, only)
    finally:
        os.close(folder)
        sys.path.remove(str(root))


def _bake(sources, out, scrambler, only):
    started = time.monotonic()
    ledger = Ledger(out, scrambler.settings)
    names = sources.find()
    ledger.sources = {name: entry for name, entry in ledger.sources.items() if name in names}
    changed = [name for name in _select(names, only) if not ledger.is_current(name, sources.fingerprint(name))]

    failures = []
    raster.known_boxes = ledger.known_boxes()  # The workers are forked with them.
    with ProcessPoolExecutor(len(os.sched_getaffinity(0)), multiprocessing.get_context("fork")) as pool:
        waiting = _describe_all(pool, sources, changed, ledger, failures)
        _run_all(pool, sources.root, waiting, out, scrambler, ledger, failures)
    failures += [f"{sources.file_of(name)}: error: {reason}" for name, reason in ledger.clashes()]
    ledger.close()
    print(f"Resource pack: {len(waiting)} of {len(ledger.jobs)} jobs run in {time.monotonic() - started:.1f} s")
    return failures


def _select(names, only):
    if not only:
        return names
    prefixes = tuple(".".join(Path(part).with_suffix("").parts).removeprefix("assets.") + "." for part in only)
    chosen = [name for name in names if f"{name}.".startswith(prefixes)]
    if not chosen:
        raise ValueError(f"no sources in {', '.join(only)}")
    return chosen


def _describe_all(pool, sources, names, ledger, failures):
    """Runs the sources; returns their jobs that are not baked yet, as {key: (place in the source, pickled job)}."""
    waiting = {}
    for name, (described, failure, boxes) in zip(names, pool.map(_describe, [sources.root] * len(names), names)):
        if failure:
            failures.append(failure)
            continue
        ledger.boxes.update(boxes)
        keys = [digest(sources.fingerprint(module), packed) for module, _, packed in described]
        ledger.sources[name] = {"fingerprint": sources.fingerprint(name), "jobs": keys}
        for key, (_, line, packed) in zip(keys, described):
            if key not in ledger.jobs:
                waiting[key] = (f"{sources.file_of(name)}:{line}", packed)
    return waiting


def _run_all(pool, root, waiting, out, scrambler, ledger, failures):
    running = {pool.submit(_run, root, place, packed, out, scrambler): key for key, (place, packed) in waiting.items()}
    for count, future in enumerate(as_completed(running), 1):
        files, failure = future.result()
        if failure:
            failures.append(failure)
        else:
            ledger.jobs[running[future]] = files
        if sys.stdout.isatty():
            print(f"Baking {count}/{len(running)}", end="\r", flush=True)


def _describe(root, name):
    """Runs a source; also answers the boxes measured by the modules that ran for the first time in this worker."""
    try:
        importlib.import_module(name)
        described = [(job.function.__module__, job.line, _pack(job)) for job in jobs.declared if job.module == name]
        return described, None, raster.asked_boxes
    except Exception as error:
        jobs.declared[:] = [job for job in jobs.declared if job.module in sys.modules]
        return None, _explain(error, root, name), {}
    finally:
        raster.asked_boxes = {}


def _pack(job):
    stream = io.BytesIO()
    pickler = pickle.Pickler(stream)
    pickler.fast = True  # Without the memo, equal arguments give equal bytes.
    pickler.dump((job.function, job.arguments))
    return stream.getvalue()


def _run(root, place, packed, out, scrambler):
    try:
        function, arguments = pickle.loads(packed)
        return {path: _write(out, path, content, scrambler) for path, content in function(*arguments).items()}, None
    except Exception as error:
        return None, _explain(error, root, place)


def _write(out, path, content, scrambler):
    if Path(path).is_absolute() or ".." in Path(path).parts:
        raise ValueError(f"{path} lies outside the pack")
    if isinstance(content, jobs.Scrambled):
        content = scrambler.scramble(content)
    elif isinstance(content, str):
        content = content.encode()
    (out / path).parent.mkdir(parents=True, exist_ok=True)
    (out / path).write_bytes(content)
    return zlib.crc32(content)


def _explain(error, root, place):
    """Blames the innermost line of a source, and lists the calls that led there."""
    frames = [frame for frame in traceback.extract_tb(error.__traceback__) if frame.filename.startswith(str(root))]
    frames = [frame for frame in frames if frame.filename != __file__]
    in_sources = [frame for frame in frames if Path(frame.filename).parent != Path(__file__).parent]
    if isinstance(error, SyntaxError):
        place = f"{error.filename}:{error.lineno}"
    elif in_sources:
        place = f"{in_sources[-1].filename}:{in_sources[-1].lineno}"
    trail = "".join(f"\n    {frame.filename}:{frame.lineno}: {frame.line}" for frame in frames)
    return f"{place}: error: {type(error).__name__}: {error}{trail}"
