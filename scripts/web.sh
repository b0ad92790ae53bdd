#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the web page, one self-contained HTML file: the maze and drawing
# code compiled to WebAssembly by Emscripten, inside the page's one script
# as base64, with a Content-Security-Policy that lets nothing in from
# outside.
# Usage: scripts/web.sh [--sanitize] [OUT_DIR]   (default build/web)
# --sanitize builds it with the address and undefined-behaviour checkers,
# for the tests: any finding stops the page's code with an error.
set -euo pipefail
cd "$(dirname "$0")/.."
optimise=(-O2)
if [[ ${1:-} == --sanitize ]]; then
    optimise=(-O1 -g -fsanitize=address,undefined -fno-sanitize-recover=all
        -sINITIAL_MEMORY=268435456)
    shift
fi
out=$(realpath -m "${1:-build/web}")
mkdir -p "$out"
# Debian's node may not look in Debian's module folder, where emcc's acorn is.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
sources=(web/QuenmarWeb.cpp web/PageTexts.cpp maze/*.cpp draw/MazeGeometry.cpp draw/MazeDrawing.cpp
    draw/SvgCanvas.cpp draw/MazeSvgDocument.cpp draw/StartFinish.cpp draw/KindWords.cpp
    draw/SpokenWords.cpp draw/TrailPointer.cpp worksheet/WorksheetLayout.cpp
    worksheet/WorksheetChoices.cpp worksheet/MazesOfDifficulty.cpp poster/MazeOfRings.cpp poster/PosterMaze.cpp base/Translate.cpp)
# What the page calls.
exported=(QuenmarSvg QuenmarShow QuenmarShownSize QuenmarShownNumber QuenmarRouteLength
    QuenmarGameSvg QuenmarPress QuenmarPointer QuenmarUndo QuenmarRoutePoint QuenmarTrailMoves
    QuenmarUseContrast QuenmarSheetSvg QuenmarSheetPage QuenmarShownStyle QuenmarShownLoops
    QuenmarShownKindWords QuenmarRingsSvg QuenmarSheetLabel QuenmarClearTexts QuenmarAddText
    QuenmarFindGraded QuenmarGradedSvg QuenmarWinWords)
em++ -std=c++20 "${optimise[@]}" -Wall -Wextra -Werror -Imaze -Idraw -Iworksheet -Iposter -Ibase "${sources[@]}" \
    -sENVIRONMENT=web -sMODULARIZE=1 -sEXPORT_NAME=QuenmarModule \
    -sEXPORTED_FUNCTIONS="$(printf '_%s\n' "${exported[@]}" | paste -sd,)" \
    -sEXPORTED_RUNTIME_METHODS=cwrap \
    -sALLOW_MEMORY_GROWTH=1 -o "$out/quenmar-module.js"
# Every language's translations of what the page shows, from the catalogues.
/usr/bin/python3 web/page_texts.py catalogues "$out/languages.js" "${sources[@]}"
/usr/bin/python3 - "$out" <<'PY'
import base64, hashlib, pathlib, sys
out = pathlib.Path(sys.argv[1])
page = pathlib.Path("web/quenmar.html").read_text()
style = pathlib.Path("web/page.css").read_text()
# The WebAssembly inside the script, handed to the module as its bytes: it
# then fetches nothing, not even a data: address.
wasm = base64.b64encode((out / "quenmar-module.wasm").read_bytes()).decode()
script = ('const quenmarWasm = "' + wasm + '";\n' + (out / "languages.js").read_text() +
          (out / "quenmar-module.js").read_text() + "\n" + pathlib.Path("web/page.js").read_text())
if "</script" in script.lower() or "</style" in style.lower():
    sys.exit("web.sh: a script or style would end its element early")
def digest(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"
# Nothing from anywhere else: the page's own script and style by their
# digests, the WebAssembly compiled from the script, pictures made in it.
csp = ("default-src 'none'; script-src " + digest(script) + " 'wasm-unsafe-eval'; style-src " +
       digest(style) + "; img-src data: blob:; base-uri 'none'; form-action 'none'")
html = page.replace("@CSP@", csp).replace("@STYLE@", style).replace("@SCRIPT@", script)
(out / "quenmar.html").write_text(html)
print(f"{out / 'quenmar.html'}: {len(html.encode())} bytes")
PY
rm -f "$out/quenmar-module.js" "$out/quenmar-module.wasm" "$out/languages.js"
