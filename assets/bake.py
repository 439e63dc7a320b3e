#!/usr/bin/python3
"""Bakes the sources in this folder into the game's resource pack."""

import argparse
import sys
from pathlib import Path

from baker import oven
from baker.scrambler import DEFAULT_CONSTANTS, DEFAULT_KEY, Scrambler

SOURCES = Path(__file__).resolve().parent


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=SOURCES.parent / "build" / "assets", help="the pack's folder")
    parser.add_argument("--only", action="append", metavar="FOLDER", help="bake just this folder or source file")
    parser.add_argument("--scramble-key", default=DEFAULT_KEY, metavar="KEY")
    parser.add_argument("--scramble-constants", default=DEFAULT_CONSTANTS, metavar="A,B,C,D,E",
                        help="table seed, table modulus, index modulus, index offset, pad modulus")
    options = parser.parse_args()
    try:
        scrambler = Scrambler(options.scramble_key, options.scramble_constants)
        failures = oven.bake(SOURCES, options.out, scrambler, options.only)
    except ValueError as error:
        parser.error(str(error))
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
