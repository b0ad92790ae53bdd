// SPDX-License-Identifier: MIT
#include "PdfPageBoxes.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// What is added, and where in the old file.
struct Insertion {
    // An offset in the old file: the new text goes in just before the byte there.
    size_t at;
    std::string text;
};

// The number written after `key` at `from`, or -1.
long NumberAfter(const std::string& pdf, const char* key, size_t from) {
    const size_t at = pdf.find(key, from);
    if (at == std::string::npos) {
        return -1;
    }
    return std::strtol(pdf.c_str() + at + std::char_traits<char>::length(key), nullptr, 10);
}

// The boxes for the MediaBox at `at`, written after its closing bracket.
bool BoxesFor(const std::string& pdf, size_t at, double bleed, Insertion& insertion) {
    const size_t close = pdf.find(']', at);
    if (close == std::string::npos) {
        return false;
    }
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // A box without four plain numbers ends the whole job, since the caller gives up at the first
    // failure.
    if (std::sscanf(pdf.c_str() + at, "/MediaBox [%lf %lf %lf %lf]", &x0, &y0, &x1, &y1) != 4) {
        return false;
    }
    char text[160];
    // For [0 0 612 792] and a bleed of 9 the TrimBox is [9 9 603 783] and the BleedBox equals the
    // MediaBox.
    std::snprintf(text, sizeof text,
                  "\n/TrimBox [%.3f %.3f %.3f %.3f]\n/BleedBox [%.3f %.3f %.3f %.3f]", x0 + bleed,
                  y0 + bleed, x1 - bleed, y1 - bleed, x0, y0, x1, y1);
    insertion = {close + 1, text};
    return true;
}

}  // namespace

bool AddPdfPageBoxes(const std::string& pdf, double bleed, std::string& out) {
    std::vector<Insertion> insertions;
    // The search runs forward, so the insertions stand in rising order of place, which the copying
    // below relies on.
    for (size_t at = pdf.find("/MediaBox ["); at != std::string::npos;
         at = pdf.find("/MediaBox [", at + 1)) {
        Insertion insertion;
        if (!BoxesFor(pdf, at, bleed, insertion)) {
            return false;
        }
        insertions.push_back(std::move(insertion));
    }
    const size_t table = pdf.rfind("\nxref\n");
    const long tableAt = NumberAfter(pdf, "startxref\n", table == std::string::npos ? 0 : table);
    // startxref must name the very table found, at the byte after the newline that rfind matched.
    // The insertions must not be empty because front() is read below.
    if (insertions.empty() || table == std::string::npos ||
        tableAt != static_cast<long>(table + 1)) {
        return false;
    }
    // Where an old offset lands in the new file.
    const auto moved = [&](size_t offset) {
        size_t added = 0;
        for (const Insertion& i : insertions) {
            // With 60 bytes added at 500, offset 400 stays and 500 becomes 560: what began at the
            // insertion point now begins after the new text.
            if (i.at <= offset) {
                added += i.text.size();
            }
        }
        return offset + added;
    };
    std::string result;
    result.reserve(pdf.size() + insertions.size() * insertions.front().text.size());
    size_t copied = 0;
    for (const Insertion& i : insertions) {
        result.append(pdf, copied, i.at - copied);
        result += i.text;
        copied = i.at;
    }
    result.append(pdf, copied, table + 1 - copied);
    // The table: "xref", a "first count" line, then 20-byte entries, each
    // "oooooooooo ggggg n" for an object in use.
    size_t line = table + 1;
    size_t end = pdf.find("trailer", line);
    if (end == std::string::npos) {
        return false;
    }
    while (line < end) {
        const size_t next = pdf.find('\n', line);
        if (next == std::string::npos || next > end) {
            return false;
        }
        std::string entry = pdf.substr(line, next + 1 - line);
        // Ten digits, a space, five digits and a space put the state letter at index 17. A line
        // without an n there is copied unchanged.
        if (entry.size() >= 18 && entry[17] == 'n') {
            const size_t offset = std::strtoul(entry.c_str(), nullptr, 10);
            char number[11];
            // Ten digits again, so the entry keeps its length and the table its fixed layout.
            std::snprintf(number, sizeof number, "%010zu", moved(offset));
            entry.replace(0, 10, number);
        }
        result += entry;
        line = next + 1;
    }
    const size_t start = pdf.find("startxref\n", end);
    result.append(pdf, end, start + 10 - end);
    // The table has moved as well, by what was inserted before it, so the number after startxref
    // is written anew.
    result += std::to_string(moved(table + 1)) + "\n%%EOF\n";
    out = std::move(result);
    return true;
}
