#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Ruridid {

/// Reads little-endian numbers from bytes that outlive it. Reading past their end throws ContentError.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const uint8_t> bytes) : _bytes(bytes) {}

    uint8_t ReadByte() {
        Require(1);
        return _bytes[_position++];
    }
    uint32_t ReadUInt32();
    int32_t ReadInt32() { return int32_t(ReadUInt32()); }
    /// Throws unless that many bytes are left.
    void Require(size_t count) const {
        if (count > _bytes.size() - _position)
            ThrowEndOfStream();
    }

private:
    [[noreturn]] static void ThrowEndOfStream();

    std::span<const uint8_t> _bytes;
    size_t _position = 0;
};

/// Gathers little-endian numbers.
struct BinaryWriter {
    std::vector<uint8_t> bytes;

    void WriteByte(uint8_t value) { bytes.push_back(value); }
    void WriteUInt32(uint32_t value);
    void WriteInt32(int32_t value) { WriteUInt32(uint32_t(value)); }
};

/// How a file stores its runs. Any other number stands for RLE256.
enum class RLEFormat : int32_t { None, RLE256, RLE64, RLEAdaptive2Bpp, RLEAdaptive4Bpp };

/// A run of `offset + 1` equal values.
struct RLELine {
    uint8_t value = 0, offset = 0;
};

namespace RLE256Const {
inline constexpr int kLineMax = 255;
}
namespace RLE64Const {
inline constexpr int kLineMax = 63, kOffsetMask = 63, kOffset = 6;
}
namespace RLEAdaptiveConst {
inline constexpr int kValue0LineMax = 127, kMaxBpp = 7, kValue0Bpp = 1;
}

class IRLELineReader {
public:
    virtual ~IRLELineReader() = default;
    virtual RLELine Read(BinaryReader& reader) const = 0;
};

class IRLELineWriter {
public:
    virtual ~IRLELineWriter() = default;
    /// The largest offset that a run of this value can store.
    virtual int GetLineMax(int value) const = 0;
    /// Throws ArgumentOutOfRangeError for a value or offset that the codec cannot hold.
    virtual void Write(RLELine line, BinaryWriter& writer) const = 0;
};

/// Two bytes to a run: any value, up to 256 long.
class RLELine256Reader : public IRLELineReader {
public:
    RLELine Read(BinaryReader& reader) const override;
};

class RLELine256Writer : public IRLELineWriter {
public:
    int GetLineMax(int) const override { return RLE256Const::kLineMax; }
    void Write(RLELine line, BinaryWriter& writer) const override;
};

/// One byte to a run: the values 0 to 3, up to 64 long.
class RLELine64Reader : public IRLELineReader {
public:
    RLELine Read(BinaryReader& reader) const override;
};

class RLELine64Writer : public IRLELineWriter {
public:
    int GetLineMax(int) const override { return RLE64Const::kLineMax; }
    void Write(RLELine line, BinaryWriter& writer) const override;
};

/// One byte to a run. With its top bit clear it is up to 128 zeros; else `bpp` bits hold the value less one, and the
/// rest the offset.
class RLEAdaptiveLineReader : public IRLELineReader {
public:
    explicit RLEAdaptiveLineReader(int bpp)
        : _bppOffset(RLEAdaptiveConst::kMaxBpp - bpp), _offsetMask(255 >> (bpp + RLEAdaptiveConst::kValue0Bpp)) {}

    RLELine Read(BinaryReader& reader) const override;

private:
    int _bppOffset, _offsetMask;
};

class RLEAdaptiveLineWriter : public IRLELineWriter {
public:
    explicit RLEAdaptiveLineWriter(int bpp)
        : _valueMax(1 << bpp), _bppOffset(RLEAdaptiveConst::kMaxBpp - bpp), _lineMax((1 << _bppOffset) - 1) {}

    int GetLineMax(int value) const override { return value == 0 ? RLEAdaptiveConst::kValue0LineMax : _lineMax; }
    void Write(RLELine line, BinaryWriter& writer) const override;

private:
    int _valueMax, _bppOffset, _lineMax;
};

/// Cuts bytes into runs, and writes their count and then the runs.
class RLECompressor {
public:
    explicit RLECompressor(const IRLELineWriter& writer) : _writer(writer) {}

    /// Throws for no bytes at all.
    void LoadBytes(std::span<const uint8_t> bytes);
    void Write(BinaryWriter& writer) const;
    void Compress(BinaryWriter& writer) const { Write(writer); }
    std::vector<uint8_t> Compress() const;

private:
    const IRLELineWriter& _writer;
    std::vector<RLELine> _lines;
};

/// Reads what an RLECompressor wrote.
class RLEDecompressor {
public:
    explicit RLEDecompressor(const IRLELineReader& reader) : _reader(reader) {}

    void Read(BinaryReader& reader);
    /// How many bytes the runs stand for.
    size_t Length() const { return _length; }
    std::vector<uint8_t> Decompress() const;
    /// Fills as much of `bytes` as the runs reach, and drops the runs beyond.
    void Decompress(std::span<uint8_t> bytes) const;

private:
    const IRLELineReader& _reader;
    std::vector<RLELine> _lines;
    size_t _length = 0;
};

} // namespace Ruridid
