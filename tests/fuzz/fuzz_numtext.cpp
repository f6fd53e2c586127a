// The number reader on arbitrary text; whatever it reads must come back through the writer.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/core/numtext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<double> v = textToFloat(text);
    if (!v) return 0;
    if (!std::isfinite(*v)) std::abort();
    const QString written = floatToText(*v);
    const std::optional<double> back = textToFloat(written);
    if (!back || floatToText(*back) != written) std::abort();
    return 0;
}
