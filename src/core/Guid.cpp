/*
 * Fills a Guid with random bytes, then fixes the bits that mark its version and variant.
 */
#include "core/Guid.h"

#include "core/Randomer.h"

namespace quorvex {

Guid Guid::NewGuid() {
    Guid guid;
    Randomer::Instance().NextBytes(guid.bytes);
    // The masks keep the random low bits: 0xAB becomes 0x4B here, and 0xFF becomes 0xBF in byte 8.
    guid.bytes[6] = (guid.bytes[6] & 0x0FU) | 0x40U;
    guid.bytes[8] = (guid.bytes[8] & 0x3FU) | 0x80U;
    return guid;
}

} // namespace quorvex
