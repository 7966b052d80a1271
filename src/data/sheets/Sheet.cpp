#include "data/sheets/Sheet.h"

namespace Ruridid {

std::string Sheet<>::GetSheetName() const {
    return _sheetName.empty() ? std::filesystem::path(_table).stem().string() : _sheetName;
}

std::string Sheet<>::ReadTable() const {
    return _table.empty() ? std::string() : Assets::Current().Get(_table, ".csv").ReadText();
}

} // namespace Ruridid
