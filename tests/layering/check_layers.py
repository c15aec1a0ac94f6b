#!/usr/bin/env python3
"""Checks the sources' includes and the CMake targets' links against the table of layers.

  check_layers.py ROOT LAYERS

Prints one line for each include or link that runs from a layer to one it may not use, and for
each folder of sources that the table does not place; exits 1 when there is any.
"""

import pathlib
import re
import sys

UNCHECKED = ("tests", "bench", ".git", "build")


def read_layers(path):
    layers = {}    # name -> the layers it may use, itself among them
    folders = {}   # folder -> layer
    current = None
    for line in pathlib.Path(path).read_text().splitlines():
        line = line.split("#", 1)[0]
        if not line.strip():
            continue
        name, placed, uses = (cell.split() for cell in line.split("|"))
        if name:  # else a row of more folders, or more uses, of the layer above
            current = name[0]
            layers[current] = {current}
        for folder in placed:
            folders[folder] = current
        for used in uses:
            if used not in layers:
                sys.exit(f"{path}: {current} uses {used}, which is not a layer below it")
            layers[current].add(used)
    return layers, folders


def layer_of(relative, folders):
    """The layer of the longest listed folder holding the path, or None."""
    best = None
    for folder, layer in folders.items():
        if relative == folder or relative.startswith(folder + "/"):
            if best is None or len(folder) > len(best[0]):
                best = (folder, layer)
    return best[1] if best else None


def sources(root):
    for path in sorted(root.rglob("*")):
        relative = path.relative_to(root).as_posix()
        if relative.split("/")[0].startswith(UNCHECKED) or not path.is_file():
            continue
        if path.suffix in (".h", ".cpp") or path.name == "CMakeLists.txt" or path.suffix == ".cmake":
            yield path, relative


def cmake_calls(text, command):
    """The argument lists of each call of the command, comments removed."""
    text = re.sub(r"#[^\n]*", "", text)
    for match in re.finditer(r"\b%s\s*\(([^)]*)\)" % command, text):
        yield match.group(1).split()


def main(root, layers_file):
    root = pathlib.Path(root)
    layers, folders = read_layers(layers_file)
    faults = []
    target_layer = {}
    links = []  # (where, target, libraries)
    unplaced = set()
    for path, relative in sources(root):
        folder = relative.rsplit("/", 1)[0] if "/" in relative else ""
        layer = layer_of(relative, folders)
        if path.name == "CMakeLists.txt" or path.suffix == ".cmake":
            text = path.read_text()
            for command in ("add_library", "add_executable"):
                for args in cmake_calls(text, command):
                    if args and "$" not in args[0]:
                        target_layer[args[0]] = layer
            for args in cmake_calls(text, "target_link_libraries"):
                links.append((relative, args[0], args[1:]))
            continue
        if layer is None:
            unplaced.add(folder)
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
            if not match or "/" not in match.group(1):
                continue
            included = match.group(1)
            if not (root / included).exists():
                continue  # beside the file, or the build's own
            if included.split("/")[0] in ("tests", "bench"):
                faults.append(f"{relative}:{number}: {layer} includes {included}, a test's or a benchmark's")
                continue
            to = layer_of(included, folders)
            if to is not None and to not in layers[layer]:
                faults.append(f"{relative}:{number}: {layer} includes {included} of {to}")
    for where, target, libraries in links:
        source = target_layer.get(target)
        if source is None:
            continue
        for library in libraries:
            to = target_layer.get(library)
            if to is not None and to not in layers[source]:
                faults.append(f"{where}: {target} ({source}) links {library} of {to}")
    for folder in sorted(unplaced):
        faults.append(f"{folder}: a folder of sources that {layers_file} does not place in a layer")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
