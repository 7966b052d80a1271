"""Plans assets, makes those that the cache lacks, and mirrors them into the output folder."""

import contextlib
import fcntl
import functools
import hashlib
import importlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import types
from concurrent.futures import ThreadPoolExecutor, as_completed
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
INDEX = "assets.tsv"


class ContentError(Exception):
    """A fault in the content, worded for its author."""


def default_cache():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "ruridid"


def digest(data):
    return hashlib.sha256(data if isinstance(data, bytes) else data.encode()).hexdigest()[:32]


@functools.cache
def file_digest(path):
    return digest(Path(path).read_bytes())


def shown(path):
    """A path as messages give it."""
    return str(path.relative_to(ROOT) if path.is_relative_to(ROOT) else path)


def call(*command, stdin=None, cwd=None):
    """Runs a program and gives its output; a failure becomes a ContentError with what it said."""
    try:
        done = subprocess.run([str(word) for word in command], input=stdin, cwd=cwd, capture_output=True)
    except FileNotFoundError:
        raise ContentError(f"{command[0]} is not installed (./run installs it)") from None
    if done.returncode:
        raise ContentError(f"{command[0]} failed: {done.stderr.decode(errors='replace').strip()[:500]}")
    return done.stdout


@contextlib.contextmanager
def locked(path):
    path.parent.mkdir(parents=True, exist_ok=True)
    with open(path, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        yield


def batched(size):
    """Marks a maker that is costly to start. It takes a list of (out, *arguments) and gives a list of results,
    each one facts or a ContentError."""
    def mark(make):
        make.batch = size
        return make
    return mark


class Keyed:
    """A maker's argument that stands in the cache key as `key`; as a string it is `value`."""

    def __init__(self, value, key):
        self.value, self.key = value, key

    def __str__(self):
        return str(self.value)


def _key_of(argument):
    if isinstance(argument, Keyed):
        return argument.key
    if isinstance(argument, Path):
        return file_digest(argument)
    raise TypeError(f"{type(argument).__name__} cannot be part of a cache key")


@functools.cache
def _recipe(name):
    """Stands for a maker's code: its module, and those modules of ours that it imports whole."""
    module = sys.modules[name]
    imported = [each for each in vars(module).values()
                if isinstance(each, types.ModuleType) and each.__name__.startswith(__package__ + ".")]
    return "".join(file_digest(each.__file__) for each in [module, *imported])


class Asset:
    """One output file. `path` is where its bytes are, once they exist."""

    def __init__(self, origin, path=None, facts=None, in_cache=True):
        self.origin, self.path, self.facts, self.in_cache = origin, path, facts or {}, in_cache


class Job:
    """One call of a maker, and every asset that takes its result."""

    def __init__(self, make, arguments, folder, names, several):
        self.make, self.arguments, self.folder, self.names, self.several = make, arguments, folder, names, several
        self.assets = []


class Build:
    """What the steps add their assets to. Faults are gathered in `errors`, so one run reports them all."""

    def __init__(self, source, cache, programs=None):
        self.source, self.cache, self.programs = source, cache, programs
        self.assets, self.errors, self._jobs = {}, [], {}
        # What the voice is given to say (speech.Heard), and the checks that run on it once every step has planned.
        self.heard, self.checks = [], []
        # Checks that judge what was made, such as the length of a clip: they run once everything is made.
        self.made_checks = []

    def files(self, folder, pattern="*"):
        """The source files under content/<folder>, at any depth, in order."""
        found = (self.source / folder).rglob(pattern)
        return sorted(path for path in found if path.is_file() and not path.name.startswith("."))

    def add(self, address, origin, make, *arguments):
        """Plans `make(out, *arguments)`, which writes the file `out` and gives its facts (a dict, or nothing).

        With a list of addresses, `out` is a list of files and the result a list of facts. The result is cached by
        make's code and by the arguments: plain data, a Path (by its bytes) or a Keyed.
        """
        several = not isinstance(address, str)
        addresses = list(address) if several else [address]
        names = [f"{index}{os.path.splitext(each)[1]}" for index, each in enumerate(addresses)]
        key = digest(json.dumps([_recipe(make.__module__), make.__name__, names, arguments], default=_key_of))
        assets = [self._claim(each, Asset(origin)) for each in addresses]
        folder = f"{self.cache}/content/{key[:2]}/{key}"
        self._jobs.setdefault(key, Job(make, arguments, folder, names, several)).assets.extend(enumerate(assets))

    def copy(self, address, path):
        """Plans a file that ships as it is."""
        if not path.is_file():
            raise ContentError(f"{path}: no such file")
        self._claim(address, Asset(shown(path), str(path), in_cache=False))

    def tool(self, name, *sources):
        """A C++ program of cmake/Content.cmake, as a maker's argument. Its results are made again when a file
        changes in tools/<name> or among `sources`, which are files or folders of the repository."""
        roots = [ROOT / each for each in (f"tools/{name}", *sources)]
        files = [path for root in roots for path in [root, *sorted(root.rglob("*"))] if path.is_file()]
        program = self.programs / name
        newest = max((path.stat().st_mtime for path in files if path.suffix == ".cpp"), default=0)
        if not program.is_file() or program.stat().st_mtime < newest:
            raise ContentError(f"{shown(program)} is out of date: build the CMake target `content`")
        return Keyed(program, digest("".join(map(file_digest, files))))

    @contextlib.contextmanager
    def reporting(self, origin=None):
        """Records a ContentError of the block and goes on after it."""
        try:
            yield
        except ContentError as error:
            self.errors.append(f"{origin}: {error}" if origin else str(error))

    def run(self):
        """Gives every planned asset its file and facts, making what the cache lacks."""
        by_maker = {}
        for job in self._jobs.values():
            if not self._collect(job):
                by_maker.setdefault(job.make, []).append(job)
        self._jobs = {}
        workers = len(os.sched_getaffinity(0))
        batches = []
        for make, jobs in by_maker.items():
            size = min(getattr(make, "batch", 1), max(8, -(-len(jobs) // workers)))
            batches += [jobs[start:start + size] for start in range(0, len(jobs), size)]
        progress = Progress(sum(map(len, batches)))
        pool = ThreadPoolExecutor(workers)
        try:
            for done in as_completed([pool.submit(self._make, batch) for batch in batches]):
                progress.advance(done.result())
        finally:
            pool.shutdown(cancel_futures=True)

    def _claim(self, address, asset):
        if address.startswith("/") or ".." in address.split("/") or any(c in address for c in "\t\n"):
            raise ContentError(f'{asset.origin}: "{address}" cannot be an address')
        if address in self.assets:
            raise ContentError(f"{asset.origin}: {address} is already made by {self.assets[address].origin}")
        self.assets[address] = asset
        return asset

    @staticmethod
    def _collect(job):
        try:
            with open(f"{job.folder}/facts.json") as file:
                facts = json.load(file)
        except (FileNotFoundError, ValueError):
            return False
        for index, asset in job.assets:
            asset.path, asset.facts = f"{job.folder}/{job.names[index]}", facts[index] or {}
        return True

    def _make(self, jobs):
        (self.cache / "content").mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(prefix="making-", dir=self.cache / "content") as scratch:
            folders, calls = [Path(scratch, str(index)) for index in range(len(jobs))], []
            for job, folder in zip(jobs, folders):
                folder.mkdir()
                outs = [folder / name for name in job.names]
                calls.append((outs if job.several else outs[0], *job.arguments))
            make = jobs[0].make
            try:
                results = make(calls) if hasattr(make, "batch") else [make(*calls[0])]
            except ContentError as error:
                results = [error] * len(jobs)
            for job, folder, result in zip(jobs, folders, results):
                if isinstance(result, ContentError):
                    self.errors.append(f"{job.assets[0][1].origin}: {result}")
                else:
                    self._store(job, folder, (result or [{}] * len(job.names)) if job.several else [result])
        return len(jobs)

    def _store(self, job, folder, facts):
        """An entry appears in one rename, so that builds can share the cache. Of two that race, either will do."""
        for path in folder.iterdir():
            if path.name in job.names:
                path.chmod(0o444)
            else:
                path.unlink()
        (folder / "facts.json").write_text(json.dumps(facts))
        os.makedirs(os.path.dirname(job.folder), exist_ok=True)
        with contextlib.suppress(OSError):
            folder.rename(job.folder)
        if not self._collect(job):
            self.errors.append(f"{job.folder}: this cache entry is broken; delete it")


class Progress:
    """One line that counts up on a terminal; in a log, a line every few seconds."""

    def __init__(self, total):
        self.total, self.done, self.printed = total, 0, time.monotonic()

    def advance(self, count):
        self.done += count
        line, last = f"Rendering content: {self.done}/{self.total}", self.done == self.total
        if sys.stdout.isatty():
            print("\r" + line, end="\n" if last else "", flush=True)
        elif last or time.monotonic() - self.printed > 5:
            print(line, flush=True)
            self.printed = time.monotonic()


def _walk(folder):
    for entry in os.scandir(folder):
        if not entry.is_dir():
            yield entry
        elif entry.name not in ("__pycache__", "node_modules"):
            yield from _walk(entry.path)


def _fingerprint(*folders):
    entries = (entry for folder in folders if folder.is_dir() for entry in _walk(folder))
    return digest("\n".join(sorted(f"{e.path} {e.stat().st_mtime_ns} {e.stat().st_size}" for e in entries)))


def _place(asset, target):
    """Cache entries are linked. Sources are copied, so that nothing done to the output can reach them."""
    source = os.stat(asset.path)
    with contextlib.suppress(FileNotFoundError):
        present = os.stat(target)
        same_copy = (present.st_mtime_ns, present.st_size) == (source.st_mtime_ns, source.st_size)
        if os.path.samestat(present, source) or (same_copy and present.st_nlink == 1):
            return
        os.unlink(target)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    if asset.in_cache:
        with contextlib.suppress(OSError):
            return os.link(asset.path, target)
    shutil.copy2(asset.path, target)


def publish(build, out):
    """Makes `out` hold the build's assets, their index, and nothing else."""
    assets = {address: asset for address, asset in sorted(build.assets.items()) if asset.path}
    out.mkdir(parents=True, exist_ok=True)
    for entry in list(_walk(out)):
        address = entry.path[len(str(out)) + 1:]
        if address not in assets and address != INDEX:
            os.unlink(entry.path)
            with contextlib.suppress(OSError):
                os.removedirs(os.path.dirname(entry.path))
    for address, asset in assets.items():
        _place(asset, f"{out}/{address}")
    rows = ("\t".join([address, *(f"{key}={value}" for key, value in asset.facts.items())]) + "\n"
            for address, asset in assets.items())
    out.mkdir(parents=True, exist_ok=True)
    (out / "index.new").write_text("".join(rows), encoding="utf-8")
    (out / "index.new").replace(out / INDEX)


def update(source, out, cache, programs=None, steps=None):
    """Brings `out` up to date by `steps` (by default all) and gives the errors. What is sound is published anyway."""
    if out.is_dir() and any(out.iterdir()) and not (out / INDEX).exists() and not out.with_suffix(".lock").exists():
        return [f"{out}: not a content folder, and not empty"]
    stamp = out.with_suffix(".stamp")
    with locked(out.with_suffix(".lock")):
        inputs = _fingerprint(source, ROOT / "tools") + _programs_fingerprint(programs)
        if (out / INDEX).exists() and stamp.exists() and stamp.read_text() == inputs:
            return []
        stamp.unlink(missing_ok=True)
        from . import supplied
        file_digest.cache_clear()
        build = Build(source, cache, programs)
        from . import texts
        if not texts.check(build):
            return list(dict.fromkeys(build.errors))
        for step in steps or sorted(path.stem for path in Path(__file__).with_name("steps").glob("[a-z]*.py")):
            with build.reporting():
                importlib.import_module(f".steps.{step}", __package__).plan(build)
        for check in build.checks:
            with build.reporting():
                check(build)
        build.run()
        supplied.apply(build)
        for check in build.made_checks:
            with build.reporting():
                check()
        publish(build, out)
        if not build.errors:
            stamp.write_text(inputs)
        return list(dict.fromkeys(build.errors))


def _programs_fingerprint(programs):
    """A C++ tool has its sources in tools/<name> and is the program of that name."""
    built = [programs / folder.name for folder in sorted((ROOT / "tools").iterdir())] if programs else []
    return "".join(f" {path.stat().st_mtime_ns}" for path in built if path.is_file())
