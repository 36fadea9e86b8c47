// Successive Compute clicks from typed texts: each click reads the eleven
// fields into the record as the window does (in the parameter table's order,
// each field stored as it is read, a refused or too large text ending the
// click there), then runs its page's study. The record carries over from
// click to click as the clicks leave it, the sections of an uneconomical
// sizing included. The model and the reference each keep their own record
// and must give the same transcript after every click, bit for bit.
//
// Input, per click (at most four): one byte, whose value modulo 3 picks the
// study and whose bit 2 picks "," over "." as the decimal separator; then
// for each field a byte: modulo 4 nonzero, a number (five more bytes, see
// FieldValue) printed with 1 to 9 significant digits; zero, a raw text of
// up to 15 bytes, its length in the next byte.

#include <cstdint>
#include <cstdio>
#include <string>

#include "Errors.h"
#include "Parameters.h"
#include "ReferenceModel.h"
#include "TextToFloat.h"
#include "VolumeStudy.h"

namespace {

constexpr int kMostClicks = 4;

// What a user types into a field whose default is `typical`.
std::string TypedText(InputBytes &in, float typical, const std::string &separator)
{
    const std::uint8_t selector = in.Byte();
    if (selector % 4 == 0) {
        std::string text(in.Byte() % 16, ' ');
        for (char &c : text)
            c = static_cast<char>(in.Byte());
        return text;
    }
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.*g", 1 + (selector >> 2) % 9,
                  static_cast<double>(FieldValue(in, typical)));
    std::string text = printed;
    if (const auto dot = text.find('.'); dot != std::string::npos)
        text.replace(dot, 1, separator);
    return text;
}

// One model's record and transcript over the clicks.
struct Side {
    CalcState state{};
    TranscriptSink sink;
};

// The click on both sides: the same texts read into each record, then the study.
void Click(Side &side, StudyKind kind, const std::vector<std::string> &texts,
           const std::string &separator, bool reference)
{
    RunAndWriteDown(side.sink, side.state, [&] {
        try {
            for (std::size_t i = 0; i < kParameterCount; ++i)
                side.state.*kParameterTable[i].field = TextToFloat32(texts[i], separator);
        } catch (const EConvertError &e) {
            side.sink.lines.push_back(std::string("refused ") + e.what());
            return;
        }
        const StudyResult result = reference
                                       ? reference::RunVolumeStudy(kind, side.state, side.sink)
                                       : RunVolumeStudy(kind, side.state, side.sink);
        side.sink.lines.push_back(ResultText(result));
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    InputBytes in(data, size);
    Side model, reference;
    for (int click = 0; click < kMostClicks && in.Left() > 0; ++click) {
        const std::uint8_t header = in.Byte();
        const StudyKind kind = static_cast<StudyKind>(header % 3);
        const std::string separator = header & 4 ? "," : ".";
        std::vector<std::string> texts;
        for (const ParameterDefinition &p : kParameterTable)
            texts.push_back(TypedText(in, p.defaultValue, separator));

        Click(model, kind, texts, separator, false);
        Click(reference, kind, texts, separator, true);
        RequireSame(model.sink, reference.sink);
    }
    return 0;
}
