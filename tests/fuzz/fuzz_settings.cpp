// The settings and tape decoders on arbitrary bytes, and what they read written back.
#include <cstddef>
#include <cstdint>

#include "app/core/settings_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const SettingsValues v = decodeSettings(bytes);
    decodeSettings(encodeSettings(v));
    const QString tape = decodeTape(bytes);
    decodeTape(encodeTape(tape));
    return 0;
}
