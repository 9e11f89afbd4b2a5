#!/usr/bin/env python3
"""Reads the data formats of quillbox-cli back with other programs' readers: the SARIF
findings against the SARIF 2.1.0 schema, the call graph through Graphviz's dot, the CSV
through Python's csv reader (the same rows as the JSON), every document as UTF-8 with LF
line ends.

Usage: ReadDataFormatsBack.py CLI SCHEMA_DIR PROJECT..."""

import csv
import io
import json
import os
import subprocess
import sys

import jsonschema


def run(cli, *args):
    done = subprocess.run([cli, *args], capture_output=True, check=False)
    if done.returncode != 0:
        sys.exit(f"{' '.join(args)}: exit {done.returncode}: {done.stderr.decode(errors='replace')}")
    text = done.stdout.decode("utf-8")  # raises on anything but UTF-8
    if "\r" in text:
        sys.exit(f"{' '.join(args)}: CR in the output")
    return text


def csv_rows(text):
    rows = list(csv.DictReader(io.StringIO(text, newline="")))
    return [{key: value for key, value in row.items()} for row in rows]


def as_csv_fields(record):
    return {key: "" if value is None else str(value) for key, value in record.items()}


def check_counsel(cli, schema, project):
    sarif = json.loads(run(cli, "counsel", project, "--format", "sarif"))
    if schema is not None:
        errors = sorted(jsonschema.Draft4Validator(schema).iter_errors(sarif), key=lambda e: list(e.path))
        if errors:
            sys.exit(f"{project}: SARIF invalid: {errors[0].message} at {list(errors[0].path)}")
    findings = json.loads(run(cli, "counsel", project, "--format", "json"))["findings"]
    columns = [{key: value for key, value in f.items() if key != "properties"} for f in findings]
    if csv_rows(run(cli, "counsel", project, "--format", "csv")) != [as_csv_fields(f) for f in columns]:
        sys.exit(f"{project}: the CSV findings differ from the JSON ones")
    results = sarif["runs"][0]["results"]
    if [(r["properties"]["kind"], r["properties"]["name"]) for r in results] != [(f["kind"], f["name"]) for f in findings]:
        sys.exit(f"{project}: the SARIF results differ from the JSON findings")
    for r, f in zip(results, findings):
        location = r["locations"][0]["physicalLocation"]
        if f["line"] is not None and location["region"]["startLine"] != f["line"]:
            sys.exit(f"{project}: {f['name']}: SARIF line differs")
        if r["properties"].get("resolvedUses") != f.get("properties", {}).get("resolvedUses"):
            sys.exit(f"{project}: {f['name']}: SARIF resolved uses differ")


def flat_use(use):
    return {"name": use["name"], "defined_file": use["defined"]["file"], "defined_line": use["defined"]["line"],
            "defined_column": use["defined"]["column"], "kind": use["defined"]["kind"], "used_file": use["used"]["file"],
            "used_procedure": use["used"]["procedure"], "used_line": use["used"]["line"],
            "used_column": use["used"]["column"]}


def check_linker(cli, project):
    uses = json.loads(run(cli, "linker", project, "--format", "json"))["uses"]
    if csv_rows(run(cli, "linker", project, "--format", "csv")) != [as_csv_fields(flat_use(u)) for u in uses]:
        sys.exit(f"{project}: the CSV use sites differ from the JSON ones")
    graph = run(cli, "linker", project, "--format", "dot")
    drawn = subprocess.run(["dot", "-Tsvg"], input=graph.encode("utf-8"), capture_output=True, check=False)
    if drawn.returncode != 0 or b"<svg" not in drawn.stdout:
        sys.exit(f"{project}: dot refused the call graph: {drawn.stderr.decode(errors='replace')}")
    callers = {(u["used"]["file"], u["used"]["procedure"]) for u in uses}
    if uses and not callers:
        sys.exit(f"{project}: no callers")


def check_metrics(cli, project):
    rows = json.loads(run(cli, "metrics", project, "--format", "json"))["procedures"]
    if csv_rows(run(cli, "metrics", project, "--format", "csv")) != [as_csv_fields(r) for r in rows]:
        sys.exit(f"{project}: the CSV metrics differ from the JSON ones")
    if rows[-1]["file"] != "" or sum(r["lines"] for r in rows[:-1]) != rows[-1]["lines"]:
        sys.exit(f"{project}: the summary row does not add up")


def main():
    cli, schema_dir, *projects = sys.argv[1:]
    schema_path = os.path.join(schema_dir, "sarif-schema-2.1.0.json")
    schema = None  # without the shared schemas, everything but the SARIF schema is checked
    if os.path.exists(schema_path):
        with open(schema_path, encoding="utf-8") as f:
            schema = json.load(f)
    else:
        print(f"{schema_path} is missing: the SARIF is not checked against its schema")
    for project in projects:
        check_counsel(cli, schema, project)
        check_linker(cli, project)
        check_metrics(cli, project)


if __name__ == "__main__":
    main()
