#!/usr/bin/env python3
"""counsel --fail-on's exit codes and --baseline's new, unchanged and absent findings.

Usage: CounselGateAndBaseline.py QUILLBOX_CLI
"""
import json
import os
import subprocess
import sys
import tempfile

CLI = sys.argv[1]

PROJECT = 'Type=Exe\r\nModule=Main; Main.bas\r\nStartup="Sub Main"\r\n'
# One removable local variable (a note) and nothing else.
MAIN = ('Attribute VB_Name = "Main"\r\nOption Explicit\r\n\r\nSub Main()\r\n    Dim n As Integer\r\n'
        '    Dim k As Integer\r\n    n = 1\r\n    MsgBox n\r\nEnd Sub\r\n')
UNUSED_SUB = 'Private Sub {0}()\r\nEnd Sub\r\n'

failures = []


def counsel(folder, *options):
    return subprocess.run([CLI, 'counsel', os.path.join(folder, 'P.vbp'), *options], capture_output=True, text=True)


def expect(what, actual, wanted):
    if actual != wanted:
        failures.append(f'{what}: {actual!r}, wanted {wanted!r}')


def write_main(folder, *unused_subs):
    with open(os.path.join(folder, 'Main.bas'), 'w', newline='') as f:
        f.write(MAIN + ''.join(UNUSED_SUB.format(name) for name in unused_subs))


with tempfile.TemporaryDirectory() as folder:
    with open(os.path.join(folder, 'P.vbp'), 'w', newline='') as f:
        f.write(PROJECT)

    # The gate, on a project with only a note and then with a warning as well.
    write_main(folder)
    for level, code in (('none', 0), ('note', 1), ('warning', 0)):
        expect(f'--fail-on {level} with a note', counsel(folder, '--fail-on', level).returncode, code)
    write_main(folder, 'Gone')
    for level, code in (('none', 0), ('note', 1), ('warning', 1)):
        expect(f'--fail-on {level} with a warning', counsel(folder, '--fail-on', level, '--format', 'json').returncode, code)
    expect('no --fail-on', counsel(folder).returncode, 0)
    expect('--fail-on other', counsel(folder, '--fail-on', 'error').returncode, 2)

    baseline = os.path.join(folder, 'base.sarif')
    expect('baseline written', counsel(folder, '--format', 'sarif', '-o', baseline).returncode, 0)

    # Against itself nothing is new: the gate stays open and JSON lists nothing.
    same = counsel(folder, '--format', 'json', '--baseline', baseline, '--fail-on', 'note')
    expect('nothing new: exit', same.returncode, 0)
    expect('nothing new: findings', json.loads(same.stdout)['findings'], [])

    # Gone removed, Added added, lines above the rest moved down by the new Sub's lines.
    write_main(folder, 'Added')
    listed = counsel(folder, '--format', 'json', '--baseline', baseline, '--fail-on', 'warning')
    expect('one new warning: exit', listed.returncode, 1)
    expect('one new warning: names', [f['name'] for f in json.loads(listed.stdout)['findings']], ['Added'])
    rows = counsel(folder, '--format', 'csv', '--baseline', baseline).stdout.splitlines()
    expect('csv rows', [row.split(',')[1] for row in rows[1:]], ['Added'])

    sarif = json.loads(counsel(folder, '--format', 'sarif', '--baseline', baseline).stdout)
    states = {(r['message']['text'].split(':')[0], r['baselineState']) for r in sarif['runs'][0]['results']}
    expect('baselineState', states, {('Added', 'new'), ('k', 'unchanged'), ('Gone', 'absent')})
    absent = [r for r in sarif['runs'][0]['results'] if r['baselineState'] == 'absent'][0]
    expect('absent result kept', (absent['ruleId'], absent['locations'][0]['physicalLocation']['artifactLocation']),
           ('QB1004', {'uri': 'Main.bas', 'uriBaseId': '%SRCROOT%'}))
    without = json.loads(counsel(folder, '--format', 'sarif').stdout)['runs'][0]['results']
    expect('no baseline, no baselineState', any('baselineState' in r for r in without), False)

    # A baseline that cannot be used writes nothing.
    with open(os.path.join(folder, 'bad.sarif'), 'w') as f:
        f.write('{"runs": [')
    for name in ('bad.sarif', 'missing.sarif'):
        run = counsel(folder, '--format', 'sarif', '--baseline', os.path.join(folder, name))
        expect(f'{name}: exit and output', (run.returncode, run.stdout), (1, ''))
        expect(f'{name}: says why', 'baseline' in run.stderr, True)
    expect('--baseline alone', counsel(folder, '--baseline', baseline).returncode, 2)

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
