#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The web page's speed and size in headless Chromium: from the start of its
load to a size-9 maze on screen, a size-9 and a 100-ring maze made and drawn
again, against the batch tool writing the same SVG; a graded worksheet found
and laid out; the file's size.

Usage: bench/web-page.py PAGE.html QUENMAR_CLI [RUNS]"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
page_test = __import__("page_test")  # its browser, started as the tests start it

page, cli = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
runs = int(sys.argv[3]) if len(sys.argv) > 3 else 15
driver = page_test.browser()
opened, drawn = [], []
for k in range(runs):
    driver.get("about:blank")
    driver.get("file://" + page + "#size=9&number=%d" % (1000 + k))
    while driver.execute_script("return document.documentElement.dataset.ready") != "true":
        time.sleep(0.005)
    opened.append(float(driver.execute_script("return document.documentElement.dataset.readyMs")))
    drawn.append(driver.execute_script(
        "const t = performance.now(); window.quenmar.svg(9, arguments[0], false);"
        "return performance.now() - t;", 5000 + k))
rings100 = []
for k in range(runs):
    rings100.append(driver.execute_script(
        "const t = performance.now(); window.quenmar.ringsSvg(100, arguments[0]);"
        "return performance.now() - t;", 9000 + k))
# A worksheet of 24 mazes graded from difficulty 1 to 10, found and laid out.
graded = []
for k in range(max(3, runs // 3)):
    graded.append(driver.execute_script(
        "const t = performance.now();"
        "window.quenmar.worksheet(24, 6, true, 'a4', '', false, '1-10-graded');"
        "return performance.now() - t;"))
driver.quit()


# The batch tool as a whole process, each run with its own seed: milliseconds.
def tool_ms(args, seeds, name):
    times = []
    with tempfile.TemporaryDirectory() as folder:
        for seed in seeds:
            t = time.perf_counter()
            subprocess.run([cli, "-q", "--seed", str(seed), *args, os.path.join(folder, name)],
                           check=True)
            times.append((time.perf_counter() - t) * 1000)
    return times


toolGraded = tool_ms(["--difficulty", "1-10", "--count", "24", "--per-page", "6", "--answers",
                      "--worksheet"], range(2000, 2000 + max(3, runs // 3)), "g.pdf")
tool100 = tool_ms(["--rings", "100", "--out"], range(9000, 9000 + runs), "m.svg")
tool = tool_ms(["--size", "9", "--out"], range(5000, 5000 + runs), "m.svg")
print("page opened to a size-9 maze on screen: median %.1f ms (target 150)" %
      statistics.median(opened))
print("size-9 maze made and drawn in the page: median %.2f ms" % statistics.median(drawn))
print("quenmar-cli writing the same SVG, whole process: median %.2f ms" % statistics.median(tool))
print("a 100-ring maze made and drawn in the page: median %.2f ms; quenmar-cli --rings 100, "
      "whole process: median %.2f ms; ratio %.2f (target 2)" %
      (statistics.median(rings100), statistics.median(tool100),
       statistics.median(rings100) / statistics.median(tool100)))
print("a worksheet of 24 mazes graded 1 to 10, found and laid out in the page: median %.0f ms; "
      "quenmar-cli writing its PDF, whole process: median %.0f ms" %
      (statistics.median(graded), statistics.median(toolGraded)))
print("the page's file: %d bytes (target 409600)" % os.path.getsize(page))
