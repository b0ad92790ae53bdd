// SPDX-License-Identifier: MIT
// The page: a maze by size and number, kept in the address so that a link
// shares it, drawn by the program's own code as the batch tool draws it.
"use strict";
(function () {
  const largestNumber = 4294967295;
  const figure = document.getElementById("maze");
  const status = document.getElementById("status");
  const numberBox = document.getElementById("number");
  const solveButton = document.getElementById("solve");
  let svgOf = null;
  let shown = { size: 5, number: 0, solution: false, text: "" };

  function randomNumber() {
    const word = new Uint32Array(1);
    crypto.getRandomValues(word);
    return word[0];
  }

  // Size and number from the address: "#size=7&number=1797393025".
  function fromAddress() {
    const fields = new URLSearchParams(location.hash.slice(1));
    const size = Number(fields.get("size"));
    const number = fields.get("number");
    if (!Number.isInteger(size) || size < 1 || size > 9 || !/^[0-9]{1,10}$/.test(number || "") ||
        Number(number) > largestNumber) {
      return null;
    }
    return { size: size, number: Number(number) };
  }

  function show(size, number, solution) {
    const text = svgOf(size, number >>> 0, solution ? 1 : 0);
    shown = { size: size, number: number, solution: solution, text: text };
    // The drawing inline in the document, without its XML declaration.
    const parsed = new DOMParser().parseFromString(text, "image/svg+xml");
    const svg = document.importNode(parsed.documentElement, true);
    svg.setAttribute("role", "img");
    svg.setAttribute("aria-label", "Round maze, size " + size + ", number " + number);
    figure.replaceChildren(svg);
    status.textContent = "Maze " + number + ", size " + size;
    numberBox.value = String(number);
    for (const button of document.querySelectorAll("[data-size]")) {
      button.setAttribute("aria-pressed", String(Number(button.dataset.size) === size));
    }
    solveButton.setAttribute("aria-pressed", String(solution));
    const address = "#size=" + size + "&number=" + number;
    if (location.hash !== address) {
      history.replaceState(null, "", address);
    }
    try {
      localStorage.setItem("quenmar.size", String(size));
    } catch (e) {
      // A page opened where storage is refused still works.
    }
  }

  function rememberedSize() {
    try {
      const size = Number(localStorage.getItem("quenmar.size"));
      return size >= 1 && size <= 9 ? size : 5;
    } catch (e) {
      return 5;
    }
  }

  function download() {
    const name = "maze-" + shown.number + "-size-" + shown.size + ".svg";
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([shown.text], { type: "image/svg+xml" }));
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }

  function start(module) {
    svgOf = module.cwrap("QuenmarSvg", "string", ["number", "number", "number"]);
    for (const button of document.querySelectorAll("[data-size]")) {
      button.addEventListener("click", () => show(Number(button.dataset.size), randomNumber(), false));
    }
    document.getElementById("by-number").addEventListener("submit", (event) => {
      event.preventDefault();
      const text = numberBox.value.trim();
      if (/^[0-9]{1,10}$/.test(text) && Number(text) <= largestNumber) {
        show(shown.size, Number(text), false);
      } else {
        numberBox.setCustomValidity("A number from 0 to " + largestNumber);
        numberBox.reportValidity();
      }
    });
    numberBox.addEventListener("input", () => numberBox.setCustomValidity(""));
    solveButton.addEventListener("click", () => show(shown.size, shown.number, !shown.solution));
    document.getElementById("download").addEventListener("click", download);
    addEventListener("hashchange", () => {
      const asked = fromAddress();
      if (asked && (asked.size !== shown.size || asked.number !== shown.number)) {
        show(asked.size, asked.number, false);
      }
    });
    const asked = fromAddress();
    if (asked) {
      show(asked.size, asked.number, false);
    } else {
      show(rememberedSize(), randomNumber(), false);
    }
    // For tests and scripts: the drawing of any maze, as the page makes it.
    window.quenmar = {
      svg: (size, number, solution) => svgOf(size, number >>> 0, solution ? 1 : 0),
      shown: () => shown.text,
    };
    document.documentElement.dataset.ready = "true";
  }

  QuenmarModule().then(start);
})();
