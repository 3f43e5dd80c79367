#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up time and memory of the program against a bare QMainWindow of the same size.

Starts bench/start_probe in turn as the program, as a bare window, as a bare window with one
label (the floor for any window that shows text) and as a bare window with a menu bar of two
commands (the reference the targets are set against), measures from process start to the first
painted window, and prints the medians and the program's ratios to the bare windows. Run by hand
from the build folder, without a display server and on an X server as a user's desktop has one:
    QT_QPA_PLATFORM=offscreen python3 ../bench/startup.py bench/start_probe
    xvfb-run -a -s "-screen 0 1280x1024x24" python3 ../bench/startup.py bench/start_probe 60
On an X server every window also pays for the connection and the round trips, so the ratios are
smaller there; its figures scatter more, hence the more runs.
Targets: time ratio to the window with a menu at most 1.15, memory ratio at most 1.25.
"""
import statistics
import subprocess
import sys
import time

probe = sys.argv[1]
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 30
kinds = {"bare": ["--bare"], "label": ["--bare-label"], "menu": ["--bare-menu"], "program": []}
results = {kind: ([], []) for kind in kinds}
for _ in range(runs):
    for kind, arguments in kinds.items():
        started = time.perf_counter()
        child = subprocess.Popen([probe] + arguments,
                                 stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        # The moment the child reports its first paint, not its exit: tearing down is not start-up.
        line = next(l for l in child.stdout if l.startswith("painted"))
        elapsed = time.perf_counter() - started
        child.wait()
        results[kind][0].append(elapsed * 1000)
        results[kind][1].append(int(line.split()[1]))

# The median is the figure; the fastest run shows what the machine's noise hides.
for kind, (times, memory) in results.items():
    print(f"{kind:8s} start {statistics.median(times):7.1f} ms (fastest {min(times):5.1f})   "
          f"resident {statistics.median(memory) / 1024:6.1f} MiB")
program = results["program"]
for reference in ("bare", "menu"):
    other = results[reference]
    print(f"ratio to {reference:4s} start {statistics.median(program[0]) / statistics.median(other[0]):.3f} "
          f"(fastest {min(program[0]) / min(other[0]):.3f})   "
          f"resident {statistics.median(program[1]) / statistics.median(other[1]):.3f}")
