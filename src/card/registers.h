#pragma once
// The PX-407's A/D registers, relative to the card's base address, as the
// program, the port helper and the simulated cards all see them:
//
//   base + 0  read:  bits 7-4 the four low bits of the 12-bit result
//   base + 1  read:  the eight high bits of the result
//             write: 0 starts a conversion
//   base + 2  read:  status, bit 7 set while a conversion runs
//             write: 0 to 7 selects the input channel
//
// The base address is set with a seven-lever DIP switch: a multiple of 8
// from 0 to 0x3F8.
#include <cstdint>

namespace card {

constexpr std::uint16_t kResultLowRegister = 0;
constexpr std::uint16_t kResultHighRegister = 1;  // write: start
constexpr std::uint16_t kStatusRegister = 2;      // write: channel
// The registers take base + 0 up to base + kRegisterCount - 1.
constexpr std::uint16_t kRegisterCount = 3;

constexpr std::uint8_t kBusyBit = 0x80;
constexpr std::uint8_t kStartValue = 0;
// Bits 7-4 of the low byte carry the result; bits 3-0 are not part of it.
constexpr unsigned kLowByteShift = 4;

constexpr int kChannelCount = 8;
constexpr std::uint8_t kLastChannel = kChannelCount - 1;

constexpr std::uint16_t kBaseAddressStep = 8;
constexpr std::uint16_t kBaseAddressMask = 0x3F8;
constexpr std::uint16_t kLastBaseAddress = kBaseAddressMask;
constexpr std::uint16_t kDefaultBaseAddress = 0x200;

constexpr int kCodeCount = 4096;
constexpr int kMaxCode = kCodeCount - 1;

// The 12-bit code of the two result bytes.
constexpr int CodeOfResultBytes(std::uint8_t low, std::uint8_t high) {
  return int(std::uint16_t((low >> kLowByteShift) + (high << kLowByteShift)));
}

}  // namespace card
