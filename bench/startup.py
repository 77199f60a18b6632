#!/usr/bin/env python3
"""Warm start of Spectrelle to its main window, against a bare Qt window.

Starts its own Xvfb, then for each program measures the time from starting
the process to the X map event of its first top-level window, and the
process's peak resident memory (VmHWM in /proc/<pid>/status) once the window
has painted; the window is then closed as a user would close it. Each
program gets one warm-up run first (for Spectrelle that is the first start,
which writes its data folder), then --runs measured runs, the two programs
taking turns. Spectrelle runs from a copy of the executable in a temporary
program folder with a temporary home, so nothing of the user's is touched.

Both run in a desktop-like session: a private D-Bus session bus is started
for the measurement, as every desktop session has one. Without it, the first
use of the accessibility bridge makes libdbus try to autolaunch a bus
(fork and exec of dbus-launch), several milliseconds that no user's start
pays; --no-session-bus measures that headless case all the same.

    bench/startup.py [--build BUILD_DIR] [--runs 9] [--no-session-bus]

Needs the targets spectrelle, bench_bare_window and bench_mapwatch of the
build folder (built by default), Xvfb and dbus-daemon.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile


def start_xvfb():
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_fd, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read_fd)
    return xvfb, ":" + number.decode().strip()


def start_session_bus():
    try:
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    except FileNotFoundError:
        sys.exit("dbus-daemon not found: install Debian's dbus-daemon package, or pass --no-session-bus")
    address = bus.stdout.readline().strip()
    if not address:
        bus.terminate()
        raise RuntimeError("dbus-daemon did not start")
    return bus, address


def measure(watch, program, env):
    out = subprocess.run([watch, program], env=env, capture_output=True, text=True, check=False)
    if out.returncode != 0:
        raise RuntimeError(f"{program}: {out.stderr.strip()}")
    fields = dict(item.split("=") for item in out.stdout.split())
    return float(fields["map_ms"]), int(fields["hwm_kib"]), int(fields["exit"])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build")
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--no-session-bus", action="store_true",
                        help="measure without a D-Bus session bus (headless, libdbus autolaunches)")
    args = parser.parse_args()

    build = os.path.abspath(args.build)
    watch = os.path.join(build, "bench", "bench_mapwatch")
    bare = os.path.join(build, "bench", "bench_bare_window")
    program = os.path.join(build, "spectrelle")
    for path in (watch, bare, program):
        if not os.access(path, os.X_OK):
            sys.exit(f"missing {path}: build the targets spectrelle, bench_bare_window and bench_mapwatch")

    with tempfile.TemporaryDirectory(prefix="spectrelle-startup-") as tmp:
        home = os.path.join(tmp, "home")
        runtime = os.path.join(tmp, "runtime")
        prog_dir = os.path.join(tmp, "program")
        for d in (home, runtime, prog_dir):
            os.makedirs(d, mode=0o700)
        spectrelle = os.path.join(prog_dir, "spectrelle")
        shutil.copy2(program, spectrelle)

        xvfb, display = start_xvfb()
        bus = None
        try:
            env = {k: v for k, v in os.environ.items()
                   if not k.startswith(("QT_", "XDG_", "WAYLAND", "DBUS_", "AT_SPI_"))}
            if not args.no_session_bus:
                bus, address = start_session_bus()
                env.update(DBUS_SESSION_BUS_ADDRESS=address)
            env.update(DISPLAY=display, HOME=home, XDG_RUNTIME_DIR=runtime,
                       XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                       XDG_CONFIG_HOME=os.path.join(home, ".config"),
                       XDG_CACHE_HOME=os.path.join(home, ".cache"),
                       QT_QPA_PLATFORM="xcb")
            # Warm-up: the first start of each (Spectrelle creates its folder
            # and settings then), not counted.
            for exe in (bare, spectrelle):
                measure(watch, exe, env)
            results = {bare: [], spectrelle: []}
            for _ in range(args.runs):
                for exe in (bare, spectrelle):
                    results[exe].append(measure(watch, exe, env))
        finally:
            if bus:
                bus.terminate()
                bus.wait()
            xvfb.terminate()
            xvfb.wait()

    def summary(name, runs):
        times = [r[0] for r in runs]
        memory = [r[1] / 1024 for r in runs]
        print(f"{name:12} map median {statistics.median(times):7.1f} ms  "
              f"(min {min(times):.1f}, max {max(times):.1f})   "
              f"peak RSS median {statistics.median(memory):5.1f} MiB (max {max(memory):.1f})")
        return statistics.median(times), max(memory)

    session = "no session bus" if args.no_session_bus else "private session bus"
    print(f"{args.runs} runs each after a warm-up, own Xvfb at 1280x1024x24, {session}")
    bare_time, _ = summary("bare Qt", results[bare])
    app_time, app_memory = summary("Spectrelle", results[spectrelle])
    ratio = app_time / bare_time
    print(f"ratio Spectrelle / bare Qt: {ratio:.2f} (target <= 1.4)   "
          f"Spectrelle peak RSS {app_memory:.1f} MiB (target <= 45)")
    exits = {r[2] for r in results[spectrelle]}
    if exits != {0}:
        print(f"Spectrelle exit codes: {sorted(exits)}")
    return 0 if ratio <= 1.4 and app_memory <= 45 else 1


if __name__ == "__main__":
    sys.exit(main())
