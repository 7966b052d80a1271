#include "engine/platform/DatabasePages.h"

#include "engine/platform/Files.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace Ruridid {
namespace {

constexpr std::string_view kMagic("SQLite format 3\0", 16);
constexpr uint8_t kTableLeaf = 0x0D;
constexpr size_t kLogHeader = 32;
constexpr size_t kFrameHeader = 24;

uint32_t BigEndian(std::string_view bytes, size_t at, size_t count = 4) {
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i)
        value = value << 8 | uint8_t(bytes[at + i]);
    return value;
}

/// Reads the bytes that a page of the file has, in bounds or not at all.
class Cursor {
public:
    explicit Cursor(std::string_view bytes, size_t at = 0) : _bytes(bytes), _at(at) {}

    bool IsValid() const { return _isValid; }
    size_t At() const { return _at; }

    uint64_t Varint() {
        uint64_t value = 0;
        for (int i = 0; i < 9; ++i) {
            if (_at >= _bytes.size())
                return Fail();
            const uint8_t byte = uint8_t(_bytes[_at++]);
            if (i == 8)
                return value << 8 | byte;
            value = value << 7 | (byte & 0x7F);
            if (!(byte & 0x80))
                return value;
        }
        return value;
    }

private:
    uint64_t Fail() {
        _isValid = false;
        return 0;
    }

    std::string_view _bytes;
    size_t _at;
    bool _isValid = true;
};

class Pages {
public:
    explicit Pages(const std::filesystem::path& file) {
        try {
            _file = Files::Read(file);
        } catch (const IoError&) {
            return;
        }
        if (_file.size() < 100 || !std::string_view(_file).starts_with(kMagic))
            return;
        const uint32_t size = BigEndian(_file, 16, 2);
        _pageSize = size == 1 ? 65536 : size;
        _usable = _pageSize - uint8_t(_file[20]);
        if (_pageSize < 512 || (_pageSize & (_pageSize - 1)) || _usable < 480)
            return;
        for (size_t at = 0; at + _pageSize <= _file.size(); at += _pageSize)
            _pages[uint32_t(at / _pageSize + 1)] = std::string_view(_file).substr(at, _pageSize);
        ReadLog(file.string() + "-wal");
    }

    /// The text pairs of every leaf of a table but the schema's, by key, with the row number that they had.
    std::map<std::string, std::pair<uint64_t, std::string>> Rows() const {
        std::map<std::string, std::pair<uint64_t, std::string>> rows;
        for (const auto& [number, page] : _pages)
            if (number != 1 && uint8_t(page[0]) == kTableLeaf)
                ReadLeaf(page, rows);
        return rows;
    }

private:
    /// Takes each page from the last frame of the log that a commit covers, if the log is whole up to there.
    void ReadLog(const std::filesystem::path& logFile) {
        std::error_code missing;
        if (!std::filesystem::exists(logFile, missing))
            return;
        try {
            _log = Files::Read(logFile);
        } catch (const IoError&) {
            return;
        }
        const std::string_view log(_log);
        if (log.size() < kLogHeader || BigEndian(log, 8) != _pageSize)
            return;
        const uint32_t magic = BigEndian(log, 0);
        if (magic != 0x377f0682 && magic != 0x377f0683)
            return;
        const bool isBigEndian = magic & 1;
        uint32_t sums[2] = {0, 0};
        AddToSums(log.substr(0, 24), isBigEndian, sums);
        if (sums[0] != BigEndian(log, 24) || sums[1] != BigEndian(log, 28))
            return;
        std::unordered_map<uint32_t, std::string_view> pending;
        for (size_t at = kLogHeader; at + kFrameHeader + _pageSize <= log.size(); at += kFrameHeader + _pageSize) {
            const std::string_view frame = log.substr(at, kFrameHeader + _pageSize);
            if (frame.substr(8, 8) != log.substr(16, 8))
                break;
            AddToSums(frame.substr(0, 8), isBigEndian, sums);
            AddToSums(frame.substr(kFrameHeader), isBigEndian, sums);
            if (sums[0] != BigEndian(frame, 16) || sums[1] != BigEndian(frame, 20))
                break;
            pending[BigEndian(frame, 0)] = frame.substr(kFrameHeader);
            if (BigEndian(frame, 4) != 0) {
                for (const auto& [number, page] : pending)
                    _pages[number] = page;
                pending.clear();
            }
        }
    }

    static void AddToSums(std::string_view bytes, bool isBigEndian, uint32_t sums[2]) {
        for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            uint32_t words[2];
            for (int i = 0; i < 2; ++i) {
                words[i] = BigEndian(bytes, at + 4 * i);
                if (!isBigEndian)
                    words[i] = __builtin_bswap32(words[i]);
            }
            sums[0] += words[0] + sums[1];
            sums[1] += words[1] + sums[0];
        }
    }

    void ReadLeaf(std::string_view page, std::map<std::string, std::pair<uint64_t, std::string>>& rows) const {
        const uint32_t cells = BigEndian(page, 3, 2);
        for (uint32_t cell = 0; cell < cells && 8 + 2 * cell + 2 <= _usable; ++cell) {
            Cursor cursor(page.substr(0, _usable), BigEndian(page, 8 + 2 * cell, 2));
            const uint64_t size = cursor.Varint();
            const uint64_t rowid = cursor.Varint();
            if (!cursor.IsValid() || size > (64u << 20))
                continue;
            const std::optional<std::string> payload = Payload(page, cursor.At(), size);
            if (!payload)
                continue;
            if (auto pair = TextPair(*payload)) {
                // A replaced text gets a higher row number than the one that it replaced.
                const auto [found, isNew] = rows.try_emplace(pair->first, rowid, pair->second);
                if (!isNew && rowid > found->second.first)
                    found->second = {rowid, std::move(pair->second)};
            }
        }
    }

    /// The whole payload of a cell, gathered from its overflow pages when it is long.
    std::optional<std::string> Payload(std::string_view page, size_t at, uint64_t size) const {
        const size_t most = _usable - 35;
        size_t local = size;
        if (size > most) {
            const size_t least = (_usable - 12) * 32 / 255 - 23;
            const size_t spread = least + (size - least) % (_usable - 4);
            local = spread <= most ? spread : least;
        }
        if (at + local + (local < size ? 4 : 0) > _usable)
            return std::nullopt;
        std::string payload(page.substr(at, local));
        uint32_t next = local < size ? BigEndian(page, at + local) : 0;
        for (size_t hops = 0; payload.size() < size; ++hops) {
            const auto found = _pages.find(next);
            if (found == _pages.end() || hops > _pages.size())
                return std::nullopt;
            const size_t take = std::min<size_t>(size - payload.size(), _usable - 4);
            payload += found->second.substr(4, take);
            next = BigEndian(found->second, 0);
        }
        return payload;
    }

    /// A row of two texts, when the payload is exactly that.
    static std::optional<std::pair<std::string, std::string>> TextPair(std::string_view payload) {
        Cursor header(payload);
        const uint64_t headerSize = header.Varint();
        uint64_t lengths[2];
        for (uint64_t& length : lengths) {
            const uint64_t type = header.Varint();
            if (type < 13 || type % 2 == 0)
                return std::nullopt;
            length = (type - 13) / 2;
        }
        if (!header.IsValid() || header.At() != headerSize || headerSize + lengths[0] + lengths[1] != payload.size())
            return std::nullopt;
        return std::pair(std::string(payload.substr(headerSize, lengths[0])),
                         std::string(payload.substr(headerSize + lengths[0], lengths[1])));
    }

    std::string _file;
    std::string _log;
    uint32_t _pageSize = 0;
    uint32_t _usable = 0;
    std::map<uint32_t, std::string_view> _pages;
};

} // namespace

std::map<std::string, std::string> ReadSettingsPages(const std::filesystem::path& file) {
    std::map<std::string, std::string> texts;
    for (auto& [key, row] : Pages(file).Rows())
        texts.emplace(key, std::move(row.second));
    return texts;
}

} // namespace Ruridid
