#pragma once
// Chip amounts as the store keeps them: decimal text ("%llu"), so that 64-bit values
// survive stores and documents that only know 32-bit or double numbers.

#include <cstdint>
#include <optional>
#include <string>

namespace poker {

std::string chipsToText(std::uint64_t chips);

// The amount written by chipsToText: one to twenty decimal digits and nothing else
// (no sign, space or suffix), at most 2^64 - 1. Anything else gives no value.
std::optional<std::uint64_t> chipsFromText(const std::string& text);

}  // namespace poker
