/*
 * Packs bytes into runs and unpacks them, with the layout of a run left to a line reader and
 * writer that must belong to the same format. The compressor cuts runs to the length its writer
 * allows, then writes their count and the runs. The decompressor reads them back and knows the
 * total length before it expands anything.
 */
#include "imaging/pixels/RLECompression.h"

#include "engine/base/Errors.h"

#include <algorithm>

namespace Ruridid {
namespace {

constexpr int kAdaptiveFlag = 0x80;

void RequireFit(RLELine line, int valueMax, int lineMax) {
    if (line.value > valueMax || line.offset > lineMax)
        throw ArgumentOutOfRangeError("A run of " + std::to_string(line.offset + 1) + " times the value " +
                                      std::to_string(line.value) + " does not fit the codec");
}

} // namespace

uint32_t BinaryReader::ReadUInt32() {
    uint32_t value = 0;
    // The lowest byte comes first on any machine: 1, 2, 0, 0 reads as 513. The cast comes before
    // the shift so that a high last byte does not reach an int's sign bit.
    for (int shift = 0; shift < 32; shift += 8)
        value |= uint32_t(ReadByte()) << shift;
    return value;
}

void BinaryReader::ThrowEndOfStream() {
    throw ContentError("The file ends too soon");
}

void BinaryWriter::WriteUInt32(uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        WriteByte(uint8_t(value >> shift));
}

RLELine RLELine256Reader::Read(BinaryReader& reader) const {
    // Braces evaluate from left to right, which ensures that the value is read before the offset.
    return {reader.ReadByte(), reader.ReadByte()};
}

void RLELine256Writer::Write(RLELine line, BinaryWriter& writer) const {
    writer.WriteByte(line.value);
    writer.WriteByte(line.offset);
}

RLELine RLELine64Reader::Read(BinaryReader& reader) const {
    const uint8_t byte = reader.ReadByte();
    return {uint8_t(byte >> RLE64Const::kOffset), uint8_t(byte & RLE64Const::kOffsetMask)};
}

// A run of ten 2s has the offset 9 and becomes 2 << 6 | 9, or 137.
void RLELine64Writer::Write(RLELine line, BinaryWriter& writer) const {
    RequireFit(line, 255 >> RLE64Const::kOffset, RLE64Const::kLineMax);
    writer.WriteByte(uint8_t(line.value << RLE64Const::kOffset | line.offset));
}

// At 2 bits per value, byte 196 is the flag 128, then 2 << 5, then 4: the value 3, five times.
// Storing the value less one lets two bits reach 4, as zero has its own form.
RLELine RLEAdaptiveLineReader::Read(BinaryReader& reader) const {
    const uint8_t byte = reader.ReadByte();
    if (!(byte & kAdaptiveFlag))
        return {0, byte};
    return {uint8_t(((byte & ~kAdaptiveFlag) >> _bppOffset) + 1), uint8_t(byte & _offsetMask)};
}

void RLEAdaptiveLineWriter::Write(RLELine line, BinaryWriter& writer) const {
    RequireFit(line, _valueMax, GetLineMax(line.value));
    writer.WriteByte(line.value == 0 ? line.offset
                                     : uint8_t(kAdaptiveFlag | (line.value - 1) << _bppOffset | line.offset));
}

void RLECompressor::LoadBytes(std::span<const uint8_t> bytes) {
    if (bytes.empty())
        throw ArgumentError("There are no bytes to compress");
    _lines.clear();
    int lineMax = 0;
    for (const uint8_t byte : bytes) {
        // The limit depends on the run's value: 130 zeros in an adaptive format become runs of 128
        // and 2. It is at most 255 in these codecs, so the offset's byte cannot wrap.
        if (!_lines.empty() && _lines.back().value == byte && _lines.back().offset < lineMax) {
            ++_lines.back().offset;
        } else {
            _lines.push_back({byte, 0});
            lineMax = _writer.GetLineMax(byte);
        }
    }
}

void RLECompressor::Write(BinaryWriter& writer) const {
    writer.WriteInt32(int32_t(_lines.size()));
    for (const RLELine line : _lines)
        _writer.Write(line, writer);
}

std::vector<uint8_t> RLECompressor::Compress() const {
    BinaryWriter writer;
    Write(writer);
    return std::move(writer.bytes);
}

void RLEDecompressor::Read(BinaryReader& reader) {
    const size_t count = size_t(std::max(0, reader.ReadInt32()));
    // A run takes at least one byte, so a count above the bytes left is refused before the list is
    // resized for it.
    reader.Require(count);
    _lines.resize(count);
    _length = 0;
    for (RLELine& line : _lines) {
        line = _reader.Read(reader);
        _length += line.offset + 1u;
    }
}

std::vector<uint8_t> RLEDecompressor::Decompress() const {
    std::vector<uint8_t> bytes(_length);
    Decompress(bytes);
    return bytes;
}

void RLEDecompressor::Decompress(std::span<uint8_t> bytes) const {
    for (const RLELine line : _lines) {
        const size_t length = std::min<size_t>(line.offset + 1u, bytes.size());
        std::fill_n(bytes.begin(), length, line.value);
        bytes = bytes.subspan(length);
    }
}

} // namespace Ruridid
