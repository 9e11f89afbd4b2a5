#!/usr/bin/env python3
"""What a code-scanning upload of the SARIF findings keeps from one commit to the next: a
copy of the sample in a fresh git repository, counselled, then with lines put in above the
findings of a module and the whole project moved to another folder, counselled again. Every
finding keeps its fingerprint while lines move; the run names its command line and the
checkout (remote, revision, branch) it read.

Usage: SarifAcrossCommits.py CLI SAMPLE_FOLDER"""

import json
import os
import shutil
import subprocess
import sys
import tempfile


def git(repo, *args):
    done = subprocess.run(["git", "-C", repo, *args], capture_output=True, text=True, check=False,
                          env=dict(os.environ, GIT_CONFIG_GLOBAL=os.devnull, GIT_CONFIG_NOSYSTEM="1"))
    if done.returncode != 0:
        sys.exit(f"git {' '.join(args)}: {done.stderr}")
    return done.stdout.strip()


def commit(repo, message):
    git(repo, "add", "-A")
    git(repo, "-c", "user.name=Test", "-c", "user.email=test@example.org", "commit", "-q", "-m", message)
    return git(repo, "rev-parse", "HEAD")


def counsel(cli, project):
    done = subprocess.run([cli, "counsel", project, "--format", "sarif"], capture_output=True, check=False)
    if done.returncode != 0:
        sys.exit(f"counsel {project}: {done.stderr.decode(errors='replace')}")
    return json.loads(done.stdout)["runs"][0]


def by_finding(run):
    found = {}
    for r in run["results"]:
        key = (r["ruleId"], r["properties"].get("procedure", ""), r["properties"]["name"])
        found[key] = (r["partialFingerprints"]["quillboxFinding/v1"], r["locations"][0]["physicalLocation"]["region"]["startLine"])
    return found


def expect(condition, why):
    if not condition:
        sys.exit(why)


def main():
    cli, sample = sys.argv[1:]
    with tempfile.TemporaryDirectory() as repo:
        shutil.copytree(sample, os.path.join(repo, "My App"))
        git(repo, "init", "-q", "-b", "main")
        git(repo, "remote", "add", "origin", "https://someone:secret@example.org/vb/stock.git")
        first = commit(repo, "first")
        project = os.path.join(repo, "My App", "StockKeeper.vbp")
        before = counsel(cli, project)
        expect(before["versionControlProvenance"] == [{"repositoryUri": "https://example.org/vb/stock.git",
                                                       "revisionId": first, "branch": "main",
                                                       "mappedTo": {"uriBaseId": "%SRCROOT%"}}],
               f"provenance: {before.get('versionControlProvenance')}")
        expect(before["invocations"] == [{"commandLine": f"quillbox-cli counsel '{project}' --format sarif",
                                          "executionSuccessful": True}], f"invocations: {before['invocations']}")
        fingerprints = [r["partialFingerprints"]["quillboxFinding/v1"] for r in before["results"]]
        expect(len(set(fingerprints)) == len(fingerprints), "two findings share a fingerprint")

        module = os.path.join(repo, "My App", "Inventory.bas")
        with open(module, "rb") as f:
            lines = f.read().split(b"\r\n")
        with open(module, "wb") as f:
            f.write(b"\r\n".join(lines[:2] + [b"' moved down", b"' by three", b"' lines"] + lines[2:]))
        shutil.move(os.path.join(repo, "My App"), os.path.join(repo, "vb", "stock"))
        second = commit(repo, "second")
        after = counsel(cli, os.path.join(repo, "vb", "stock", "StockKeeper.vbp"))
        expect(after["versionControlProvenance"][0]["revisionId"] == second, "the second revision")

        old, new = by_finding(before), by_finding(after)
        expect(old.keys() == new.keys(), "other findings after the move")
        moved = [key for key in old if new[key][1] == old[key][1] + 3]
        expect(moved, "no finding moved down three lines")
        for key in old:
            expect(old[key][0] == new[key][0], f"{key}: the fingerprint changed")
    print(f"{len(old)} fingerprints kept, {len(moved)} of them three lines down in a moved folder")


if __name__ == "__main__":
    main()
