#pragma once

#include "core/util/Range.h"
#include "engine/base/Format.h"
#include "engine/render/Picture.h"
#include "engine/scene/Config.h"

#include <map>

namespace Ruridid {

/// Pictures to be found by their own names: an address without its group and extension.
class SpritesByNameConfig : public Config {
public:
    /// The default picture for an unknown name.
    const std::shared_ptr<Picture>& GetSprite(const std::string& spriteName) {
        if (_previewEntries.empty())
            for (const std::shared_ptr<Picture>& preview : _previews)
                _previewEntries.emplace(std::filesystem::path(preview->Name()).stem(), preview);
        const auto found = _previewEntries.find(spriteName);
        return found == _previewEntries.end() ? _defaultValue : found->second;
    }

private:
    std::shared_ptr<Picture> _defaultValue;
    std::vector<std::shared_ptr<Picture>> _previews;
    std::map<std::string, std::shared_ptr<Picture>> _previewEntries;

    BOOST_DESCRIBE_CLASS(SpritesByNameConfig, (Config), (), (), (_defaultValue, _previews))
};

/// The format for the numbers of one range, ends included.
class IntFormat {
public:
    RangeInteger GetRange() const { return _range; }
    const std::string& GetFormat() const { return _format; }

private:
    RangeInteger _range;
    std::string _format;

    BOOST_DESCRIBE_CLASS(IntFormat, (), (), (), (_range, _format))
};

/// Writes a number in the format of the first range that holds it.
class IntFormatConfig : public Config {
public:
    /// The value is "{0}", and the rest follow from "{1}".
    template <class... Args>
    std::string Format(int value, const Args&... arguments) const {
        const auto found =
            std::ranges::find_if(_formats, [&](const IntFormat& entry) { return entry.GetRange().IsInRange(value); });
        return Ruridid::Format(found == _formats.end() ? _defaultFormat : found->GetFormat(), value, arguments...);
    }

private:
    std::vector<IntFormat> _formats;
    std::string _defaultFormat = "{0}";

    BOOST_DESCRIBE_CLASS(IntFormatConfig, (Config), (), (), (_formats, _defaultFormat))
};

} // namespace Ruridid
