/*
 * Feeds arbitrary bytes to the readers of user data, dumps and content tables. The first byte
 * chooses the reader and the rest is its text. Errors of the four kinds caught at the end count as
 * a refusal of the input, whereas an abort or another exception ends the run as a finding.
 */
#include "data/DataLayer.h"
#include "data/catalogue/GamesData.h"
#include "data/catalogue/GamesRows.h"
#include "data/content/Content.h"
#include "data/content/ContentImport.h"
#include "data/storage/CryptHelper.h"
#include "data/storage/DumpModel.h"
#include "data/user/UserAuthInfo.h"
#include "data/user/UserDateTime.h"
#include "data/user/UserDebug.h"
#include "data/user/UserProfile.h"
#include "data/user/UserProgress.h"
#include "data/user/UserPromos.h"
#include "data/user/UserSkins.h"
#include "engine/base/Errors.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/Json.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/App.h"

#include <cstdlib>

using namespace Ruridid;

namespace {

/// A model read from any text is either refused, or is one that reads back from its own JSON unchanged.
template <class Model>
void ReadModel(std::string_view text) {
    Model model;
    try {
        Json::ReadOver(text, model);
    } catch (const JsonError&) {
        return;
    }
    // Compares two written texts instead of the input with its output, because input may differ in
    // spacing or order and still be read properly.
    const std::string json = Json::Write(model);
    if (Json::Write(Json::Read<Model>(json)) != json)
        std::abort();
}

// A refused table becomes an empty one, so that the same text can still be tried as the other
// kinds of row.
template <class Row>
std::vector<Row> Rows(std::string_view text) {
    try {
        return ReadRows<Row>(text, "");
    } catch (const ContentError&) {
        return {};
    }
}

} // namespace

/// The first byte picks what the rest is read as: a user model's JSON, a dump (plain or encrypted), or a table.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built on the first call and kept for the whole run. The registry comes before the App that
    // is made from it, and so also outlives it.
    static Registry registry = [] {
        Registry made;
        RegisterDataLayer(made);
        return made;
    }();
    static const App app(registry);
    // Has to come before the first byte is read, and keeps size - 1 from wrapping round to a huge
    // length.
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        // Spreads all byte values over nine choices: 14 gives 5, and a remainder of 8 falls to the
        // default.
        switch (data[0] % 9) {
            case 0: ReadModel<UserProgress>(text); break;
            case 1: ReadModel<UserProfile>(text); break;
            case 2: ReadModel<UserSkins>(text); break;
            case 3: ReadModel<UserPromos>(text); break;
            case 4: ReadModel<UserDateTime>(text); break;
            case 5:
                ReadModel<UserAuthInfo>(text);
                ReadModel<UserDebug>(text);
                break;
            case 6: {
                const DumpModel dump = Json::Read<DumpModel>(text);
                // Asks only for keys that the dump itself lists, so the decoding is reached
                // instead of a failed lookup.
                for (const DumpFile& file : dump.files)
                    (void)dump.Decode<UserProgress>(file.key);
                break;
            }
            case 7: (void)DumpModel::FromEncryptedString(text); break;
            default: {
                ContentSource source;
                ImportUnits(Rows<ContentUnitRow>(text), source);
                const Content content(source);
                const GamesData games({.categories = Rows<CategoriesRow>(text), .games = Rows<MinigameRow>(text)},
                                      Content({}));
            }
        }
    } catch (const JsonError&) {
    } catch (const CipherError&) {
    } catch (const ContentError&) {
    } catch (const ArgumentError&) {
    }
    return 0;
}
