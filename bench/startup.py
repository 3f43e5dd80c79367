#!/usr/bin/env python3
"""Start-up time and memory of the program against a bare QMainWindow of the same size.

Starts bench/start_probe alternately with and without --bare, measures from process start to the
first painted window, and prints the medians and their ratios. Run by hand from the build folder:
    QT_QPA_PLATFORM=offscreen python3 ../bench/startup.py bench/start_probe
Targets: time ratio at most 1.15, memory ratio at most 1.25.
"""
import statistics
import subprocess
import sys
import time

probe = sys.argv[1]
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 30
results = {"program": ([], []), "bare": ([], [])}
for _ in range(runs):
    for kind in ("bare", "program"):
        started = time.perf_counter()
        child = subprocess.Popen([probe] + (["--bare"] if kind == "bare" else []),
                                 stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        # The moment the child reports its first paint, not its exit: tearing down is not start-up.
        line = next(l for l in child.stdout if l.startswith("painted"))
        elapsed = time.perf_counter() - started
        child.wait()
        results[kind][0].append(elapsed * 1000)
        results[kind][1].append(int(line.split()[1]))

for kind, (times, memory) in results.items():
    print(f"{kind:8s} start {statistics.median(times):7.1f} ms   "
          f"resident {statistics.median(memory) / 1024:6.1f} MiB")
time_ratio = statistics.median(results["program"][0]) / statistics.median(results["bare"][0])
memory_ratio = statistics.median(results["program"][1]) / statistics.median(results["bare"][1])
print(f"ratio    start {time_ratio:.3f}   resident {memory_ratio:.3f}")
