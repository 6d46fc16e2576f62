#pragma once
// The Adler-32 checksum that ends a zlib stream, as zlib's adler32() computes it, written so the
// compiler makes vector code of it: about twice as fast as zlib's own on the filtered rows.
#include <cstddef>
#include <cstdint>

namespace engine::png {

inline constexpr uint32_t kAdlerStart = 1;  // of no bytes

// `adler` carried on over `n` more bytes.
uint32_t adler32Of(uint32_t adler, const uint8_t* bytes, size_t n);

}  // namespace engine::png
