#include "platform/share/QrCode.h"

#include <qrencode.h>

#include <string>

namespace platform {

std::optional<QrCode> MakeQrCode(std::string_view text, int maxVersion) {
    if (text.empty()) return std::nullopt;
    const std::string bytes(text);
    // The smallest version that holds the text at the lowest level fixes the size; within that
    // size, the strongest level that still fits is free robustness against glare and scratches.
    std::optional<QrCode> best;
    for (QRecLevel level : {QR_ECLEVEL_L, QR_ECLEVEL_M, QR_ECLEVEL_Q, QR_ECLEVEL_H}) {
        QRcode* code =
            QRcode_encodeData(static_cast<int>(bytes.size()),
                              reinterpret_cast<const unsigned char*>(bytes.data()), 0, level);
        if (!code) break;
        const bool fits = code->version <= maxVersion && (!best || code->version == best->version);
        if (fits) {
            QrCode qr;
            qr.size = code->width;
            qr.version = code->version;
            qr.level = "LMQH"[level];
            qr.modules.resize(static_cast<size_t>(code->width) * code->width);
            for (size_t i = 0; i < qr.modules.size(); ++i) qr.modules[i] = code->data[i] & 1;
            best = std::move(qr);
        }
        QRcode_free(code);
        if (!fits) break;
    }
    return best;
}

}  // namespace platform
