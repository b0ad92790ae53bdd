#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Contrast of a maze on screen, from four screenshots of one game: blank,
maze, trail and route. The middle of the window holds only the maze; the
colours each step brought are the walls, the trail and the route.
Usage: screen-contrast.py SCHEME INK FOLDER, xdotool's --shell geometry on
standard input. Prints the figures; fails when they fall short."""
import subprocess
import sys
from collections import Counter


def linear(c):
    c /= 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def luminance(rgb):
    r, g, b = rgb
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def ratio(a, b):
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


def pixels(path, box):
    x, y, w, h = box
    raw = subprocess.run(["convert", path, "-crop", f"{w}x{h}+{x}+{y}", "-depth", "8", "rgb:-"],
                         check=True, capture_output=True).stdout
    return Counter(raw[i:i + 3] for i in range(0, len(raw), 3))


def main():
    scheme, ink, folder = sys.argv[1:4]
    geometry = dict(line.split("=", 1) for line in sys.stdin.read().split())
    x, y = int(geometry["X"]), int(geometry["Y"])
    w, h = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
    box = (x + w // 4, y + h // 4, w // 2, h // 2)
    shots = {name: pixels(f"{folder}/{name}.png", box) for name in ("blank", "maze", "trail", "route")}

    def added(now, before, least):
        return [tuple(c) for c, n in shots[now].items() if c not in shots[before] and n >= least]

    background = tuple(shots["blank"].most_common(1)[0][0])
    # The maze brings its walls, the most of it, and the dot of the trail's
    # head in the trail's colours (edged in black in high contrast).
    brought = sorted(added("maze", "blank", 30), key=lambda c: -shots["maze"][bytes(c)])
    walls = brought[:1]
    trail = [c for c in brought[1:] if c != (0, 0, 0)]
    route = added("route", "trail", 30)
    if len(walls) != 1 or len(trail) != 1 or len(route) != 2:
        print(f"{scheme}, {ink}: walls {walls}, trail {trail}, route {route}: not one game's colours")
        return 1
    wall, line = walls[0], trail[0]
    figures = {
        "walls": ratio(wall, background),
        "route A": ratio(route[0], background),
        "route B": ratio(route[1], background),
        "trail": ratio(line, background),
        "trail from A": ratio(line, route[0]),
        "trail from B": ratio(line, route[1]),
    }
    hexed = lambda c: "#%02x%02x%02x" % c
    print(f"{scheme}, {ink}: background {hexed(background)}, walls {hexed(wall)}, route "
          f"{hexed(route[0])} {hexed(route[1])}, trail {hexed(line)}; " +
          ", ".join(f"{k} {v:.2f}:1" for k, v in figures.items()))
    if ink == "usual" and scheme == "light":
        described = {(255, 128, 64), (64, 255, 64), (64, 64, 255), (220, 20, 140)}
        return 0 if {wall, line, *route} == described else 1
    aims = {"walls": 7.0 if ink == "high" else 4.5, "route A": 4.5, "route B": 4.5, "trail": 4.5}
    if ink == "high":
        aims.update({"trail from A": 3.0, "trail from B": 3.0})
    short = [k for k, aim in aims.items() if figures[k] < aim]
    if short:
        print(f"{scheme}, {ink}: short of the aim: {', '.join(short)}")
        return 1
    return 0


sys.exit(main())
