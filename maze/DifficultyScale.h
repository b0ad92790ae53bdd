// SPDX-License-Identifier: MIT
// The difficulty's calibration, as the calibration tool printed it
// (bench/DifficultyCalibration.cpp; docs/DIFFICULTY.md says how): the
// weights that predict a simulated solver's steps from a maze's measures,
// and the steps where each level starts.
#pragma once

struct DifficultyWeights {
    double constant, route, wrong, decisions, deadEnds, deadEndLength, corridor;
};
// Fitted by least squares: ln steps against the measures' logarithms.
constexpr DifficultyWeights kDifficultyWeights = {-0.6429, 0.2442, 0.3211, 0.6493,
                                                  0.5153,  0.2309, 0.2025};
// Level 1 starts at this many steps, each level this many times the one
// before.
constexpr double kStepsOfEasiest = 50.3;
constexpr double kStepsRatio = 1.6979;
