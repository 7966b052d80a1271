/*
 * Looks up colours and areas in a picture's records, and forms the names and source paths of an
 * import from its patterns. Every path starts at GetImportRoot, and GetImportPath adds the
 * picture's folder and file to it.
 */
#include "imaging/records/TovuColoringImport.h"

#include "engine/base/Format.h"

namespace Ruridid {

const TovuColoringPalette::Entry& TovuColoringPalette::EntryAt(int index) const {
    return At(_colors, index, "the palette's colours");
}

int TovuColoringPalette::operator[](const Color& color) const {
    const auto found = std::ranges::find_if(_colors, [&](const Entry& entry) {
        const Vec4 difference(entry.color.r - color.r, entry.color.g - color.g, entry.color.b - color.b,
                              entry.color.a - color.a);
        // Squares are compared, which spares a root; alpha counts like any other channel, so the
        // same red at another opacity is no match.
        return glm::dot(difference, difference) < 1e-5f * 1e-5f;
    });
    return found == _colors.end() ? -1 : int(found - _colors.begin());
}

const TovuColoringArea* TovuColoringAreasConfig::GetById(int id) const {
    const auto found = std::ranges::find(_areas, id, &TovuColoringArea::Id);
    // The pointer leads into _areas, so it lasts only as long as the config and that vector stay
    // unchanged.
    return found == _areas.end() ? nullptr : &*found;
}

std::string TovuColoringImportConfig::FormatAreaName(int areaId, int groupId, int colorId) const {
    return Format(_resultAreaFileNameFormat, areaId, groupId, colorId);
}

std::string TovuColoringImportConfig::FormatColorName(int colorId) const {
    return Format(_colorNameFormat, colorId);
}

std::filesystem::path TovuColoringImportConfig::GetImportRoot() const {
    // An absolute _importFolder would replace the whole left side, as path's operator/ does.
    return Assets::Current().Folder().parent_path() / _importFolder;
}

std::vector<std::string> TovuColoringImportConfig::GetImportColoringNames() const {
    std::vector<std::string> names;
    // Looks one level deep and skips loose files.
    for (const auto& entry : std::filesystem::directory_iterator(GetImportRoot()))
        if (entry.is_directory())
            names.push_back(entry.path().filename());
    return names;
}

std::filesystem::path TovuColoringImportConfig::GetImportPath(std::string_view coloringName,
                                                              std::string_view fileNameFormat) const {
    return GetImportRoot() / coloringName / Format(fileNameFormat, coloringName);
}

} // namespace Ruridid
