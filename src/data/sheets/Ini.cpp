#include "data/sheets/Ini.h"

#include "engine/base/Format.h"

namespace Ruridid {

std::vector<IniPair> IniCustomParser::Parse(std::string_view content) const {
    std::vector<IniPair> pairs;
    for (const std::string& line : Split(content, _linesSeparator)) {
        std::vector<std::string> pieces = Split(Trim(line), _valuesSeparator);
        pieces.resize(2);
        if (const std::string_view key = Trim(pieces[0]); !key.empty())
            pairs.push_back({std::string(key), std::string(Trim(pieces[1]))});
    }
    return pairs;
}

std::string IniCustomParser::Format(std::span<const IniPair> pairs) const {
    std::string text;
    for (const IniPair& pair : pairs) {
        text += pair.key;
        if (!pair.value.empty())
            text += _valuesSeparator + pair.value;
        text += _linesSeparator;
    }
    return text;
}

} // namespace Ruridid
