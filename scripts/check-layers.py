#!/usr/bin/env python3
"""Checks the include graph of src/: the core includes no ui/ or pdf/ header, pdf/ no ui/ header,
and the feature folders of each layer include each other in no cycle. Prints every breach and
exits 1 when there is one."""
import os
import re
import sys

src = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src')
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
# What each layer may include, by the first folder of the included path.
allowed = {'core': {'core'}, 'pdf': {'core', 'pdf'}, 'ui': {'core', 'pdf', 'ui'},
           'app': {'core', 'pdf', 'ui', 'app'}, 'cli': {'core', 'pdf', 'cli'}}

breaches = []
edges = {}  # (layer, folder) -> {folder: first file that makes the edge}
for root, _, files in os.walk(src):
    for name in sorted(files):
        if not name.endswith(('.h', '.cpp')):
            continue
        path = os.path.join(root, name)
        rel = os.path.relpath(path, src).split(os.sep)
        layer = rel[0]
        folder = rel[1] if layer in ('core', 'ui') and len(rel) > 2 else None
        with open(path, encoding='utf-8') as f:
            text = f.read()
        for target in include.findall(text):
            parts = target.split('/')
            if len(parts) < 2:
                continue
            if parts[0] not in allowed.get(layer, {parts[0]}):
                breaches.append(f'{"/".join(rel)} includes "{target}": {layer} may not include {parts[0]}/')
            if folder and parts[0] == layer and len(parts) > 2 and parts[1] != folder:
                edges.setdefault((layer, folder), {}).setdefault(parts[1], '/'.join(rel))


def find_cycle(layer):
    graph = {f: set(t) for (l, f), t in edges.items() if l == layer}
    state = {}
    stack = []

    def visit(node):
        state[node] = 'open'
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == 'open':
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = 'done'
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


for layer in ('core', 'ui'):
    cycle = find_cycle(layer)
    if cycle:
        steps = [f'{a} -> {b} ({edges[(layer, a)][b]})' for a, b in zip(cycle, cycle[1:])]
        breaches.append(f'the {layer} folders include each other in a cycle: ' + '; '.join(steps))

for line in breaches:
    print(line)
if '--graph' in sys.argv:
    for (layer, folder), targets in sorted(edges.items()):
        print(f'{layer}/{folder} -> {", ".join(sorted(targets))}')
sys.exit(1 if breaches else 0)
