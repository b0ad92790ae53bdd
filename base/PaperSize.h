// SPDX-License-Identifier: MIT
// The paper a printed document is laid out for: its trimmed size, and the
// bleed printed beyond the trim on every side for a printer that cuts the
// sheet down to it. Sizes in points, 72 to the inch.
#pragma once

struct PaperSize {
    double width = 0, height = 0;
    double bleed = 0;

    bool operator==(const PaperSize&) const = default;
};

constexpr double kPointsPerInch = 72.0;
constexpr double kPointsPerMm = 72.0 / 25.4;

constexpr PaperSize kA4Paper{210 * kPointsPerMm, 297 * kPointsPerMm};
constexpr PaperSize kLetterPaper{8.5 * kPointsPerInch, 11 * kPointsPerInch};
