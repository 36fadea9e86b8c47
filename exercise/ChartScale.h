#pragma once

// The scale of a study chart's axes, without Qt: the range an axis shows for
// a curve and its round ticks, as every face draws them.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The distance between ticks on an axis spanning `span` (> 0) that has room
// for at most `maxIntervals` intervals: the least of 1, 2 or 5 times a power
// of ten that gives no more intervals. For a span of 1.35 and 5 intervals it
// is 0.5; for 1.35 and 20, 0.1.
double RoundTickStep(double span, int maxIntervals);

// The printf-style format of the tick labels on an axis from `low` to `high`
// with ticks `step` apart: fixed-point with just the decimals the step needs
// ("%.0f" for 1, "%.2f" for 0.05), or, for values of a million and more or
// below a thousandth, mantissa and exponent with the digits that tell the
// ticks apart ("%.2e" for ticks 2e36 apart about 1e38).
std::string TickLabelFormat(double low, double high, double step);

// `value` written by `format` (TickLabelFormat's) with `separator` for the
// decimal point.
std::string TickLabel(const std::string &format, double value, std::string_view separator);

struct AxisSpan {
    double low, high;
};

// The range an axis `length` pixels long gets to show the values of `span`:
// 2 % wider on each side, so that the curve fills the chart, and wider still
// where that leaves less than `reach` pixels beyond the extreme values, so
// that a marker reaching that far from its point's centre is drawn whole. A
// single value gets a band around it: a flat curve (every V the same) lies
// mid-chart.
AxisSpan PaddedSpan(AxisSpan span, double length = 0, double reach = 0);

// One axis of a chart as it is drawn: its range, and ticks at
// `anchor + k * step` within it, labelled by `format`.
struct AxisScale {
    double low = 0, high = 1;
    double anchor = 0, step = 1;
    std::string format = "%.1f";

    // The ticks within the range, from the lowest.
    std::vector<double> ticks() const;
};

// How the axes' labels measure, in the pixels of the chart's layout: what
// the round ticks of an axis depend on.
struct AxisLabelMetrics {
    double height; // of a line of label text
    double digit;  // the advance of a digit (all digits have the same)
    double point;  // of the decimal separator
    double letter; // of 'e', '+' and '-' in an exponent
    double width(std::string_view label) const;
};

// The round ticks of an axis `length` pixels long over `range`, as many as
// its labels leave room for: along a horizontal axis a label takes its
// width and 24 pixels, along a vertical one 2.5 times `labelHeight`. The
// scale's range is `range`; none fit (the step left at 1) for an empty range
// or axis.
AxisScale RoundTicks(AxisSpan range, double length, bool horizontal, double labelHeight,
                     const std::function<double(std::string_view label)> &labelWidth);

// The scale of an axis `length` pixels long showing `data` (the least and
// greatest value of its points), its markers reaching `reach` pixels from a
// point's centre.
AxisScale FitAxisScale(AxisSpan data, double length, double reach, bool horizontal,
                       const AxisLabelMetrics &labels);
