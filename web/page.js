// SPDX-License-Identifier: MIT
// The page: a maze by size and number, kept in the address so that a link
// shares it, drawn by the program's own code as the batch tool draws it.
"use strict";
(function () {
  const largestNumber = 4294967295;
  // The styles by the batch tool's names, in the window's order, and the
  // share of dead ends the window's With Loops opens.
  const styles = ["classic", "corridors", "branches", "uniform"];
  const windowLoops = 33;
  const styleBox = document.getElementById("style");
  const loopsBox = document.getElementById("loops");
  const figure = document.getElementById("maze");
  const status = document.getElementById("status");
  const numberBox = document.getElementById("number");
  const solveButton = document.getElementById("solve");
  const said = document.getElementById("said");
  const stillness = matchMedia("(prefers-reduced-motion: reduce)");
  const tickMs = 15;
  let svgOf = null;
  let svgSolving = null;
  let routeLength = null;
  let press = null;
  let game = null;
  let shown = { size: 5, number: 0, text: "" };
  // The solution's animation, as the window's: 0 hidden, 1 drawing, 2
  // taking back, 3 shown; `step` the next step to draw or take back.
  let solve = { state: 0, step: -1, length: 0, timer: 0 };
  // The page's language: its catalogue (quenmarLanguages, made from the
  // program's own), or null for the texts as written.
  const languageBox = document.getElementById("language");
  let language = null;
  let moduleTexts = null;

  function tr(text) {
    const found = language ? language.texts[text] : undefined;
    return typeof found === "string" ? found : Array.isArray(found) ? found[0] : text;
  }

  // A text with its values in their places: "%d", "%u" and "%s" in turn,
  // "%2$d" by its place.
  function trf(format, ...values) {
    let next = 0;
    return tr(format).replace(/%(?:([0-9]+)\$)?[dus]/g,
                              (_, place) => String(values[place ? Number(place) - 1 : next++]));
  }

  // The page's own texts: those of its elements and their aria-labels, as
  // written, found as the catalogue's template found them.
  const pageTexts = [];
  (function findPageTexts() {
    const normal = (text) => text.trim().split(/\s+/).join(" ");
    const isText = (text) => !/^[0-9\s]*$/.test(text);
    const skipped = (element) => element.closest("script, style, [translate=no]") !== null;
    const walker = document.createTreeWalker(document.documentElement, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (isText(normal(node.data)) && !skipped(node.parentElement)) {
        pageTexts.push({ node: node, written: normal(node.data) });
      }
    }
    for (const element of document.querySelectorAll("[aria-label]")) {
      const label = normal(element.getAttribute("aria-label"));
      if (isText(label) && !skipped(element)) {
        pageTexts.push({ element: element, written: label });
      }
    }
  })();

  // The language kept from the last visit, or the first of the browser's
  // the page has, or English.
  function firstLanguage() {
    try {
      const kept = localStorage.getItem("quenmar.language");
      if (kept === "en" || (kept && kept in quenmarLanguages)) {
        return kept;
      }
    } catch (e) {
      // No storage: the browser's languages.
    }
    for (const asked of navigator.languages || [navigator.language]) {
      const code = String(asked).toLowerCase().split("-")[0];
      if (code === "en" || code in quenmarLanguages) {
        return code;
      }
    }
    return "en";
  }

  function useLanguage(code) {
    language = quenmarLanguages[code] || null;
    document.documentElement.lang = language ? code : "en";
    languageBox.value = language ? code : "en";
    for (const text of pageTexts) {
      if (text.node) {
        const [before, after] = [text.node.data.match(/^\s*/)[0], text.node.data.match(/\s*$/)[0]];
        text.node.data = before + tr(text.written) + after;
      } else {
        text.element.setAttribute("aria-label", tr(text.written));
      }
    }
    if (moduleTexts) {
      moduleTexts(language);
    }
  }

  function randomNumber() {
    const word = new Uint32Array(1);
    crypto.getRandomValues(word);
    return word[0];
  }

  // Size, number and kind from the address: "#size=7&number=1797393025",
  // with "&style=corridors&loops=33" for another than the classic style.
  function fromAddress() {
    const fields = new URLSearchParams(location.hash.slice(1));
    const size = Number(fields.get("size"));
    const number = fields.get("number");
    const style = styles.indexOf(fields.get("style") || "classic");
    const loops = Number(fields.get("loops") || 0);
    if (!Number.isInteger(size) || size < 1 || size > 9 || !/^[0-9]{1,10}$/.test(number || "") ||
        Number(number) > largestNumber || style < 0 || !Number.isInteger(loops) || loops < 0 ||
        loops > 100) {
      return null;
    }
    return { size: size, number: Number(number), style: style, loops: loops };
  }

  function addressOf(size, number, style, loops) {
    return "#size=" + size + "&number=" + number + (style ? "&style=" + styles[style] : "") +
      (loops ? "&loops=" + loops : "");
  }

  // The drawing inline in the document, without its XML declaration.
  function draw(text) {
    shown.text = text;
    const parsed = new DOMParser().parseFromString(text, "image/svg+xml");
    const svg = document.importNode(parsed.documentElement, true);
    svg.setAttribute("role", "img");
    // xgettext:c-format
    svg.setAttribute("aria-label", trf("Round maze, size %d, number %u", shown.size, shown.number));
    figure.replaceChildren(svg);
  }

  function drawSolving() {
    draw(svgSolving(solve.state, solve.step));
    solveButton.setAttribute("aria-pressed", String(solve.state !== 0));
  }

  // A line for the screen reader, as the window says it; the same line
  // twice is still said twice.
  function say(text) {
    said.textContent = said.textContent === text ? text + "\u00a0" : text;
  }

  // A tick every 15 ms while the route grows or shrinks, a step a tick.
  function tick() {
    if (solve.step >= 0 && solve.step < solve.length) {
      if (solve.state === 1) {
        solve.step += 1;
        if (solve.step >= solve.length) {
          solve.state = 3;
          say(tr("Solution shown"));
        }
      } else if (solve.state === 2) {
        solve.step -= 1;
        if (solve.step < 0) {
          solve.state = 0;
          say(tr("Solution taken back"));
        }
      }
    }
    if (solve.state !== 1 && solve.state !== 2) {
      clearInterval(solve.timer);
      solve.timer = 0;
    }
    drawSolving();
  }

  // Solve: drawn, taken back, or turned round halfway; at once for those
  // who ask for less motion.
  function onSolve() {
    const next = { 0: [1, 0], 1: [2, solve.step], 2: [1, solve.step], 3: [2, solve.length - 1] };
    [solve.state, solve.step] = next[solve.state];
    if (stillness.matches) {
      const showing = solve.state === 1;
      solve.state = showing ? 3 : 0;
      solve.step = showing ? solve.length : -1;
      say(showing ? tr("Solution shown") : tr("Solution taken back"));
    } else if (!solve.timer) {
      solve.timer = setInterval(tick, tickMs);
    }
    drawSolving();
  }

  // The game's maze as it stands after Undo or Redo, or a new one.
  // A step of Undo or Redo in the same maze keeps its solution as it is.
  function showGame(words) {
    const size = game.shownSize();
    const number = game.shownNumber() >>> 0;
    const style = game.shownStyle();
    const loops = game.shownLoops();
    if (size !== shown.size || number !== shown.number || style !== shown.style ||
        loops !== shown.loops || !shown.text) {
      clearInterval(solve.timer);
      solve = { state: 0, step: -1, length: routeLength(), timer: 0 };
    }
    shown = { size: size, number: number, style: style, loops: loops, text: "" };
    drawSolving();
    if (words) {
      say(words);
    }
    // xgettext:c-format
    status.textContent = trf("Maze %u, size %d", number, size) + game.kindWords();
    numberBox.value = String(number);
    for (const button of document.querySelectorAll("[data-size]")) {
      button.setAttribute("aria-pressed", String(Number(button.dataset.size) === size));
    }
    solveButton.setAttribute("aria-pressed", String(solve.state !== 0));
    const address = addressOf(size, number, style, loops);
    if (location.hash !== address) {
      history.replaceState(null, "", address);
    }
    try {
      localStorage.setItem("quenmar.size", String(size));
    } catch (e) {
      // A page opened where storage is refused still works.
    }
  }

  // A new maze of the kind chosen, or of the address's.
  function show(size, number, style, loops) {
    if (style === undefined) {
      style = styles.indexOf(styleBox.value);
      loops = loopsBox.checked ? windowLoops : 0;
    }
    showGame(game.show(size, number >>> 0, style, loops));
  }

  function rememberedSize() {
    try {
      const size = Number(localStorage.getItem("quenmar.size"));
      return size >= 1 && size <= 9 ? size : 5;
    } catch (e) {
      return 5;
    }
  }

  function save(blob, name) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }

  function fileName(extension) {
    return "maze-" + shown.number + "-size-" + shown.size + "." + extension;
  }

  function download() {
    save(new Blob([shown.text], { type: "image/svg+xml" }), fileName("svg"));
  }

  // The drawing as a PNG picture twice the window's 700 pixels across.
  function pngOf(text) {
    return new Promise((resolve, reject) => {
      const url = URL.createObjectURL(new Blob([text], { type: "image/svg+xml" }));
      const picture = new Image();
      picture.onload = () => {
        const canvas = document.createElement("canvas");
        canvas.width = canvas.height = 1400;
        canvas.getContext("2d").drawImage(picture, 0, 0, 1400, 1400);
        URL.revokeObjectURL(url);
        canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error("no picture"))), "image/png");
      };
      picture.onerror = () => reject(new Error("the drawing could not be read"));
      picture.src = url;
    });
  }

  // A worksheet of mazes, drawn by `mazeText(k, answer)`, numbered, a page
  // laid out as the batch tool lays it out, the answers after them; printed
  // alone.
  function buildWorksheet(count, perPage, answers, paper, title, nameLine, maker, mazeText) {
    const sheets = document.getElementById("sheets");
    sheets.replaceChildren();
    const inches = paper === "letter" ? [8.5, 11] : [8.27, 11.69];
    const width = Math.round((inches[0] - 0.75) * 100);
    const height = Math.round((inches[1] - 0.75) * 100);
    let pageNumber = 0;
    const place = (area, box, child) => {
      if (box[3] <= 0) {
        return;
      }
      const holder = document.createElement("div");
      holder.className = "box";
      holder.style.left = box[0] / 100 + "in";
      holder.style.top = box[1] / 100 + "in";
      holder.style.width = box[2] / 100 + "in";
      holder.style.height = box[3] / 100 + "in";
      if (typeof child === "string") {
        holder.textContent = child;
        holder.style.fontSize = Math.max(8, (box[3] / 100) * 72 * 0.7) + "pt";
      } else {
        holder.append(child);
      }
      area.append(holder);
    };
    for (const answer of answers ? [false, true] : [false]) {
      const onPage = answer ? 6 : perPage;
      for (let first = 0; first < count; first += onPage) {
        pageNumber += 1;
        const titled = !answer && title !== "";
        const layout = JSON.parse(maker.page(onPage, width, height, titled ? 1 : 0, titled ? 1 : 0,
                                             !answer && nameLine ? 1 : 0));
        const sheet = document.createElement("section");
        sheet.className = "sheet " + paper;
        const area = document.createElement("div");
        area.className = "area";
        sheet.append(area);
        if (titled) {
          place(area, layout.title, title);
          place(area, layout.instructions, tr("Find the way from the centre to the exit."));
        }
        if (!answer && nameLine) {
          place(area, layout.nameLine, tr("Name ______________________    Date ____________"));
        }
        layout.mazes.forEach((box, i) => {
          const k = first + i;
          if (k >= count) {
            return;
          }
          const text = mazeText(k, answer ? 1 : 0);
          const svg = new DOMParser().parseFromString(text, "image/svg+xml").documentElement;
          svg.setAttribute("role", "img");
          // xgettext:c-format
          const name = answer ? trf("Answer %d", k + 1) : trf("Maze %d", k + 1);
          svg.setAttribute("aria-label", name);
          place(area, box, document.importNode(svg, true));
          place(area, layout.labels[i], maker.label(answer ? 1 : 0, k + 1));
        });
        place(area, layout.pageNumber, String(pageNumber));
        sheets.append(sheet);
      }
    }
    document.body.classList.add("printing-sheets");
    return pageNumber;
  }

  function downloadPng() {
    pngOf(shown.text).then((blob) => save(blob, fileName("png")));
  }

  function start(module) {
    svgOf = module.cwrap("QuenmarSvg", "string", ["number", "number", "number", "number", "number"]);
    svgSolving = module.cwrap("QuenmarGameSvg", "string", ["number", "number"]);
    routeLength = module.cwrap("QuenmarRouteLength", "number", []);
    press = module.cwrap("QuenmarPress", "string", ["number"]);
    // More contrast, where the desktop asks for it: the contrast ink.
    const contrast = matchMedia("(prefers-contrast: more)");
    const useContrast = module.cwrap("QuenmarUseContrast", null, ["number"]);
    useContrast(contrast.matches ? 1 : 0);
    contrast.addEventListener("change", () => {
      useContrast(contrast.matches ? 1 : 0);
      drawSolving();
    });
    // The maze code's texts in the page's language, and what is on show
    // said again in it.
    const clearTexts = module.cwrap("QuenmarClearTexts", null, []);
    const addText = module.cwrap("QuenmarAddText", null, ["string", "string"]);
    const winWords = module.cwrap("QuenmarWinWords", "string", []);
    moduleTexts = (chosen) => {
      clearTexts();
      module.quenmarPluralForm = chosen ? chosen.plural : null;
      for (const [text, forms] of Object.entries(chosen ? chosen.texts : {})) {
        for (const form of [].concat(forms)) {
          addText(text, form);
        }
      }
      if (game) {
        showGame(null);
        const win = winWords();
        if (win) {
          // xgettext:c-format
          status.textContent = trf("Maze %u, size %d", shown.number, shown.size) + ". " + win;
        }
      }
    };
    moduleTexts(language);
    game = {
      show: module.cwrap("QuenmarShow", "string", ["number", "number", "number", "number"]),
      shownStyle: module.cwrap("QuenmarShownStyle", "number", []),
      shownLoops: module.cwrap("QuenmarShownLoops", "number", []),
      kindWords: module.cwrap("QuenmarShownKindWords", "string", []),
      shownSize: module.cwrap("QuenmarShownSize", "number", []),
      shownNumber: module.cwrap("QuenmarShownNumber", "number", []),
      undo: module.cwrap("QuenmarUndo", "string", ["number"]),
      moves: module.cwrap("QuenmarTrailMoves", "number", []),
    };
    // The exit's time and steps stay under the maze, as in the window's
    // status bar, once the game is won.
    const played = (wonBefore, line) => {
      if (!wonBefore && game.moves() > 0) {
        // xgettext:c-format
        status.textContent = trf("Maze %u, size %d", shown.number, shown.size) + ". " + line;
      }
    };
    // Undo and Redo as in the window, Ctrl+Z and Ctrl+Y or Ctrl+Shift+Z,
    // but in the number's box, which keeps its own.
    addEventListener("keydown", (event) => {
      const key = event.key.toLowerCase();
      if (!(event.ctrlKey || event.metaKey) || event.altKey || event.target === numberBox ||
          (key !== "z" && key !== "y")) {
        return;
      }
      event.preventDefault();
      const words = game.undo(key === "z" && !event.shiftKey ? 1 : 0);
      if (words) {
        showGame(words);
      }
    });
    // The window's keys on the maze: Up out, Down in, Right clockwise, Left
    // anticlockwise, Shift with Right or Left out on that side, W where am I.
    // A mouse, pen or finger draws the trail as in the window: pressing in
    // the centre disc or on the trail picks up the pencil.
    const pointer = module.cwrap("QuenmarPointer", "string", ["number", "number", "number"]);
    const atPointer = (event, pressed) => {
      const svg = figure.querySelector("svg");
      if (!svg) {
        return;
      }
      const box = svg.getBoundingClientRect();
      const units = 700 / box.width;
      const wonBefore = game.moves() > 0;
      const line = pointer((event.clientX - box.left) * units, (event.clientY - box.top) * units,
                           pressed);
      if (line) {
        say(line);
        played(wonBefore, line);
      }
      drawSolving();
    };
    figure.addEventListener("pointerdown", (event) => {
      figure.setPointerCapture(event.pointerId);
      atPointer(event, 1);
    });
    figure.addEventListener("pointermove", (event) => {
      if (figure.hasPointerCapture(event.pointerId)) {
        atPointer(event, 0);
      }
    });
    const letGo = (event) => {
      pointer(0, 0, -1);
      if (figure.hasPointerCapture(event.pointerId)) {
        figure.releasePointerCapture(event.pointerId);
      }
    };
    figure.addEventListener("pointerup", letGo);
    figure.addEventListener("pointercancel", letGo);
    figure.addEventListener("keydown", (event) => {
      const keys = { ArrowUp: 0, ArrowDown: 1, ArrowRight: event.shiftKey ? 4 : 2,
                     ArrowLeft: event.shiftKey ? 5 : 3, w: 6, W: 6 };
      if (!(event.key in keys) || event.ctrlKey || event.altKey || event.metaKey) {
        return;
      }
      event.preventDefault();
      const wonBefore = game.moves() > 0;
      const line = press(keys[event.key]);
      say(line);
      played(wonBefore, line);
      drawSolving();
    });

    for (const button of document.querySelectorAll("[data-size]")) {
      button.addEventListener("click", () => show(Number(button.dataset.size), randomNumber()));
    }
    document.getElementById("by-number").addEventListener("submit", (event) => {
      event.preventDefault();
      const text = numberBox.value.trim();
      if (/^[0-9]{1,10}$/.test(text) && Number(text) <= largestNumber) {
        show(shown.size, Number(text));
      } else {
        // xgettext:c-format
        numberBox.setCustomValidity(trf("A number from 0 to %u", largestNumber));
        numberBox.reportValidity();
      }
    });
    numberBox.addEventListener("input", () => numberBox.setCustomValidity(""));
    solveButton.addEventListener("click", onSolve);
    document.getElementById("download").addEventListener("click", download);
    document.getElementById("download-png").addEventListener("click", downloadPng);
    const sheet = {
      svg: module.cwrap("QuenmarSheetSvg", "string", ["number", "number", "number"]),
      page: module.cwrap("QuenmarSheetPage", "string",
                         ["number", "number", "number", "number", "number", "number"]),
      label: module.cwrap("QuenmarSheetLabel", "string", ["number", "number"]),
      findGraded: module.cwrap("QuenmarFindGraded", "number",
                               ["number", "number", "number", "number", "number", "number"]),
      graded: module.cwrap("QuenmarGradedSvg", "string", ["number", "number"]),
    };
    const sheetStatus = document.getElementById("sheet-status");
    // The mazes from the one on show on, of its size and kind; or of a
    // difficulty ("4-6", graded "1-10-graded"), found from the shown maze's
    // number as `quenmar-cli --difficulty 4-6 --seed NUMBER` finds them.
    // The pages made, 0 when no maze of a level asked for is found.
    const worksheet = (count, perPage, answers, paper, title, nameLine, difficulty) => {
      sheetStatus.textContent = "";
      const levels = /^([0-9]+)-([0-9]+)(-graded)?$/.exec(difficulty || "");
      let mazeText = (k, answer) => sheet.svg(shown.size, (shown.number + k) >>> 0, answer);
      if (levels) {
        const [least, most] = [Number(levels[1]), Number(levels[2])];
        const loops = loopsBox.checked ? windowLoops : 0;
        if (sheet.findGraded(count, least, most, levels[3] ? 1 : 0, loops, shown.number) !== count) {
          // xgettext:c-format
          const range = trf("%d to %d", least, most);
          // xgettext:c-format
          sheetStatus.textContent = trf("no maze of difficulty %s was found: try another", range);
          return 0;
        }
        mazeText = (k, answer) => sheet.graded(k, answer);
      }
      return buildWorksheet(count, perPage, answers, paper, title || "", nameLine !== false, sheet,
                            mazeText);
    };
    addEventListener("afterprint", () => document.body.classList.remove("printing-sheets"));
    const paperBox = document.getElementById("sheet-paper");
    paperBox.value = /^en-(US|CA)$|^es-(MX|US)$/.test(navigator.language) ? "letter" : "a4";
    document.getElementById("worksheet").addEventListener("submit", (event) => {
      event.preventDefault();
      const count = Math.min(100, Math.max(1, Number(document.getElementById("sheet-count").value) || 1));
      const pages = worksheet(count, Number(document.getElementById("sheet-per-page").value),
                              document.getElementById("sheet-answers").checked, paperBox.value,
                              document.getElementById("sheet-title").value.trim(),
                              document.getElementById("sheet-name-line").checked,
                              document.getElementById("sheet-difficulty").value);
      if (pages > 0) {
        print();
      }
    });
    addEventListener("hashchange", () => {
      const asked = fromAddress();
      if (asked && (asked.size !== shown.size || asked.number !== shown.number ||
                    asked.style !== shown.style || asked.loops !== shown.loops)) {
        show(asked.size, asked.number, asked.style, asked.loops);
      }
    });
    // The style and loops apply to the mazes made from now on, as in the
    // window, and are kept for the next visit.
    try {
      styleBox.value = styles[Math.max(0, styles.indexOf(localStorage.getItem("quenmar.style")))];
      loopsBox.checked = localStorage.getItem("quenmar.loops") === "1";
    } catch (e) {
      // No storage: the classic style.
    }
    const keepKind = () => {
      try {
        localStorage.setItem("quenmar.style", styleBox.value);
        localStorage.setItem("quenmar.loops", loopsBox.checked ? "1" : "0");
      } catch (e) {
        // A page opened where storage is refused still works.
      }
    };
    styleBox.addEventListener("change", keepKind);
    loopsBox.addEventListener("change", keepKind);
    const asked = fromAddress();
    if (asked) {
      show(asked.size, asked.number, asked.style, asked.loops);
    } else {
      show(rememberedSize(), randomNumber());
    }
    // For tests and scripts: the drawing of any maze, as the page makes it.
    window.quenmar = {
      // A maze of any rings, as quenmar-cli --rings draws it.
      ringsSvg: module.cwrap("QuenmarRingsSvg", "string", ["number", "number"]),
      svg: (size, number, solution, style, loops) =>
        svgOf(size, number >>> 0, solution ? 1 : 0, style || 0, loops || 0),
      shown: () => shown.text,
      // Lays out a worksheet to print, as Print worksheet does; its pages.
      worksheet: (count, perPage, answers, paper, title, nameLine, difficulty) =>
        worksheet(count, perPage, answers, paper, title, nameLine, difficulty),
      // The PNG picture Download PNG saves, as a data address.
      png: () => pngOf(shown.text).then((blob) => new Promise((resolve) => {
        const reader = new FileReader();
        reader.onload = () => resolve(reader.result);
        reader.readAsDataURL(blob);
      })),
      solving: () => ({ state: solve.state, step: solve.step, length: solve.length }),
      said: () => said.textContent.replace(/\u00a0$/, ""),
      // The middles of the route's cells, in the picture's units.
      routePoints: () => {
        const at = module.cwrap("QuenmarRoutePoint", "number", ["number", "number"]);
        const points = [];
        for (let i = 0; at(i, 0) >= 0; i++) {
          points.push([at(i, 0), at(i, 1)]);
        }
        return points;
      },
    };
    // When the first maze was on show, from the start of the page's load.
    document.documentElement.dataset.readyMs = String(performance.now());
    document.documentElement.dataset.ready = "true";
  }

  for (const [code, catalogue] of Object.entries(quenmarLanguages)) {
    const option = document.createElement("option");
    option.value = code;
    option.lang = code;
    option.translate = false;
    option.textContent = catalogue.name;
    languageBox.append(option);
  }
  useLanguage(firstLanguage());
  languageBox.addEventListener("change", () => {
    useLanguage(languageBox.value);
    try {
      localStorage.setItem("quenmar.language", languageBox.value);
    } catch (e) {
      // A page opened where storage is refused still works.
    }
  });

  // The module's WebAssembly is in the page (quenmarWasm, base64).
  const wasm = Uint8Array.from(atob(quenmarWasm), (c) => c.charCodeAt(0));
  QuenmarModule({ wasmBinary: wasm }).then(start);
})();
