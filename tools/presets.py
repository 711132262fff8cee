#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: tools/presets.py CMakePresets.json
# tools/lint's presets gate: every configure preset but install makes
# warnings errors, and every test preset makes a run that finds no test an
# error. Presets are looked up through their "inherits" and the files the
# top file includes.
import json, os, sys
kinds = {"configurePresets": {}, "testPresets": {}}
def load(path):
    data = json.load(open(path))
    for kind, presets in kinds.items():
        for preset in data.get(kind, []):
            presets[preset["name"]] = preset
    for included in data.get("include", []):
        load(os.path.join(os.path.dirname(path), included))
load(sys.argv[1])
def lookup(kind, name, get):
    """The preset's own value, or else the first of its parents' in order."""
    preset = kinds[kind][name]
    value = get(preset)
    if value is not None:
        return value
    parents = preset.get("inherits", [])
    for parent in [parents] if isinstance(parents, str) else parents:
        value = lookup(kind, parent, get)
        if value is not None:
            return value
    return None
def cache(variable):
    def get(preset):
        value = preset.get("cacheVariables", {}).get(variable)
        return value.get("value") if isinstance(value, dict) else value
    return get
def true(value):
    if isinstance(value, bool):
        return value
    return str(value).upper() in ("1", "ON", "YES", "TRUE", "Y")
failed, counts = False, {}
for kind, presets in kinds.items():
    counts[kind] = 0
    for name, preset in sorted(presets.items()):
        if preset.get("hidden"):
            continue
        counts[kind] += 1
        if kind == "configurePresets" and name != "install":
            value = lookup(kind, name, cache("CMAKE_COMPILE_WARNING_AS_ERROR"))
            if not true(value):
                print(f"configure preset '{name}' does not make warnings errors: "
                      f"CMAKE_COMPILE_WARNING_AS_ERROR is {value!r}")
                failed = True
        if kind == "testPresets":
            value = lookup(kind, name, lambda p: p.get("execution", {}).get("noTestsAction"))
            if value != "error":
                print(f"test preset '{name}' passes a run that finds no test: "
                      f"execution.noTestsAction is {value!r}, not 'error'")
                failed = True
if not all(counts.values()):
    sys.exit(f"presets: no presets to check: {counts}")
print(f"presets: {counts['configurePresets']} configure and {counts['testPresets']} test presets")
sys.exit(failed)
