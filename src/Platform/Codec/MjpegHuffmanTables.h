#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace vistrel {

// Motion-JPEG frames may leave out their Huffman tables and rely on the standard ones of the
// JPEG specification (Annex K), which the stream must then carry before the scan to be decoded.

// The DHT segment (marker included) with the four standard tables.
std::span<const std::uint8_t> standardHuffmanTableSegment();

// The offset of the start-of-scan marker when no DHT segment precedes it; nothing when the
// stream defines its own tables or its header cannot be walked.
std::optional<std::size_t> scanOffsetLackingHuffmanTables(std::span<const std::uint8_t> jpeg);

} // namespace vistrel
