// The content check of the colouring games: every letter has its two pictures, as pages and as pictures made of parts,
// and its two words, and no picture of an order has more colours than a run of its game can name.

#include "app/Features.h"
#include "coloring/scenarios/ColoringPartsScenarios.h"
#include "coloring/scenarios/ColoringRLEScenarios.h"
#include "data/catalogue/CatalogueConfigs.h"
#include "data/content/ContentData.h"
#include "data/content/ContentUnitsLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Format.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "support/Await.h"
#include "support/TestApp.h"

namespace Ruridid::Coloring {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// The picture's palette colours, or why it cannot be shown.
std::variant<std::vector<RGBAColor>, std::string> ColorsOf(std::string_view address) {
    try {
        const auto& config = Configs::Load<TovuColoringRLEConfig>(address);
        if (!config.Coloring() || !config.Outline())
            return Format("{0} has no image", address);
        ColoringRuntimeAreas areas;
        areas.SetIgnoreColors(config.GetIgnoreColorsMap());
        const std::string& bytes = config.Coloring()->bytes;
        areas.Load({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, config.Areas());
        return areas.GetColors();
    } catch (const std::exception& error) {
        return Format("{0}: {1}", address, error.what());
    }
}

/// Why the template cannot be a picture to paint: it is missing, or it has no parts, or a part lacks its colour, its
/// tap target or its drawing. None when it can.
std::optional<std::string> PartsFault(TestApp& app, ColoringPictureFactory& factory, const std::string& name) {
    try {
        const Ref<Picture> picture = Await(app, factory.InstantiateAsync(name + ".prefab", ColoringPictureInitArgs()));
        if (!picture)
            return name + " holds no picture";
        std::optional<std::string> fault;
        if (picture->parts.empty())
            fault = name + " has no parts";
        for (const auto& part : picture->parts) {
            const auto* collider = dynamic_cast<const PolygonCollider*>(part->Collider2d());
            if (part->colorName.empty() || !collider || collider->points.size() < 3 || !part->SpriteColorFill() ||
                !part->SpriteColorFill()->image)
                fault = Format("{0}: the part {1} lacks its colour, its outline or its drawing", name,
                               part->Object().Name());
        }
        picture->Object().Destroy();
        return fault;
    } catch (const std::exception& error) {
        return Format("{0}: {1}", name, error.what());
    }
}

/// What a letter's two pictures and two words lack, a line each. The formats are those of the letters' scene.
std::vector<std::string> LetterFaults(const Content& content, const MetagameColoringDBSheet& sheet,
                                      const Letter& letter,
                                      std::string_view pictureFormat = "config/coloring/picture-{0}") {
    std::vector<std::string> faults;
    for (const std::string_view format : {std::string_view("config/coloring/letter-{0}"), pictureFormat}) {
        const auto colors = ColorsOf(Format(format, letter.GetFile()));
        if (const auto* why = std::get_if<std::string>(&colors))
            faults.push_back(*why);
    }
    for (const int order : {0, 1}) {
        const Word* word = FindColoringWord(content, sheet, letter.GetValue(), order);
        if (!word)
            faults.push_back(Format("{0} has no word of order {1}", letter.GetValue(), order));
        else if (!IsAudioExistAsync(const_cast<Word&>(*word)).GetResult())
            faults.push_back(Format("{0} has no voice", word->GetValue()));
    }
    return faults;
}

/// The pictures of the order that have more colours than `most`, or that cannot be shown.
std::vector<std::string> OrderFaults(const ColoringPicturesOrder& order, int most) {
    std::vector<std::string> faults;
    if (order.Pictures().empty())
        faults.push_back(order.Name() + " has no pictures");
    for (const auto& picture : order.Pictures()) {
        const auto colors = ColorsOf(picture.address);
        if (const auto* why = std::get_if<std::string>(&colors))
            faults.push_back(*why);
        else if (const int count = int(std::get<0>(colors).size()); count > most)
            faults.push_back(Format("{0} has {1} colours, more than {2}", picture.address, count, most));
    }
    return faults;
}

/// The areas of the page that a child paints whose title of so many letters would stand lower than `least` of the
/// page's height, a line each.
std::vector<std::string> CrampedAreas(std::string_view address, int letters, float least) {
    const auto& config = Configs::Load<TovuColoringRLEConfig>(address);
    // As the games leave out areas too small to paint.
    const auto ignored = config.GetIgnoreAreasMap(Vec2i(26));
    int page = 0;
    for (const AreaInfo& area : config.Areas())
        page = std::max(page, area.GetBounds().Height());
    std::vector<std::string> faults;
    for (const AreaInfo& area : config.Areas()) {
        if (ignored.contains(area.Id()))
            continue;
        const float aspect = float(letters) / 1.5f;
        const ColoringTextRect* rect = ColoringRuntimeAreasService::ChooseTextBounds(area.TextBounds(), aspect);
        // A capital of the font is about as wide as it is high, and the title's words fill the place's width.
        const float height = rect ? std::min(rect->Size().y, rect->Size().x / float(letters)) : 0;
        if (height < least * float(page))
            faults.push_back(
                Format("{0}: area {1} has room for a syllable {2} pixels high", address, area.Id(), int(height)));
    }
    return faults;
}

class ColoringContentCheck : public testing::Test {
protected:
    /// The pictures made of parts that the letter lacks, as its letters' scene names them.
    std::vector<std::string> PartsFaults(const Letter& letter, std::string_view pictureFormat = "picture-{0}") {
        std::vector<std::string> faults;
        for (const std::string_view format : {std::string_view("letter-{0}"), pictureFormat})
            if (auto fault = PartsFault(app, factory, Format(format, letter.GetFile())))
                faults.push_back(*fault);
        return faults;
    }

    /// The fewest units that a lesson of the game brings: its letters, or their distinct short syllables.
    int FewestUnits(const std::string& minigame, int wanted) const {
        int fewest = wanted;
        const GamesData& games = Configs::Load<GamesDataConfig>("config/games").GetGamesData();
        for (const MinigameData* game : games.GetTrainerCategory().GetMinigames()) {
            if (game->minigame != minigame)
                continue;
            if (minigame == "ColoringAudition") {
                fewest = std::min(fewest, int(game->letters.size()));
                continue;
            }
            const RunMinigameArgs args("check", "", game->database, game->GetLettersValues(), ContentIndex("check"),
                                       MinigameMode::Trainer, MinigameContentMode::Syllables);
            auto list = ContentList<Syllable>::Create(content, args);
            list->filter = std::make_shared<LengthLimitFilter<Syllable>>(3);
            std::set<std::string> values;
            for (const Syllable* syllable : list->GetContent(wanted))
                values.insert(syllable->GetValue());
            fewest = std::min(fewest, int(values.size()));
        }
        return fewest;
    }

    static int MostColors(const ColoringPicturesOrder& order) {
        int most = 0;
        for (const auto& picture : order.Pictures()) {
            const auto colors = ColorsOf(picture.address);
            if (const auto* found = std::get_if<0>(&colors))
                most = std::max(most, int(found->size()));
        }
        return most;
    }

    TestApp app{RegisterFeatures};
    const Content& content = Configs::Load<ContentData>("config/content").GetOrCreateContent();
    const MetagameColoringDBSheet& sheet = Configs::Load<MetagameColoringDBSheet>("config/coloring-words");
    ColoringPictureFactory& factory =
        app.Load("ColoringPictureFactory: {_groupName: templates/coloring-parts, _root: .}")
            .Get<ColoringPictureFactory>();
};

TEST_F(ColoringContentCheck, EveryLetterHasItsTwoPicturesAndItsTwoWords) {
    for (const Letter* letter : content.GetUnits<Letter>().GetUnits()) {
        EXPECT_THAT(LetterFaults(content, sheet, *letter), IsEmpty()) << letter->GetValue();
        EXPECT_THAT(PartsFaults(*letter), IsEmpty()) << letter->GetValue();
    }

    // The rows name letters in either case, and a later row of a letter and order overrides an earlier one.
    Assets::Current().Provide("tables/test-coloring-words.csv", "Letter,Order,Words\nШ,0,шапка\nш,0,шар\nш,1, ШАР \n");
    Assets::Current().Provide("config/test-coloring-words.yaml",
                              "type: MetagameColoringDBSheet\n_table: tables/test-coloring-words\n");
    const auto& cased = Configs::Load<MetagameColoringDBSheet>("config/test-coloring-words");
    EXPECT_EQ(FindColoringWord(content, cased, "ш", 0)->GetValue(), "шар");
    EXPECT_EQ(FindColoringWord(content, cased, "Ш", 1)->GetValue(), "шар");
}

TEST_F(ColoringContentCheck, ALetterWithoutAPictureOrAWordFails) {
    Assets::Current().Provide("tables/test-coloring-words.csv", "Letter,Order,Words\nа,0,арбуз\nа,1,кинотеатр\n");
    Assets::Current().Provide("config/test-coloring-words.yaml",
                              "type: MetagameColoringDBSheet\n_table: tables/test-coloring-words\n");
    const auto& partial = Configs::Load<MetagameColoringDBSheet>("config/test-coloring-words");
    const Letter& a = *content.GetLetterByValue("а");
    EXPECT_THAT(LetterFaults(content, partial, a), testing::ElementsAre(HasSubstr("no word of order 1")));
    const Letter& b = *content.GetLetterByValue("б");
    EXPECT_THAT(LetterFaults(content, partial, b), testing::Contains(HasSubstr("no word of order 0")));

    Assets::Current().Provide("config/coloring/test-blank-а.yaml", "type: TovuColoringRLEConfig\n");
    EXPECT_THAT(LetterFaults(content, sheet, a, "config/coloring/test-blank-{0}"),
                testing::ElementsAre(HasSubstr("has no image")));
    EXPECT_THAT(LetterFaults(content, sheet, a, "config/coloring/test-missing-{0}"),
                testing::ElementsAre(HasSubstr("test-missing-а")));

    // A page whose file claims more colours than a palette holds.
    std::string wide;
    for (const int32_t number : {1, 1, 1, 1, 257})
        wide.append(reinterpret_cast<const char*>(&number), 4);
    wide.append(4 * 257, '\xFF');
    for (const int32_t number : {1, 0})
        wide.append(reinterpret_cast<const char*>(&number), 4);
    Assets::Current().Provide("coloring/test-wide.bytes", wide);
    Assets::Current().Provide(
        "config/coloring/test-wide-а.yaml",
        "type: TovuColoringRLEConfig\n_coloring: coloring/test-wide\n_outline: coloring/test-wide\n");
    EXPECT_THAT(LetterFaults(content, sheet, a, "config/coloring/test-wide-{0}"),
                testing::ElementsAre(HasSubstr("too many colours")));

    // The same for the pictures made of parts: one missing, and one that has nothing to paint.
    EXPECT_THAT(PartsFaults(a, "test-missing-{0}"), testing::ElementsAre(HasSubstr("test-missing-а")));
    Assets::Current().Provide("templates/coloring-parts/test-bare-а.yaml", "Picture: {}\nchildren: {Outline: {}}\n");
    EXPECT_THAT(PartsFaults(a, "test-bare-{0}"), testing::ElementsAre(HasSubstr("has no parts")));
}

TEST_F(ColoringContentCheck, NoPictureHasMoreColoursThanItsGameCanName) {
    for (const auto& [game, address] : {std::pair{"ColoringAudition", "config/coloring-orders/audition-order"},
                                        std::pair{"ColoringSyllables", "config/coloring-orders/syllables-order"}}) {
        SCOPED_TRACE(game);
        const auto& order = Configs::Load<ColoringPicturesOrder>(address);
        const int most = MostColors(order);
        EXPECT_THAT(OrderFaults(order, FewestUnits(game, most)), IsEmpty());
    }
    const auto& syllables = Configs::Load<ColoringPicturesOrder>("config/coloring-orders/syllables-order");
    EXPECT_THAT(OrderFaults(syllables, 3), testing::Contains(HasSubstr("more than 3")));
}

TEST_F(ColoringContentCheck, EveryTitleCanBeReadInEveryAreaOfItsGamesPictures) {
    constexpr float kLeast = 1 / 18.f;
    for (const auto& [address, letters] : {std::pair{"config/coloring-orders/syllables-order", 2},
                                           std::pair{"config/coloring-orders/audition-order", 1}}) {
        SCOPED_TRACE(address);
        for (const auto& picture : Configs::Load<ColoringPicturesOrder>(address).Pictures())
            EXPECT_THAT(CrampedAreas(picture.address, letters, kLeast), IsEmpty());
    }
    // The turkey's beak and wattle have room for a few pixels only, and the backpack's straps for a small letter.
    EXPECT_THAT(CrampedAreas("config/coloring/picture-и", 2, kLeast), Not(IsEmpty()));
    EXPECT_THAT(CrampedAreas("config/coloring/picture-ю", 1, kLeast), Not(IsEmpty()));
}

TEST_F(ColoringContentCheck, APictureOfTooManyColoursFails) {
    // A file that claims a palette of 257 colours.
    std::string bytes(4 * 6, '\0');
    const int32_t header[] = {1, 1, 1, 1, 257};
    std::memcpy(bytes.data(), header, sizeof header);
    Assets::Current().Provide("coloring/test-crowded.bytes", bytes);
    Assets::Current().Provide("config/coloring/test-crowded.yaml",
                              "type: TovuColoringRLEConfig\n_coloring: coloring/test-crowded\n"
                              "_outline: coloring/test-crowded\n");
    Assets::Current().Provide("config/test-crowded-order.yaml",
                              "type: ColoringPicturesOrder\n_pictures: [config/coloring/test-crowded]\n");
    EXPECT_THAT(OrderFaults(Configs::Load<ColoringPicturesOrder>("config/test-crowded-order"), 300),
                testing::ElementsAre(HasSubstr("test-crowded")));
}

} // namespace
} // namespace Ruridid::Coloring
