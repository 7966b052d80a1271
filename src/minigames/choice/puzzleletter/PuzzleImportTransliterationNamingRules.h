#pragma once

#include "engine/base/Utf8.h"
#include "kit/puzzle/PuzzleData.h"
#include "shell/ui/Transliteration.h"

namespace Ruridid::Minigames::PuzzleLetter {

/// Names imported jigsaws as letters' templates are named: the folder "Ж" becomes "_zh".
class PuzzleImportTransliterationNamingRules : public PuzzleImportNamingRulesBase {
public:
    std::string ConvertDirectoryName(const std::string& value) const override { return ConvertFileName(value); }
    std::string ConvertFileName(const std::string& value) const override {
        return Transliteration::Transliterate(Utf8::ToLower(value));
    }

    BOOST_DESCRIBE_CLASS(PuzzleImportTransliterationNamingRules, (PuzzleImportNamingRulesBase), (), (), ())
};

} // namespace Ruridid::Minigames::PuzzleLetter
