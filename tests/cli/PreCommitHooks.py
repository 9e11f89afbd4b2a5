#!/usr/bin/env python3
"""The repository's pre-commit hooks run on a temporary git repository of a VB project.

The hooks are run by pre-commit itself, from a local clone of a repository holding the
hooks file (no network is needed: the hooks' language is "system"); where pre-commit is
not installed, each hook's entry is run as pre-commit would run it: its words, then the
staged files its "files" pattern matches, from the repository's root.

Usage: PreCommitHooks.py QUILLBOX_CLI HOOKS_FILE
"""
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

import yaml

CLI, HOOKS_FILE = sys.argv[1], sys.argv[2]
with open(HOOKS_FILE) as f:
    HOOKS = {hook['id']: hook for hook in yaml.safe_load(f)}

PROJECT = 'Type=Exe\r\nModule=Main; Code\\Main.bas\r\nStartup="Sub Main"\r\n'
MAIN = 'Attribute VB_Name = "Main"\r\nOption Explicit\r\n\r\nSub Main()\r\n    MsgBox 1\r\nEnd Sub\r\n'

failures = []


def git(repo, *words):
    subprocess.run(['git', '-C', repo, *words], check=True, capture_output=True)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', newline='') as f:
        f.write(text)


def run_by_pre_commit(repo, hook_id, environment):
    return subprocess.run(['pre-commit', 'run', hook_id], cwd=repo, env=environment, capture_output=True, text=True)


def run_as_pre_commit_would(repo, hook_id, environment):
    hook = HOOKS[hook_id]
    staged = subprocess.run(['git', 'diff', '--cached', '--name-only', '-z'], cwd=repo, check=True,
                            capture_output=True, text=True).stdout.split('\0')
    files = [name for name in staged if name and re.search(hook['files'], name)]
    if not files:
        return subprocess.CompletedProcess([], 0, '', '')
    return subprocess.run(shlex.split(hook['entry']) + files, cwd=repo, env=environment, capture_output=True,
                          text=True)


with tempfile.TemporaryDirectory() as temp:
    environment = dict(os.environ, PATH=os.path.dirname(os.path.abspath(CLI)) + os.pathsep + os.environ['PATH'],
                       HOME=temp, PRE_COMMIT_HOME=os.path.join(temp, 'pre-commit-cache'),
                       GIT_CONFIG_NOSYSTEM='1', GIT_AUTHOR_NAME='t', GIT_AUTHOR_EMAIL='t@example.org',
                       GIT_COMMITTER_NAME='t', GIT_COMMITTER_EMAIL='t@example.org')
    os.environ.update(environment)
    run_hook = run_by_pre_commit if shutil.which('pre-commit') else run_as_pre_commit_would

    hooks_repo = os.path.join(temp, 'hooks')
    os.makedirs(hooks_repo)
    git(hooks_repo, 'init', '-q')
    shutil.copy(HOOKS_FILE, os.path.join(hooks_repo, '.pre-commit-hooks.yaml'))
    git(hooks_repo, 'add', '.')
    git(hooks_repo, 'commit', '-q', '-m', 'hooks')
    revision = subprocess.run(['git', '-C', hooks_repo, 'rev-parse', 'HEAD'], check=True, capture_output=True,
                              text=True).stdout.strip()

    repo = os.path.join(temp, 'repo')
    os.makedirs(repo)
    git(repo, 'init', '-q')
    # The lines the README tells a user to put in .pre-commit-config.yaml, with a local repo.
    write(os.path.join(repo, '.pre-commit-config.yaml'),
          f'repos:\n  - repo: {hooks_repo}\n    rev: {revision}\n    hooks:\n'
          '      - id: quillbox-check\n      - id: quillbox-counsel\n')
    write(os.path.join(repo, 'VB', 'P.vbp'), PROJECT)
    write(os.path.join(repo, 'VB', 'Code', 'Main.bas'), MAIN)
    git(repo, 'add', '.')

    def expect(what, hook_id, passes):
        result = run_hook(repo, hook_id, environment)
        if (result.returncode == 0) != passes:
            failures.append(f'{what}: {hook_id} exit {result.returncode}\n{result.stdout}{result.stderr}')
        return result

    # A clean project passes both; the module in a folder below finds its project above it.
    expect('clean project', 'quillbox-check', True)
    expect('clean project', 'quillbox-counsel', True)
    git(repo, 'commit', '-q', '-m', 'project')

    # Only the module staged: an unused Sub is a warning, which counsel's hook stops.
    write(os.path.join(repo, 'VB', 'Code', 'Main.bas'), MAIN + 'Private Sub Unused()\r\nEnd Sub\r\n')
    git(repo, 'add', '.')
    expect('removable Sub', 'quillbox-check', True)
    result = expect('removable Sub', 'quillbox-counsel', False)
    if 'Unused' not in result.stdout:
        failures.append('the counsel hook does not name the finding:\n' + result.stdout)

    # LF line ends stop VB loading the module: check's hook stops that.
    write(os.path.join(repo, 'VB', 'Code', 'Main.bas'), MAIN.replace('\r\n', '\n'))
    git(repo, 'add', '.')
    expect('LF line ends', 'quillbox-check', False)

    # A commit touching no VB file runs neither hook's program.
    git(repo, 'reset', '-q', '--hard')
    write(os.path.join(repo, 'notes.txt'), 'text\n')
    git(repo, 'add', 'notes.txt')
    expect('no VB file', 'quillbox-check', True)
    expect('no VB file', 'quillbox-counsel', True)

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
