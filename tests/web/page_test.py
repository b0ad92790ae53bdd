#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The web page in a real browser, headless Chromium driven by ChromeDriver:
its mazes are the batch tool's to the byte, a link with a number opens that
maze, the controls work by keys, and no request leaves the page.

Usage: page_test.py PAGE.html QUENMAR_CLI"""
import functools
import http.server
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest
from xml.etree import ElementTree

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

PAGE = os.path.abspath(sys.argv[1])
CLI = os.path.abspath(sys.argv[2])
SVG = "{http://www.w3.org/2000/svg}"


def cli_svg(size, number, solution=False):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "x.svg")
        args = [CLI, "-q", "--size", str(size), "--seed", str(number), "--out", path]
        subprocess.run(args + (["--solution"] if solution else []), check=True,
                       env=dict(os.environ, LC_ALL="C"))
        with open(path, encoding="utf-8") as f:
            return f.read()


def browser():
    options = webdriver.ChromeOptions()
    for flag in ("--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--window-size=1000,900"):
        options.add_argument(flag)
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium will not start as root without it
    options.add_argument("--user-data-dir=" + tempfile.mkdtemp(prefix="quenmar-chromium-"))
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    driver = shutil.which("chromedriver") or "/usr/bin/chromedriver"
    return webdriver.Chrome(service=Service(driver), options=options)


class Page(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.driver = browser()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()

    def open(self, address=""):
        self.driver.get("file://" + PAGE + address)
        WebDriverWait(self.driver, 20).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready") == "true")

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
        solve = self.driver.find_element(By.ID, "solve")
        solve.send_keys(Keys.SPACE)
        self.assertEqual(solve.get_attribute("aria-pressed"), "true")
        self.assertEqual(self.driver.execute_script("return window.quenmar.shown()"),
                         cli_svg(4, 1134, True))
        solve.send_keys(Keys.SPACE)
        self.assertEqual(self.driver.execute_script("return window.quenmar.shown()"),
                         cli_svg(4, 1134))
        # A number out of range is refused, and the maze stays.
        box.clear()
        box.send_keys("4294967296" + Keys.ENTER)
        self.assertTrue(self.driver.current_url.endswith("#size=4&number=1134"))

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

    def test_the_file_is_small(self):
        self.assertLessEqual(os.path.getsize(PAGE), 400 * 1024)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
