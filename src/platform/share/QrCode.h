#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// A QR code as its square of modules (true = dark), without the quiet zone around it.
struct QrCode {
    int size = 0;
    std::vector<uint8_t> modules;
    int version = 0;
    char level = 'L';
    bool Dark(int x, int y) const { return modules[static_cast<size_t>(y) * size + x] != 0; }
};

// Codes past this version have modules too small for a phone camera at arm's length on a
// phone's screen.
inline constexpr int kMaxReadableQrVersion = 25;

// The smallest code that holds `text` in byte mode, with the strongest error correction that
// still fits in that size; nothing when no code up to `maxVersion` holds it.
std::optional<QrCode> MakeQrCode(std::string_view text, int maxVersion = kMaxReadableQrVersion);

}  // namespace platform
