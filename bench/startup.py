#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up time and memory of the program against bare windows and against its own first frame
drawn by plain widgets.

Starts bench/start_probe in turn as the program, as a bare window, as a bare window with one
label (the floor for any window that shows text), as a bare window with a menu bar of two
commands, and bench/start_floor, which shows the program's first frame with plain widgets and
nothing measured: the floor for this very frame. Each is measured from process start to its first
painted window, all of them interleaved in one run; the script prints the medians, the spread and
the program's ratios. First it checks that the floor shows the same pixels as the program.
Run by hand from the build folder, without a display server and on an X server as a user's
desktop has one (with a window manager):
    QT_QPA_PLATFORM=offscreen python3 ../bench/startup.py bench/start_probe
    xvfb-run -a -s "-screen 0 1280x1024x24" sh -c 'openbox & sleep 1; \
        python3 ../bench/startup.py bench/start_probe 60'
    python3 ../bench/startup.py bench/start_probe 40 --also OTHER/bench/start_probe
--also adds another build's program to the same run, such as the one before a change.
On an X server every window also pays for the connection and the round trips, so the ratios are
smaller there; its figures scatter more, hence the more runs.
Targets: time ratio to the floor at most 1.10, to the window with a menu at most 1.15, memory
ratio to the window with a menu at most 1.25.
"""
import argparse
import os
import statistics
import subprocess
import tempfile
import time

parser = argparse.ArgumentParser()
parser.add_argument("probe")
parser.add_argument("runs", nargs="?", type=int, default=40)
parser.add_argument("--also", action="append", default=[], help="another build's start_probe")
options = parser.parse_args()

folder = os.path.dirname(os.path.abspath(options.probe))
floor = os.path.join(folder, "start_floor")
frame_diff = os.path.join(folder, "frame_diff")
scratch = tempfile.mkdtemp()


def first_frame(command, picture):
    subprocess.run(command + ["--grab", picture], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


# The floor shows the formula as the program paints it, cut from the program's first frame: the
# client area starts below the menu bar, the formula 24 pixels in and 344 down.
program_frame = os.path.join(scratch, "program.png")
first_frame([options.probe], program_frame)
formula = os.path.join(scratch, "formula.png")
subprocess.run([frame_diff, "--cut", program_frame, "24", "362", "140", "150", formula], check=True)
floor_frame = os.path.join(scratch, "floor.png")
first_frame([floor, formula], floor_frame)
compared = subprocess.run([frame_diff, program_frame, floor_frame], text=True,
                          stdout=subprocess.PIPE)
print(f"floor against program: {compared.stdout.strip()}")

kinds = {"bare": [options.probe, "--bare"], "label": [options.probe, "--bare-label"],
         "menu": [options.probe, "--bare-menu"], "floor": [floor, formula],
         "program": [options.probe]}
for number, other in enumerate(options.also, 1):
    kinds[f"also{number}"] = [os.path.abspath(other)]
results = {kind: ([], []) for kind in kinds}
for _ in range(options.runs):
    for kind, command in kinds.items():
        started = time.perf_counter()
        child = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                 text=True)
        # The moment the child reports its first paint, not its exit: tearing down is not start-up.
        line = next(l for l in child.stdout if l.startswith("painted"))
        elapsed = time.perf_counter() - started
        child.wait()
        results[kind][0].append(elapsed * 1000)
        results[kind][1].append(int(line.split()[1]))

# The median is the figure; the fastest and slowest runs show what the machine's noise hides.
print(f"{options.runs} interleaved runs each")
for kind, (times, memory) in results.items():
    print(f"{kind:8s} start {statistics.median(times):7.1f} ms "
          f"(spread {min(times):5.1f} to {max(times):5.1f})   "
          f"resident {statistics.median(memory) / 1024:6.1f} MiB")
for kind in ["program"] + [k for k in kinds if k.startswith("also")]:
    times, memory = results[kind]
    for reference in ("floor", "bare", "menu"):
        other = results[reference]
        print(f"{kind} to {reference:5s} start "
              f"{statistics.median(times) / statistics.median(other[0]):.3f} "
              f"(fastest {min(times) / min(other[0]):.3f})   "
              f"resident {statistics.median(memory) / statistics.median(other[1]):.3f}")
