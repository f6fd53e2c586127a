// The settings and tape decoders on arbitrary bytes, and what they read written back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/core/settings_codec.h"

namespace {
// Every line ended by CR LF, and no other line end: the tape writes such a file back as it was.
bool crLfLinesOnly(const QByteArray& bytes)
{
    if (!bytes.isEmpty() && !bytes.endsWith("\r\n")) return false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) return false;
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const SettingsValues v = decodeSettings(bytes);
    decodeSettings(encodeSettings(v));
    decodeSettings(encodeSettings(v, KeptLines(bytes, SettingsLineCount)));
    const QString tape = decodeTape(bytes);
    decodeTape(encodeTape(tape));
    if (crLfLinesOnly(bytes) && encodeTape(tape, KeptLines(bytes)) != bytes) std::abort();
    return 0;
}
