#include "ChartScale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Room a tick's label needs along its axis, in pixels, besides its text.
constexpr int kLabelGap = 24;
// Between the ticks of a vertical axis: this many label heights.
constexpr double kVerticalPitch = 2.5;
// The plot area shrinks a little when the new tick labels are wider, and
// with the window: room for a tenth less.
constexpr double kShrink = 0.9;

int decimalExponent(double value)
{
    return static_cast<int>(std::floor(std::log10(value)));
}

} // namespace

double RoundTickStep(double span, int maxIntervals)
{
    const double least = span / std::max(maxIntervals, 1);
    const double power = std::pow(10.0, decimalExponent(least));
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= least * (1 - 1e-12))
            return factor * power;
    return 10 * power;
}

std::string TickLabelFormat(double low, double high, double step)
{
    const double magnitude = std::max(std::fabs(low), std::fabs(high));
    if (magnitude >= 1e6 || magnitude < 1e-3) {
        const int digits = decimalExponent(magnitude) - decimalExponent(step);
        return "%." + std::to_string(std::clamp(digits, 0, 15)) + "e";
    }
    return "%." + std::to_string(std::clamp(-decimalExponent(step), 0, 15)) + "f";
}

std::string TickLabel(const std::string &format, double value, std::string_view separator)
{
    char text[64];
    std::snprintf(text, sizeof text, format.c_str(), value);
    std::string label = text;
    if (const std::size_t point = label.find('.'); point != std::string::npos)
        label.replace(point, 1, separator);
    return label;
}

AxisSpan PaddedSpan(AxisSpan span, double length, double reach)
{
    if (span.low == span.high) {
        const double margin = std::max(std::fabs(span.low) * 0.01, 1.0);
        return {span.low - margin, span.high + margin};
    }
    // The margin m on each side takes m / (S + 2m) of the length: at least
    // `reach` pixels when m (length - 2 reach) >= reach S.
    const double width = span.high - span.low;
    double margin = width * 0.02;
    if (reach > 0 && length > 4 * reach)
        margin = std::max(margin, reach * width / (length - 2 * reach));
    return {span.low - margin, span.high + margin};
}

std::vector<double> AxisScale::ticks() const
{
    std::vector<double> found;
    if (!(step > 0) || !(high > low))
        return found;
    const double first = anchor + std::ceil((low - anchor) / step - 1e-9) * step;
    for (int k = 0;; ++k) {
        const double value = first + k * step;
        if (value > high + step * 1e-9 || k > 1000)
            break;
        found.push_back(value);
    }
    return found;
}

double AxisLabelMetrics::width(std::string_view label) const
{
    double w = 0;
    for (const char c : label)
        w += c >= '0' && c <= '9' ? digit : c == 'e' || c == '+' || c == '-' ? letter : point;
    return w;
}

AxisScale RoundTicks(AxisSpan range, double length, bool horizontal, double labelHeight,
                     const std::function<double(std::string_view label)> &labelWidth)
{
    AxisScale scale;
    scale.low = range.low;
    scale.high = range.high;
    const double span = range.high - range.low;
    if (!(span > 0) || !std::isfinite(span) || length <= 0)
        return scale;
    // The label width depends on the step and the step on the room for
    // labels: start from the labels of a step of a tenth of the span.
    double step = RoundTickStep(span, 10);
    for (int pass = 0; pass < 2; ++pass) {
        double pitch = labelHeight * kVerticalPitch;
        if (horizontal) {
            const std::string format = TickLabelFormat(range.low, range.high, step);
            pitch = kLabelGap + std::max(labelWidth(TickLabel(format, range.low, ".")),
                                         labelWidth(TickLabel(format, range.high, ".")));
        }
        step = RoundTickStep(span, std::max(1, static_cast<int>(length / pitch)));
    }
    // The ticks lie on multiples of the step, counted from one inside the range.
    scale.anchor = std::floor(range.low / step) * step;
    scale.step = step;
    scale.format = TickLabelFormat(range.low, range.high, step);
    return scale;
}

AxisScale FitAxisScale(AxisSpan data, double length, double reach, bool horizontal,
                       const AxisLabelMetrics &labels)
{
    return RoundTicks(PaddedSpan(data, length * kShrink, reach), length, horizontal, labels.height,
                      [&labels](std::string_view label) { return labels.width(label); });
}
