#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The engine's feature folders depend on each other in one direction: a file includes only from
# its own folder and the folders before it in the order given. Usage: folder_order.py ENGINE_DIR
# FOLDER...
import pathlib
import re
import sys

engine = pathlib.Path(sys.argv[1])
order = sys.argv[2:]
rank = {folder: i for i, folder in enumerate(order)}
include = re.compile(r'^\s*#\s*include\s+"engine/([^/"]+)/', re.M)
faults = []
for path in sorted(engine.rglob('*')):
    if path.suffix not in ('.h', '.cpp'):
        continue
    own = path.relative_to(engine).parts[0]
    if own not in rank:
        faults.append(f'{path}: folder {own} is not in the order')
        continue
    for target in include.findall(path.read_text(encoding='utf-8')):
        if target not in rank:
            faults.append(f'{path}: includes from unknown folder {target}')
        elif rank[target] > rank[own]:
            faults.append(f'{path}: {own} includes from {target}, which comes after it')
print('\n'.join(faults) or f'{len(order)} folders in order')
sys.exit(1 if faults else 0)
