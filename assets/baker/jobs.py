"""How a source tells the oven what to bake.

Running a source only describes its resources, which is quick. The slow work is left to jobs, which the oven runs
in parallel, and only when their arguments or their code have changed.
"""

import json
import sys
from dataclasses import dataclass
from typing import Callable


class Scrambled(bytes):
    """File content that the oven stores scrambled."""


@dataclass
class Job:
    function: Callable
    arguments: tuple
    module: str
    line: int


declared = []


def job(function, *arguments):
    """Has `function(*arguments)` run, which returns {path in the pack: bytes or text}.

    The function must stand at the top level of its module, and the arguments must be plain data.
    """
    # The job belongs to the module being run, so that sources can import each other without baking twice.
    frame = _running_module_frame()
    declared.append(Job(function, arguments, frame.f_globals["__name__"], frame.f_lineno))


def running_module():
    """The name of the innermost module whose top level is being run."""
    return _running_module_frame().f_globals["__name__"]


def file(path, content):
    """A file of the pack with the given bytes or text."""
    job(_as_given, path, content)
    return path


def scrambled_json(document):
    return Scrambled(json.dumps(document, ensure_ascii=False, separators=(",", ":")).encode())


def _as_given(path, content):
    return {path: content}


def _running_module_frame():
    frame = sys._getframe()
    while frame.f_code.co_name != "<module>" and frame.f_back:
        frame = frame.f_back
    return frame
