#pragma once

#include "data/content/ContentUnit.h"
#include "kit/text/TextHighlight.h"

// The content's units as the kit's highlights take them: as plain letters and voices.

namespace Ruridid {

inline SpokenText Spoken(const IContentUnit& unit) {
    return {unit.GetValue(), unit.GetAudioClip()};
}

/// The letters of each of the word's syllables, in order.
inline std::vector<std::string> SyllableValues(const Word& word) {
    std::vector<std::string> values;
    for (const Syllable* syllable : word.GetSyllables())
        values.push_back(syllable->GetValue());
    return values;
}

} // namespace Ruridid
