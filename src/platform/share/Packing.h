#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The byte packing of a shared topic: zlib's deflate, and base64url without padding so that the
// result rides in a link's fragment untouched.
std::string Deflate(std::string_view bytes);
// Nothing when the bytes are not one whole zlib stream, or when they would unpack to more than
// `maxBytes` (a small link must not be able to fill the memory).
std::optional<std::string> Inflate(std::string_view packed, size_t maxBytes);

std::string Base64UrlEncode(std::string_view bytes);
// Strict: only the base64url alphabet, no padding, no spaces, no leftover bits.
std::optional<std::string> Base64UrlDecode(std::string_view text);

}  // namespace platform
