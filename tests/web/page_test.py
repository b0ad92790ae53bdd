#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The web page in real browsers, headless Chromium driven by ChromeDriver
and WebKit by WebKitGTK's driver: its mazes are the batch tool's to the
byte, a link with a number opens that maze, the controls work by keys and
pointer, and no request leaves the page.

Usage: page_test.py [--sanitized] PAGE.html QUENMAR_CLI [AXE.min.js]
--sanitized: the page was built with the address and undefined-behaviour
checkers (scripts/web.sh --sanitize); it is tried in Chromium, and any
finding of theirs fails the test it comes in."""
import base64
import functools
import glob
import http.server
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import unicodedata
import unittest
import warnings
from xml.etree import ElementTree

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait
from selenium.webdriver.webkitgtk.options import Options as WebKitGTKOptions

SANITIZED = len(sys.argv) > 1 and sys.argv[1] == "--sanitized"
if SANITIZED:
    del sys.argv[1]
PAGE = os.path.abspath(sys.argv[1])
CLI = os.path.abspath(sys.argv[2])
AXE = sys.argv[3] if len(sys.argv) > 3 else ""
SVG = "{http://www.w3.org/2000/svg}"


def cli_svg(size, number, solution=False, ink=None, style=None, loops=0):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "x.svg")
        args = [CLI, "-q", "--size", str(size), "--seed", str(number), "--out", path]
        args += ["--ink", ink] if ink else []
        args += ["--style", style] if style else []
        args += ["--loops", "%g" % (loops / 100)] if loops else []
        subprocess.run(args + (["--solution"] if solution else []), check=True,
                       env=dict(os.environ, LC_ALL="C"))
        with open(path, encoding="utf-8") as f:
            return f.read()


def pdf_text(path):
    return subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True,
                          check=True).stdout


def read_pgm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = data.split(maxsplit=4)
    assert fields[0] == b"P5", fields[0]
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[len(data) - width * height:]


# Regions of light pixels that touch one another across a side.
def open_regions(width, height, light):
    seen = bytearray(width * height)
    regions = 0
    for start in range(width * height):
        if not light[start] or seen[start]:
            continue
        regions += 1
        seen[start] = 1
        stack = [start]
        while stack:
            at = stack.pop()
            x, y = at % width, at // width
            for near, inside in ((at - 1, x > 0), (at + 1, x < width - 1),
                                 (at - width, y > 0), (at + width, y < height - 1)):
                if inside and light[near] and not seen[near]:
                    seen[near] = 1
                    stack.append(near)
    return regions


# The keys that take maze 1134's trail on from ring 1, where Up, Up, Down
# leave it, to the exit; each move's keys pressed together.
GAME_1134 = tuple((k,) for k in (
    Keys.ARROW_UP, Keys.ARROW_UP, Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.ARROW_DOWN,
    Keys.ARROW_LEFT, Keys.ARROW_DOWN, Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.ARROW_RIGHT,
    Keys.ARROW_UP, Keys.ARROW_RIGHT, Keys.ARROW_UP, Keys.ARROW_LEFT, Keys.ARROW_LEFT)) + (
    (Keys.SHIFT, Keys.ARROW_RIGHT), (Keys.ARROW_RIGHT,), (Keys.ARROW_RIGHT,), (Keys.ARROW_RIGHT,))


# A browser whose reader asks for these languages, English unless told.
def browser(languages="en-US,en"):
    options = webdriver.ChromeOptions()
    for flag in ("--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--window-size=1000,900", "--lang=" + languages.split(",")[0]):
        options.add_argument(flag)
    options.add_experimental_option("prefs", {"intl.accept_languages": languages})
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium will not start as root without it
    options.add_argument("--user-data-dir=" + tempfile.mkdtemp(prefix="quenmar-chromium-"))
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    driver = shutil.which("chromedriver") or "/usr/bin/chromedriver"
    return webdriver.Chrome(service=Service(driver), options=options)


# WebKit, the engine of Safari, through WebKitGTK's own browser for tests.
# It draws in a window: under Xvfb where there is no desktop.
def webkit_browser():
    options = WebKitGTKOptions()
    found = glob.glob("/usr/lib/*/webkit2gtk-4.*/MiniBrowser")
    options.binary_location = found[0] if found else "MiniBrowser"
    options.add_argument("--automation")
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)  # this Selenium's own, for WebKit
        return webdriver.WebKitGTK(executable_path=shutil.which("WebKitWebDriver") or
                                   "/usr/bin/WebKitWebDriver", options=options)


# A test that needs Chromium's own protocol: its media emulation, its PDF
# printing, its logs.
def chromium_only(test):
    @functools.wraps(test)
    def run(self):
        if self.engine != "chromium":
            self.skipTest("needs Chromium's own protocol")
        test(self)
    return run


class Page(unittest.TestCase):
    engine = "chromium"

    @classmethod
    def setUpClass(cls):
        cls.driver = browser()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()

    # What the checkers of a sanitized page found, in the console.
    def tearDown(self):
        if self.engine == "chromium":
            found = [e["message"] for e in self.driver.get_log("browser")
                     if re.search(r"Sanitizer|runtime error|Aborted\(", e["message"])]
            self.assertEqual(found, [])

    # The page loaded afresh, at an address of its own, with no choices kept
    # from an earlier test.
    def open(self, address=""):
        self.driver.get("about:blank")
        self.driver.get("file://" + PAGE + address)
        if self.driver.execute_script("const n = localStorage.length; localStorage.clear(); return n"):
            self.driver.get("about:blank")
            self.driver.get("file://" + PAGE + address)
        WebDriverWait(self.driver, 20).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready") == "true")
        # Nothing refused or failed on the way, its policy's refusals included.
        if self.engine == "chromium":
            errors = [e["message"] for e in self.driver.get_log("browser")
                      if e["level"] == "SEVERE"]
            self.assertEqual(errors, [])

    # The page as Chromium prints it, a PDF file of that name in the folder.
    def print_to_pdf(self, folder, name, **paper):
        pdf = base64.b64decode(self.driver.execute_cdp_cmd(
            "Page.printToPDF", dict(paper, preferCSSPageSize=True))["data"])
        path = os.path.join(folder, name)
        with open(path, "wb") as f:
            f.write(pdf)
        return path

    def test_every_drawing_is_the_batch_tools_to_the_byte(self):
        self.open()
        chosen = random.Random(2027)
        cases = [(size, chosen.randrange(2**32)) for size in range(1, 10) for _ in range(5)]
        cases += [(1, 0), (9, 4294967295), (5, 1134), (7, 1797393025), (3, 2**31)]
        for size, number in cases:
            with self.subTest(size=size, number=number):
                page = self.driver.execute_script(
                    "return window.quenmar.svg(arguments[0], arguments[1], false)", size, number)
                self.assertEqual(page, cli_svg(size, number))
        for size, number in cases[:6]:
            with self.subTest(size=size, number=number, solution=True):
                page = self.driver.execute_script(
                    "return window.quenmar.svg(arguments[0], arguments[1], true)", size, number)
                self.assertEqual(page, cli_svg(size, number, True))

    def test_every_style_with_and_without_loops_is_the_batch_tools(self):
        self.open()
        names = ["classic", "corridors", "branches", "uniform"]
        for style, name in enumerate(names):
            for loops in (0, 33):
                for size, number in ((3, 7 + style), (9, 1797393025 - style)):
                    with self.subTest(style=name, loops=loops, size=size):
                        page = self.driver.execute_script(
                            "return window.quenmar.svg(arguments[0], arguments[1], false, "
                            "arguments[2], arguments[3])", size, number, style, loops)
                        self.assertEqual(page, cli_svg(size, number, style=name, loops=loops))
        # A link with a style opens that maze, said with its kind.
        self.open("#size=4&number=99&style=corridors&loops=33")
        self.assertEqual(self.driver.execute_script("return window.quenmar.shown()"),
                         cli_svg(4, 99, style="corridors", loops=33))
        self.assertRegex(self.driver.execute_script("return window.quenmar.said()"),
                         r"^Size 4 maze, number 99, \d+ rooms, long corridors, 33% loops, "
                         r"difficulty \d+ of 10$")
        self.assertEqual(self.driver.find_element(By.ID, "status").text,
                         "Maze 99, size 4, long corridors, 33% loops")
        # A style chosen applies to the next maze.
        Select(self.driver.find_element(By.ID, "style")).select_by_value("uniform")
        self.driver.find_element(By.CSS_SELECTOR, "[data-size='2']").click()
        self.assertIn("&style=uniform", self.driver.current_url)

    def test_mazes_of_many_rings_are_the_batch_tools(self):
        self.open()
        for rings, number in ((1, 3), (37, 11), (41, 5), (100, 2027)):
            with self.subTest(rings=rings):
                page = self.driver.execute_script(
                    "return window.quenmar.ringsSvg(arguments[0], arguments[1])", rings, number)
                with tempfile.TemporaryDirectory() as folder:
                    path = os.path.join(folder, "x.svg")
                    subprocess.run([CLI, "-q", "--rings", str(rings), "--seed", str(number),
                                    "--out", path], check=True, env=dict(os.environ, LC_ALL="C"))
                    with open(path, encoding="utf-8") as f:
                        self.assertEqual(page, f.read())

    def test_a_link_opens_its_maze_inline_as_the_tool_draws_it(self):
        self.open("#size=7&number=1797393025")
        self.assertEqual(self.driver.execute_script("return window.quenmar.shown()"),
                         cli_svg(7, 1797393025))
        # The paths in the document are the file's paths.
        inline = self.driver.find_element(By.CSS_SELECTOR, "#maze svg").get_attribute("outerHTML")
        paths = lambda root: [p.get("d") for p in root.iter(SVG + "path")]
        file_paths = paths(ElementTree.fromstring(cli_svg(7, 1797393025).encode()))
        self.assertTrue(file_paths)
        self.assertEqual(paths(ElementTree.fromstring(inline)), file_paths)
        self.assertEqual(self.driver.find_element(By.ID, "status").text, "Maze 1797393025, size 7")

    def test_keys_choose_a_size_a_number_and_the_solution(self):
        self.open("#size=2&number=5")
        size4 = self.driver.find_element(By.CSS_SELECTOR, "[data-size='4']")
        size4.send_keys(Keys.ENTER)
        self.assertIn("size=4&number=", self.driver.current_url)
        self.assertEqual(size4.get_attribute("aria-pressed"), "true")
        box = self.driver.find_element(By.ID, "number")
        box.clear()
        box.send_keys("1134" + Keys.ENTER)
        self.assertTrue(self.driver.current_url.endswith("#size=4&number=1134"))
        self.assertEqual(self.driver.execute_script("return window.quenmar.shown()"),
                         cli_svg(4, 1134))
        # Solve draws the route a step at a time to the whole of it, said
        # when done; again takes it back.
        solve = self.driver.find_element(By.ID, "solve")
        solve.send_keys(Keys.SPACE)
        self.assertEqual(solve.get_attribute("aria-pressed"), "true")
        self.assertEqual(self.solving()["state"], 1)
        self.wait_for_state(3)
        self.assertEqual(self.driver.execute_script("return window.quenmar.shown()"),
                         cli_svg(4, 1134, True))
        self.assertEqual(self.driver.find_element(By.ID, "said").get_attribute("textContent"),
                         "Solution shown")
        solve.send_keys(Keys.SPACE)
        self.assertEqual(self.solving()["state"], 2)
        self.wait_for_state(0)
        self.assertEqual(solve.get_attribute("aria-pressed"), "false")
        self.assertEqual(self.driver.execute_script("return window.quenmar.shown()"),
                         cli_svg(4, 1134))
        self.assertEqual(self.driver.find_element(By.ID, "said").get_attribute("textContent"),
                         "Solution taken back")
        # A number out of range is refused, and the maze stays.
        box.clear()
        box.send_keys("4294967296" + Keys.ENTER)
        self.assertTrue(self.driver.current_url.endswith("#size=4&number=1134"))

    # Keys pressed together, as a person presses them; what the page then says.
    def key(self, *keys):
        chord = webdriver.ActionChains(self.driver)
        for k in keys:
            chord.key_down(k)
        for k in reversed(keys):
            chord.key_up(k)
        chord.perform()
        return self.driver.execute_script("return window.quenmar.said()")

    # The keyboard on the maze, as Tab brings it there: a click would draw
    # where it lands.
    def focus_maze(self):
        self.driver.execute_script("document.getElementById('maze').focus()")

    def solving(self):
        return self.driver.execute_script("return window.quenmar.solving()")

    def wait_for_state(self, state):
        WebDriverWait(self.driver, 20).until(lambda d: self.solving()["state"] == state)

    def test_solve_turns_round_halfway_and_is_at_once_for_less_motion(self):
        self.open("#size=9&number=77")
        solve = self.driver.find_element(By.ID, "solve")
        solve.click()
        WebDriverWait(self.driver, 20).until(lambda d: self.solving()["step"] >= 10)
        solve.click()
        turned = self.solving()
        self.assertEqual(turned["state"], 2)
        self.assertLess(turned["step"], turned["length"])
        self.wait_for_state(0)
        self.assertEqual(self.driver.execute_script("return window.quenmar.shown()"),
                         cli_svg(9, 77))
        if self.engine != "chromium":
            return  # less motion is asked for through Chromium's own protocol
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-reduced-motion", "value": "reduce"}]})
        try:
            self.open("#size=9&number=78")
            self.driver.find_element(By.ID, "solve").click()
            self.assertEqual(self.solving()["state"], 3)
            self.assertEqual(self.driver.execute_script("return window.quenmar.shown()"),
                             cli_svg(9, 78, True))
        finally:
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})

    def test_a_game_by_keys_is_said_line_by_line_as_the_window_says_it(self):
        self.open("#size=1&number=1134")
        self.assertEqual(self.driver.execute_script("return window.quenmar.said()"),
                         "Size 1 maze, number 1134, 80 rooms, difficulty 2 of 10")
        self.focus_maze()

        self.assertEqual(self.key(Keys.ARROW_LEFT), "wall")
        self.assertEqual(self.key(Keys.ARROW_UP),
                         "ring 1 of 4, 9 o'clock, cell 12 of 16, open out, anticlockwise, in")
        self.assertEqual(self.key(Keys.ARROW_UP), "ring 2 of 4, 9 o'clock, cell 12 of 16, open out, in")
        self.assertEqual(self.key(Keys.ARROW_DOWN), "back, ring 1 of 4, 9 o'clock, cell 12 of 16, "
                                               "open out, anticlockwise, in")
        self.assertEqual(self.key("w"), "ring 1 of 4, 9 o'clock, cell 12 of 16, open out, "
                                   "anticlockwise, in, 3 steps taken, 19 steps to the exit")
        # The trail is drawn in the maze, in the trail's colour.
        self.assertIn('stroke="#dc148c"', self.driver.execute_script(
            "return window.quenmar.shown()"))
        lines = [self.key(*move) for move in GAME_1134]
        self.assertTrue(all(line.startswith("ring ") for line in lines[:-1]), lines)
        self.assertRegex(lines[-1], r"^Solved! [0-9]+ s, 22 steps$")
        self.assertEqual(self.key(Keys.ARROW_UP), "the exit")
        # The exit's time and steps stay under the maze.
        self.assertEqual(self.driver.find_element(By.ID, "status").text,
                         "Maze 1134, size 1. " + lines[-1])
        # No line a screen reader would read a colon or semicolon of.
        self.assertFalse([line for line in lines if ":" in line or ";" in line])

    def test_undo_and_redo_step_through_the_trail_and_the_mazes(self):
        self.open("#size=1&number=1134")
        self.focus_maze()

        first = self.key(Keys.ARROW_UP)
        second = self.key(Keys.ARROW_UP)
        self.assertEqual(self.key(Keys.CONTROL, "z"), first)
        self.assertEqual(self.key(Keys.CONTROL, "y"), second)
        # Nothing more to redo: nothing new is said.
        self.assertEqual(self.key(Keys.CONTROL, Keys.SHIFT, "z"), second)
        # A new maze, then Undo brings the last one back with its trail.
        self.driver.find_element(By.CSS_SELECTOR, "[data-size='3']").click()
        self.focus_maze()
        self.assertEqual(
            self.key(Keys.CONTROL, "z"),
            "Size 1 maze, number 1134, 80 rooms, difficulty 2 of 10, " + second)
        self.assertTrue(self.driver.current_url.endswith("#size=1&number=1134"))
        self.assertIn('stroke="#dc148c"', self.driver.execute_script(
            "return window.quenmar.shown()"))

    def test_a_drag_along_the_route_wins(self):
        self.open("#size=2&number=99")
        points = self.driver.execute_script("return window.quenmar.routePoints()")
        self.assertGreater(len(points), 5)
        left, top, width = self.driver.execute_script(
            "const svg = document.querySelector('#maze svg'); svg.scrollIntoView();"
            "const b = svg.getBoundingClientRect(); return [b.left, b.top, b.width];")
        scale = width / 700

        def at(point):
            # The point in the window's CSS pixels.
            return int(left + point[0] * scale), int(top + point[1] * scale)

        # A finger's drag, as a pen or touch pointer would make it: pressed in
        # the centre disc, then through the middle of every cell of the route
        # but the last, which lies beyond the picture's rings.
        drag = ActionBuilder(self.driver, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))
        drag.pointer_action.move_to_location(*at((350, 350))).pointer_down()
        for point in points[:-1]:
            drag.pointer_action.move_to_location(*at(point))
        drag.pointer_action.pointer_up()
        drag.perform()
        self.assertRegex(self.driver.execute_script("return window.quenmar.said()"),
                         r"^Solved! [0-9]+ s, [0-9]+ steps$")
        self.assertIn('stroke="#dc148c"', self.driver.execute_script(
            "return window.quenmar.shown()"))

    @chromium_only
    def test_more_contrast_asked_for_draws_the_contrast_ink(self):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-contrast", "value": "more"}]})
        try:
            self.open("#size=6&number=42")
            self.assertEqual(self.driver.execute_script("return window.quenmar.shown()"),
                             cli_svg(6, 42, ink="contrast"))
            self.assertEqual(self.driver.execute_script(
                "return window.quenmar.svg(3, 9, true)"), cli_svg(3, 9, True, ink="contrast"))
        finally:
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
        self.open("#size=6&number=43")
        self.assertEqual(self.driver.execute_script("return window.quenmar.shown()"),
                         cli_svg(6, 43))

    def test_the_png_is_the_drawing_twice_the_window_across(self):
        self.open("#size=4&number=7")
        address = self.driver.execute_async_script(
            "window.quenmar.png().then(arguments[arguments.length - 1]);")
        self.assertTrue(address.startswith("data:image/png;base64,"))
        png = base64.b64decode(address.split(",", 1)[1])
        self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n")
        width, height = int.from_bytes(png[16:20], "big"), int.from_bytes(png[20:24], "big")
        self.assertEqual((width, height), (1400, 1400))

    @chromium_only
    def test_from_a_static_server_no_request_leaves_the_page(self):
        class Quiet(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pass

        handler = functools.partial(Quiet, directory=os.path.dirname(PAGE))
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        try:
            here = "http://127.0.0.1:%d/" % server.server_address[1]
            self.driver.get_log("performance")
            self.driver.get(here + os.path.basename(PAGE) + "#size=9&number=77")
            WebDriverWait(self.driver, 20).until(
                lambda d: d.execute_script("return document.documentElement.dataset.ready"))
            self.assertEqual(self.driver.execute_script("return window.quenmar.shown()"),
                             cli_svg(9, 77))
            self.driver.find_element(By.CSS_SELECTOR, "[data-size='3']").click()
            self.driver.find_element(By.ID, "solve").click()
            requests = []
            for entry in self.driver.get_log("performance"):
                message = json.loads(entry["message"])["message"]
                if message["method"] == "Network.requestWillBeSent":
                    requests.append(message["params"]["request"]["url"])
        finally:
            server.shutdown()
            server.server_close()
        self.assertIn(here + os.path.basename(PAGE), requests)
        self.assertEqual([u for u in requests if not u.startswith(here + os.path.basename(PAGE))],
                         [])

    @chromium_only
    def test_print_is_one_page_whose_maze_is_one_open_region(self):
        self.open("#size=5&number=1134")
        with tempfile.TemporaryDirectory() as folder:
            path = self.print_to_pdf(folder, "page.pdf", paperWidth=8.27, paperHeight=11.69)
            info = subprocess.run(["pdfinfo", path], capture_output=True, text=True,
                                  check=True).stdout
            self.assertRegex(info, r"Pages:\s+1\n")
            subprocess.run(["pdftoppm", "-r", "100", "-gray", "-singlefile", path,
                            os.path.join(folder, "page")], check=True)
            width, height, pixels = read_pgm(os.path.join(folder, "page.pgm"))
        # Walls dark, passages light: every light pixel reached from the page's
        # corner, through the exit and the one way in to every room.
        light = [p > 200 for p in pixels]
        self.assertLess(sum(light), len(light) - 1000, "walls are drawn")
        self.assertEqual(open_regions(width, height, light), 1)

    @unittest.skipUnless(AXE, "give axe-core's axe.min.js to audit the page")
    def test_an_accessibility_audit_finds_nothing(self):
        with open(AXE, encoding="utf-8") as f:
            axe = f.read()
        for address, solve, language in (("#size=3&number=7", False, "English"),
                                         ("#size=9&number=77", True, "English"),
                                         ("#size=5&number=5", True, "Deutsch")):
            with self.subTest(address=address, solve=solve, language=language):
                self.open(address)
                Select(self.driver.find_element(By.ID, "language")).select_by_visible_text(language)
                if solve:
                    self.driver.find_element(By.ID, "solve").click()
                    self.wait_for_state(3)
                # The audit is the test's script, not the page's: the page's
                # policy admits none, and the driver's is not held to it.
                result = self.driver.execute_async_script(
                    axe + "\nconst done = arguments[arguments.length - 1];"
                    "axe.run(document, {resultTypes: ['violations']})"
                    ".then(r => done(r.violations.map(v => v.id + ': ' + v.help + ' ' +"
                    " v.nodes.map(n => n.target.join(' ')).join(', '))));")
                self.assertEqual(result, [])

    @chromium_only
    def test_a_worksheet_prints_its_pages_as_the_batch_tool_labels_them(self):
        # The tool's worksheet of the same mazes, its labels as poppler reads them.
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "tool.pdf")
            subprocess.run([CLI, "-q", "--size", "3", "--count", "8", "--seed", "40",
                            "--per-page", "4", "--answers", "--title", "Class 3", "--name-line",
                            "--worksheet", path], check=True, env=dict(os.environ, LC_ALL="C"))
            tool = pdf_text(path)
        # Each label's words and numbers, however poppler sets them in lines
        # and ligatures.
        label = re.compile(r"(Maze|Answer) (\d+)(?:\s*\u00b7\s*size (\d+), seed (\d+))?,"
                           r"\s*di(?:\ufb03|ffi)culty (\d+)")
        labels = lambda text: sorted(label.findall(text))
        self.assertEqual(len(labels(tool)), 16)
        for paper, size in (("a4", r"\(A4\)"), ("letter", r"\(letter\)")):
            with self.subTest(paper=paper):
                self.open("#size=3&number=40")
                pages = self.driver.execute_script(
                    "return window.quenmar.worksheet(8, 4, true, arguments[0], 'Class 3', true)",
                    paper)
                self.assertEqual(pages, 4)  # two of puzzles, four a page; two of answers, six
                with tempfile.TemporaryDirectory() as folder:
                    path = self.print_to_pdf(folder, "sheets.pdf")
                    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True,
                                          check=True).stdout
                    text = pdf_text(path)
                self.assertRegex(info, r"Pages:\s+4\n")
                self.assertRegex(info, r"Page size:.*" + size)
                self.assertEqual(labels(text), labels(tool))
                first = text.split("\f")[0]
                for words in ("Class 3", "Find the way from the centre to the exit.", "Name ___"):
                    self.assertIn(words, first)
        # Without a title or a name line, the page has neither.
        self.open("#size=3&number=40")
        self.driver.execute_script("window.quenmar.worksheet(2, 2, false, 'a4', '', false)")
        with tempfile.TemporaryDirectory() as folder:
            plain = pdf_text(self.print_to_pdf(folder, "plain.pdf"))
        self.assertNotIn("Name ___", plain)
        self.assertNotIn("Find the way", plain)
        self.assertIn("Maze 2", plain)

    @chromium_only
    def test_a_worksheet_of_a_difficulty_has_the_batch_tools_mazes(self):
        # Labels of answers name each maze's size and style, seed and
        # difficulty: the same mazes.
        label = re.compile(r"Answer (\d+)\s*\u00b7\s*size ([^\u00b7]*?), seed (\d+),\s*"
                           r"difficulty (\d+)")
        for asked, tool in (("1-10-graded", "1-10"), ("4-6", "medium")):
            with self.subTest(asked=asked):
                with tempfile.TemporaryDirectory() as folder:
                    path = os.path.join(folder, "tool.pdf")
                    subprocess.run([CLI, "-q", "--difficulty", tool, "--count", "7", "--seed",
                                    "2027", "--per-page", "4", "--answers", "--worksheet", path],
                                   check=True, env=dict(os.environ, LC_ALL="C"))
                    expected = label.findall(unicodedata.normalize("NFKC", pdf_text(path)))
                    self.open("#size=2&number=2027")
                    pages = self.driver.execute_script(
                        "return window.quenmar.worksheet(7, 4, true, 'a4', '', false, arguments[0])",
                        asked)
                    self.assertEqual(pages, 4)
                    path = self.print_to_pdf(folder, "page.pdf")
                    found = label.findall(unicodedata.normalize("NFKC", pdf_text(path)))
                self.assertEqual(len(expected), 7)
                self.assertEqual(found, expected)
                levels = [int(level) for *_, level in found]
                if asked == "4-6":
                    self.assertTrue(all(4 <= level <= 6 for level in levels), levels)
                else:
                    self.assertEqual(levels, sorted(levels))
                    self.assertEqual((levels[0], levels[-1]), (1, 10))
        # A level no maze has is said, and nothing is printed.
        self.open("#size=2&number=2027")
        self.assertEqual(self.driver.execute_script(
            "return window.quenmar.worksheet(2, 2, false, 'a4', '', false, '11-12')"), 0)
        self.assertEqual(self.driver.find_element(By.ID, "sheet-status").text,
                         "no maze of difficulty 11 to 12 was found: try another")

    @chromium_only
    def test_the_page_speaks_the_readers_language_and_keeps_the_one_chosen(self):
        german = browser("de-DE,de")
        try:
            german.get("file://" + PAGE + "#size=1&number=1134")
            WebDriverWait(german, 20).until(
                lambda d: d.execute_script("return document.documentElement.dataset.ready"))
            said = lambda: german.execute_script("return window.quenmar.said()")
            self.assertEqual(german.execute_script("return document.documentElement.lang"), "de")
            self.assertEqual(german.find_element(By.ID, "solve").text, "Lösen")
            self.assertEqual(german.find_element(By.ID, "status").text, "Labyrinth 1134, Größe 1")
            self.assertEqual(said(), "Labyrinth der Größe 1, Nummer 1134, 80 Räume, "
                                     "Schwierigkeit 2 von 10")
            maze = german.find_element(By.ID, "maze")
            maze.click()
            # The window's German lines, as a screen reader hears them there;
            # none plural for one and every other count, as German counts.
            for key, line in (("w", "Mitte, offen hinaus, 0 Schritte gegangen, "
                                    "20 Schritte bis zum Ausgang"),
                              (Keys.ARROW_LEFT, "Wand"),
                              (Keys.ARROW_UP, "Ring 1 von 4, 9 Uhr, Feld 12 von 16, offen hinaus, "
                                              "gegen den Uhrzeigersinn, hinein")):
                maze.send_keys(key)
                self.assertEqual(said(), line)
            self.assertNotIn("Solve", german.find_element(By.TAG_NAME, "body").text)
        finally:
            german.quit()

        # Chosen on the page, a language is the page's from then on; French
        # counts none as one.
        self.open("#size=1&number=1134")
        self.assertEqual(self.driver.find_element(By.ID, "solve").text, "Solve")
        Select(self.driver.find_element(By.ID, "language")).select_by_visible_text("Français")
        self.driver.get("about:blank")
        self.driver.get("file://" + PAGE + "#size=1&number=1134")
        WebDriverWait(self.driver, 20).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready"))
        self.assertEqual(self.driver.execute_script("return document.documentElement.lang"), "fr")
        self.assertEqual(self.driver.find_element(By.ID, "solve").text, "Résoudre")
        self.focus_maze()
        self.assertRegex(self.key("w"), r", 0 pas fait, 20 pas jusqu'à la sortie$")
        # A French worksheet is labelled as the tool labels it in French.
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "tool.pdf")
            subprocess.run([CLI, "-q", "--size", "1", "--count", "2", "--seed", "1134",
                            "--per-page", "2", "--title", "CE1", "--name-line", "--worksheet",
                            path], check=True, env=dict(os.environ, LC_ALL="fr_FR.UTF-8"))
            tool = pdf_text(path)
            self.driver.execute_script("window.quenmar.worksheet(2, 2, false, 'a4', 'CE1', true)")
            page = pdf_text(self.print_to_pdf(folder, "page.pdf"))
        # Its words, with the ligatures poppler reads taken apart.
        words = lambda text: " ".join(unicodedata.normalize("NFKC", text).split())
        for text in ("Labyrinthe 1, difficulté", "Labyrinthe 2, difficulté",
                     "Trouve le chemin du centre jusqu'à la sortie.", "Nom ___"):
            self.assertIn(text, words(tool))
            self.assertIn(text, words(page))
        self.assertEqual(re.findall(r"difficulté \d+", words(page)),
                         re.findall(r"difficulté \d+", words(tool)))
        # English again: every text as written.
        Select(self.driver.find_element(By.ID, "language")).select_by_visible_text("English")
        self.assertEqual(self.driver.execute_script("return document.documentElement.lang"), "en")
        self.assertEqual(self.driver.find_element(By.ID, "solve").text, "Solve")
        self.assertEqual(self.driver.find_element(By.ID, "status").text, "Maze 1134, size 1")
        self.focus_maze()
        self.assertEqual(self.key("w"), "centre, open out, 0 steps taken, 20 steps to the exit")
        self.assertEqual(self.driver.title, "Quenmar: round mazes")
        # A game won in French is said won in English too, once English is chosen.
        Select(self.driver.find_element(By.ID, "language")).select_by_visible_text("Français")
        self.focus_maze()
        for move in ((Keys.ARROW_UP,), (Keys.ARROW_UP,), (Keys.ARROW_DOWN,)) + GAME_1134:
            self.key(*move)
        self.assertRegex(self.driver.find_element(By.ID, "status").text,
                         r"^Labyrinthe 1134, taille 1\. Résolu ! [0-9]+ s, 22 pas$")
        Select(self.driver.find_element(By.ID, "language")).select_by_visible_text("English")
        self.assertRegex(self.driver.find_element(By.ID, "status").text,
                         r"^Maze 1134, size 1\. Solved! [0-9]+ s, 22 steps$")

    @chromium_only
    def test_the_file_is_small(self):
        if SANITIZED:
            self.skipTest("the checkers make the page larger")
        self.assertLessEqual(os.path.getsize(PAGE), 400 * 1024)


# The same page in WebKit: its drawings, keys, game, trail and audit.
class PageInWebKit(Page):
    engine = "webkit"

    @classmethod
    def setUpClass(cls):
        cls.driver = webkit_browser()


if SANITIZED:
    del PageInWebKit  # the checkers' findings are read from Chromium's console

if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
