// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the tube file reader, the user's tubes' "fit" object
// included. Any bytes are either refused with a TubeDataError or read; what
// is read is written again, and that reads back to the same tube and fit.
#include "tubes/tube_file.h"
#include "tubes/tube_library.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TubeFile file;
    try {
        file = parseTubeFile(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    } catch (const TubeDataError&) {
        return 0;
    }
    const QJsonObject written = tubeFileJson(file);
    try {
        const QByteArray bytes = tubeFileBytes(file);
        const TubeFile again
            = parseTubeFile(std::string_view(bytes.constData(), size_t(bytes.size())), "fuzz");
        if (tubeFileJson(again) != written) {
            std::fprintf(stderr, "a tube read from a file was not written back as read\n");
            std::abort();
        }
    } catch (const TubeDataError& e) {
        std::fprintf(stderr, "a tube read from a file could not be read back: %s\n", e.what());
        std::abort();
    }
    return 0;
}
