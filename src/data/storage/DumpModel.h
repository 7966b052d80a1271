#pragma once

#include "data/storage/CryptHelper.h"
#include "engine/platform/Json.h"

#include <boost/describe.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace Ruridid {

/// One user model inside a dump, still encrypted with the key of the device that it comes from.
struct DumpFile {
    std::string key;
    std::string value;

    template <class TUserModel>
    TUserModel Decode(std::string_view decryptKey) const {
        TUserModel model;
        Json::ReadOver(CryptHelper::Decrypt(value, decryptKey), model);
        return model;
    }
};
BOOST_DESCRIBE_STRUCT(DumpFile, (), (key, value))

struct BinaryDumpFile {
    std::string key;
    std::string value;
};
BOOST_DESCRIBE_STRUCT(BinaryDumpFile, (), (key, value))

/// All of a device's user models in a form that can leave it: the payload of a cloud save, the attachment of feedback.
struct DumpModel {
    /// The key of the device that made the dump.
    std::string key;
    std::vector<DumpFile> files;
    std::vector<DumpFile> prefs;
    std::vector<BinaryDumpFile> binaryFiles;

    /// The first file of that key, or null.
    const DumpFile* operator[](std::string_view fileKey) const {
        const auto found = std::ranges::find(files, fileKey, &DumpFile::key);
        return found == files.end() ? nullptr : &*found;
    }

    /// The model of that key, or nothing when the dump has no such file.
    template <class TUserModel>
    std::optional<TUserModel> Decode(std::string_view fileKey) const {
        const DumpFile* file = (*this)[fileKey];
        return file ? std::optional(file->Decode<TUserModel>(key)) : std::nullopt;
    }

    std::string ToEncryptedString() const { return ToEncryptedString(CryptHelper::StdKey()); }
    /// Throws CipherError or JsonError when the text is no dump.
    static DumpModel FromEncryptedString(std::string_view text) {
        return FromEncryptedString(text, CryptHelper::StdKey());
    }

    // The same under a dump key given, which reads no settings: a worker may call them.
    std::string ToEncryptedString(std::string_view dumpKey) const;
    static DumpModel FromEncryptedString(std::string_view text, std::string_view dumpKey);
};
BOOST_DESCRIBE_STRUCT(DumpModel, (), (key, files, prefs, binaryFiles))

inline std::string DumpModel::ToEncryptedString(std::string_view dumpKey) const {
    return CryptHelper::Encrypt(Json::Write(*this), dumpKey);
}

inline DumpModel DumpModel::FromEncryptedString(std::string_view text, std::string_view dumpKey) {
    return Json::Read<DumpModel>(CryptHelper::Decrypt(text, dumpKey));
}

struct DumpFileAttachment {
    std::string dumpName;
    std::string dumpFile;
};

} // namespace Ruridid
