/*
 * Turns the configured sheets into a ContentSource and builds the Content from it once; units go
 * in before the difficulty databases, which follow the order of _metagameTables.
 */
#include "data/content/ContentData.h"

#include "data/content/ContentImport.h"

namespace Ruridid {

Content& ContentData::GetOrCreateContent() {
    // If Import throws, _content stays null, so the next call tries again.
    if (!_content)
        _content = std::make_unique<Content>(Import());
    return *_content;
}

ContentSource ContentData::Import() const {
    ContentSource source{_imagesGroupName, _audioLettersGroupName, _audioSyllablesGroupName, _audioWordsGroupName};
    if (_units)
        ImportUnits(_units->GetData(), source);
    for (const Ref<Sheet<>>& sheet : _metagameTables) {
        const auto* table = dynamic_cast<const IDifficultyDataSource*>(&*sheet);
        if (!table)
            throw ContentError(Format("the sheet \"{0}\" is not a difficulty table", sheet->GetSheetName()));
        source.difficultyDatabase.push_back(ImportDatabase(sheet->GetSheetName(), *table));
    }
    return source;
}

} // namespace Ruridid
