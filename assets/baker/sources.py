"""Finds the sources of the pack and tells from their content whether they have changed."""

import hashlib
import re
from functools import cache

NOT_SOURCES = {"baker", "node_modules", "tests"}
IMPORT = re.compile(r"^\s*(?:from\s+([.\w]+)\s+import\s+(\([^)]*\)|.*)|import\s+([.\w]+))", re.MULTILINE)


def digest(*parts):
    result = hashlib.blake2b(digest_size=12)
    for part in parts:
        result.update(part if isinstance(part, bytes) else str(part).encode())
        result.update(b"\0")
    return result.hexdigest()


class Sources:
    """The modules below one root folder, by their dotted names."""

    def __init__(self, root):
        self.root = root

    def find(self):
        folders = [path for path in self.root.iterdir() if path.is_dir() and path.name not in NOT_SOURCES]
        files = [path for folder in folders for path in folder.rglob("*.py") if path.stem != "__init__"]
        return sorted(".".join(path.relative_to(self.root).with_suffix("").parts) for path in files)

    @cache
    def file_of(self, module):
        """None for a module that is not ours."""
        base = self.root.joinpath(*module.split("."))
        return next((path for path in (base / "__init__.py", base.parent / f"{base.name}.py") if path.is_file()), None)

    @cache
    def fingerprint(self, module):
        """Changes with the module, with all that it imports, and with the data files beside them."""
        reached, waiting = set(), [module]
        while waiting:
            name = waiting.pop()
            if name not in reached and self.file_of(name):
                reached.add(name)
                waiting += self._imports(name)
        files = [self.file_of(name) for name in sorted(reached)]
        folders = sorted({self.root, *(path.parent for path in files)})
        return digest(*(path.read_bytes() for path in files), *map(self._data_fingerprint, folders))

    @cache
    def _data_fingerprint(self, folder):
        files = sorted(path for path in folder.iterdir() if path.is_file() and path.suffix not in (".py", ".md"))
        return digest(*(path.read_bytes() for path in files))

    @cache
    def _imports(self, module):
        path = self.file_of(module)
        package = path.relative_to(self.root).parts[:-1]
        found = []
        for origin, names, plain in IMPORT.findall(path.read_text(encoding="utf-8")):
            if origin.startswith("."):
                level = len(origin) - len(origin.lstrip("."))
                origin = ".".join([*package[:len(package) - level + 1], origin.lstrip(".")]).strip(".")
            found += [plain] if plain else [origin, *(f"{origin}.{name}" for name in re.findall(r"\w+", names))]
        return found
