#!/usr/bin/env python3
"""Validates the SARIF findings of every project given with Microsoft's SARIF multitool, as
GitHub code scanning would read them (rule kinds Sarif and Gh): no error and no warning.
Exits 77 (skipped) when the multitool is not installed.

Usage: ValidateSarifWithMultitool.py CLI MULTITOOL PROJECT..."""

import json
import os
import subprocess
import sys
import tempfile

SKIPPED = 77

def counsel_sarif(cli, project, folder, number):
    path = os.path.join(folder, f"{number}-{os.path.splitext(os.path.basename(project))[0]}.sarif")
    done = subprocess.run([cli, "counsel", project, "--format", "sarif", "-o", path], capture_output=True, check=False)
    if done.returncode != 0:
        sys.exit(f"{project}: exit {done.returncode}: {done.stderr.decode(errors='replace')}")
    return path


def complaints(multitool, files, folder):
    log = os.path.join(folder, "multitool.sarif")
    # Its own folders under HOME are kept out of the user's.
    env = dict(os.environ, HOME=folder, DOTNET_BUNDLE_EXTRACT_BASE_DIR=folder, DOTNET_CLI_TELEMETRY_OPTOUT="1")
    done = subprocess.run([multitool, "validate", *files, "--rule-kind", "Sarif;Gh", "--output", log],
                          capture_output=True, env=env, check=False)
    if done.returncode != 0 or not os.path.exists(log):
        sys.exit(f"the multitool failed ({done.returncode}): {done.stdout.decode(errors='replace')}"
                 f"{done.stderr.decode(errors='replace')}")
    with open(log, encoding="utf-8-sig") as f:
        results = json.load(f)["runs"][0].get("results", [])
    # A result without a level is a warning.
    return [r for r in results if r.get("level", "warning") in ("error", "warning")]


def where(result):
    location = result.get("locations", [{}])[0].get("physicalLocation", {})
    return location.get("artifactLocation", {}).get("uri", "?")


def main():
    cli, multitool, *projects = sys.argv[1:]
    if not os.access(multitool, os.X_OK):
        print(f"{multitool} is not installed (npm install -g @microsoft/sarif-multitool-linux): skipped")
        sys.exit(SKIPPED)
    with tempfile.TemporaryDirectory() as folder:
        files = [counsel_sarif(cli, project, folder, n) for n, project in enumerate(projects)]
        found = complaints(multitool, files, folder)
        for result in found:
            print(f"{where(result)}: {result.get('level', 'warning')} {result['ruleId']}: {result['message']}")
        if found:
            sys.exit("the multitool found errors or warnings")
        print(f"{len(files)} SARIF files valid")


if __name__ == "__main__":
    main()
