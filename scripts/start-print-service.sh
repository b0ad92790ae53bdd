#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the print service with a PDF queue, so that the printing tests can
# print to a real queue; where this machine does not allow it, those tests
# are skipped and nothing fails here.
set -uo pipefail

queue=QuenmarTestPDF
if ! command -v cupsd >/dev/null || [[ $(id -u) -ne 0 ]]; then
    echo "print service: not started (needs cups and root); the queue test is skipped"
    exit 0
fi
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
    cupsd 2>/dev/null
    for _ in $(seq 40); do
        lpstat -r 2>/dev/null | grep -q "is running" && break
        sleep 0.25
    done
fi
if ! lpstat -p "$queue" >/dev/null 2>&1; then
    lpadmin -p "$queue" -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
fi
if lpstat -p "$queue" >/dev/null 2>&1; then
    echo "print service: queue $queue ready"
else
    echo "print service: no queue; the queue test is skipped"
fi
exit 0
