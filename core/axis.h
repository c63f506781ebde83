// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

// The scales of every chart. A step that is zero, not a number or too small
// for its span would make a grid loop run for ever, so every step is
// checked here and every grid is walked by count, never by adding a step
// until a bound is passed.

// 1, 2, 2.5 or 5 times a power of ten, at least x; 0 where x is not a
// finite positive number or the step would not be a normal double.
double roundStep(double x);

// An axis from zero to at least want, numbered every step.
struct AxisSpan {
    double max;
    double step;
};

// The axis for want in about divisions steps; none where want is not a
// finite positive number or its step cannot be had.
std::optional<AxisSpan> axisFromZero(double want, int divisions);

// Whether [0, max] numbered every step is a range a chart can draw: both
// finite and positive, and at most maxSteps steps.
bool drawableAxis(double max, double step, int maxSteps = 200);

// The values from + k * step that lie in [from, to] (to within a millionth
// of a step), k counted from 0; none where the range or the step is not
// drawable or there would be more than limit of them.
std::vector<double> gridValues(double from, double to, double step, int limit = 1000);

// The share of [from, to] that value lies at, where the span is one; else
// none.
std::optional<double> shareOf(double value, double from, double to);

// Samples of [from, to] for drawing a curve: every fine step below knee,
// every coarse step above it, each step widened so that no more than
// limit samples are taken; none where the range is not finite or empty.
std::vector<double> curveSamples(
    double from, double to, double knee, double fine, double coarse, int limit = 2000);
