#pragma once

#include "core/async/Promise.h"
#include "core/web/TovuWebClient.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Ruridid {

/// The bytes at a path, a file: URL or a web address. Nothing when a URL cannot be reached or answers with an error;
/// a path that cannot be read fails the promise.
Promise<std::optional<std::string>> FetchStreamingAsset(std::string url);

/// Loads a read-only file that ships with the app, from a folder or through a request, as a T.
template <class T>
class StreamingAssetsLoader {
public:
    virtual ~StreamingAssetsLoader() = default;

    /// The loader must live until the promise has completed.
    Promise<std::optional<T>> Load(std::string url) const {
        const std::optional<std::string> bytes = co_await FetchStreamingAsset(url);
        if (!bytes)
            co_return std::nullopt;
        co_return url.find("://") == url.npos ? GetResultFromFile(*bytes) : GetResultFromRequest(*bytes);
    }

protected:
    virtual T GetResultFromRequest(const std::string& body) const = 0;
    virtual T GetResultFromFile(const std::string& contents) const = 0;
};

/// Gives UTF-8. A file with a byte-order mark may also be in UTF-16 or UTF-32.
class StreamingAssetsTextLoader : public StreamingAssetsLoader<std::string> {
    std::string GetResultFromRequest(const std::string& body) const override { return body; }
    std::string GetResultFromFile(const std::string& contents) const override;
};

class StreamingAssetsBytesLoader : public StreamingAssetsLoader<std::vector<uint8_t>> {
    std::vector<uint8_t> GetResultFromRequest(const std::string& body) const override {
        return GetResultFromFile(body);
    }
    std::vector<uint8_t> GetResultFromFile(const std::string& contents) const override {
        return {contents.begin(), contents.end()};
    }
};

namespace StreamingAssetsHelper {
Promise<std::optional<std::string>> LoadText(std::string path);
Promise<std::optional<std::vector<uint8_t>>> LoadBytes(std::string path);
} // namespace StreamingAssetsHelper

} // namespace Ruridid
