#pragma once

// A text the model hands to the faces, kept as a format of texts/texts.json
// and its arguments rather than as a finished sentence, so that a face can
// show it in another language: it translates the format and fills the
// arguments into the translation. The arguments are written as the exercise
// writes them (numbers by Format.h's and PointsText.h's exact conversions)
// and stay as they are in every language.
//
//   FormatMessage(texts::messages::composition, {24, 23})
//     format     "Система заземления состоит из %d вертикальных электродов и %d ..."
//     arguments  "24", "23"
//     Text()     "Система заземления состоит из 24 вертикальных электродов и 23 ..."

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Format.h"

class Message {
public:
    // The empty text.
    Message() = default;
    // A text of texts.json, held by its address, so it must outlive the
    // message (those of Texts.h outlive every message), with the arguments
    // for its conversions in their order.
    explicit Message(const char *format, std::vector<Message> arguments = {})
        : format_(format), arguments_(std::move(arguments))
    {
    }
    // A text shown as it is in every language: a number, a letter, a report
    // the exercise's texts do not hold.
    static Message Verbatim(std::string text)
    {
        Message m;
        m.text_ = std::move(text);
        return m;
    }

    bool IsVerbatim() const { return format_ == nullptr; }
    // The format of texts.json; for a verbatim text, the text itself.
    std::string_view Format() const { return format_ ? format_ : std::string_view(text_); }
    const std::vector<Message> &Arguments() const { return arguments_; }

    // Whether this is the text of texts.json `format`, with whatever arguments.
    bool Is(const char *format) const { return format_ && Format() == format; }

    bool operator==(const Message &other) const
    {
        return IsVerbatim() == other.IsVerbatim() && Format() == other.Format() &&
               arguments_ == other.arguments_;
    }

private:
    const char *format_ = nullptr;
    std::string text_;
    std::vector<Message> arguments_;
};

// `format` with its conversions replaced by `arguments`: "%d", "%f", "%s",
// each with a width and a precision or not ("%3.1f"), take the arguments in
// their order, and "%2$s" (a position from 1, then width and precision as
// before) takes the one at that position, which lets a translation reorder
// them. The arguments go in as they are: the conversion's width and
// precision were the model's when it wrote them. "%%" is "%"; a conversion
// without an argument, and any other "%", stay as they stand.
// Example: FillFormat("N = %d, L = %3.1f м", {"24", "2.7"}) gives "N = 24, L = 2.7 м".
std::string FillFormat(std::string_view format, const std::vector<std::string> &arguments);

// The message in the exercise's own language, Russian: its format filled
// with its arguments, each a message in turn.
std::string Text(const Message &message);

// One argument of FormatMessage: a number, for "%d" (an int) or "%f" (a
// double, or a float widened exactly), or a message, for "%s".
class MessageArgument {
public:
    MessageArgument(int value) : number_(value) {}
    MessageArgument(double value) : number_(value) {}
    MessageArgument(Message text) : isText_(true), number_(0), text_(std::move(text)) {}

    bool IsText() const { return isText_; }
    const FormatArg &Number() const { return number_; }
    const Message &TextArgument() const { return text_; }

private:
    bool isText_ = false;
    FormatArg number_;
    Message text_;
};

// The message of `format` (a text of texts.json) with `args` written in: each
// number exactly as FormatText writes it with its own conversion, width and
// precision included, so that Text() of the message is FormatText(format,
// args) where the format has no "%s". A conversion FormatText does not know,
// an argument of the wrong kind, or a count that does not match the
// conversions is a programming error and throws std::invalid_argument.
Message FormatMessage(const char *format, std::initializer_list<MessageArgument> args);
