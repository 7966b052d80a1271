/*
 * Checks the coloring and distance field records, first with small ones written in the test and
 * then with the imported data. Hand-written records go through the same config loading as real
 * ones and are asked for ids, colours, ignored areas and paths. The tests on imported data decode
 * the images that a record refers to and compare them with what the record says, pixel by pixel
 * where it matters.
 */
#include "imaging/Drawn.h"
#include "imaging/ImagingFixture.h"
#include "imaging/records/TovuColoringImport.h"
#include "imaging/sprites/ColoringTextsEditing.h"

namespace Ruridid {
namespace {

struct Records : ImagingFixture {
    template <class T>
    T& Read(const std::string& fields) {
        // A new address for every call keeps records apart, so a test can read several of one
        // type.
        const std::string address = Format("config/record-{0}", _count++);
        Assets::Current().Provide(address + ".yaml", "type: " + NameOf(typeid(T)) + "\n" + fields);
        return Configs::Load<T>(address);
    }

private:
    int _count = 0;
};

TEST_F(Records, SmallAreasAndIgnoredColoursAreNotPlayedEvenWhenAColourRepeats) {
    const auto& config = Read<TovuColoringRLEConfig>(R"(
_ignoreColors: [[white, 0.5], [white, 0.5], "#7F7F7F7F"]
_areas:
  - {_id: 0, _color: red, _bounds: [true, [0, 0], [26, 26]]}
  - {_id: 1, _color: red, _bounds: [true, [0, 0], [25, 199]]}
  - {_id: 2, _color: red, _bounds: [true, [0, 0], [199, 25]]}
  - {_id: 3, _color: [white, 0.5], _bounds: [true, [0, 0], [99, 99]]}
  - {_id: 4, _color: red}
)");
    using testing::Key;
    // The repeated white counts once, which leaves two colours.
    EXPECT_EQ(config.GetIgnoreColorsMap().size(), 2u);
    // Area 0 is exactly 26 by 26 and is played. Areas 1 and 2 are too short on one side, however
    // long the other is, area 3 has an ignored colour, and area 4 has no bounds.
    EXPECT_THAT(config.GetIgnoreAreasMap({26, 26}), testing::ElementsAre(Key(1), Key(2), Key(3), Key(4)));
    EXPECT_THROW(Read<TovuColoringRLEConfig>("_areas: [{_id: 1}, {_id: 1}]").GetIgnoreAreasMap({1, 1}), ContentError);
}

TEST_F(Records, PalettesAreasAndImportPathsAnswerTheirQueries) {
    const auto& palette = Read<TovuColoringPalette>("_colors: [[paper, white, true], [night, black], [again, black]]");
    // Black is matched with a tolerance that lies between 0.000005 and 0.00001. It also stands in
    // the palette twice, and the first entry answers.
    EXPECT_EQ((palette[Color{0.000005f, 0, 0, 1}]), 1);
    EXPECT_EQ((palette[Color{0.00001f, 0, 0, 1}]), -1);
    EXPECT_TRUE(palette.IsDecor(0));
    EXPECT_THROW(palette.GetColorName(3), ArgumentOutOfRangeError);

    const auto& areas = Read<TovuColoringAreasConfig>("_areas: [{_id: 7, _colorId: 1, _originBounds: {}}, {_id: 7}]");
    EXPECT_EQ(areas.GetById(8), nullptr);
    areas.GetById(7)->Clone().OriginBounds()->SetCenter({1, 2});
    // The clone shares its bounds with the original, so moving them through the clone moves both.
    // It also shows that the first of two areas with the same id is the one found.
    EXPECT_EQ(areas.Areas()[0].OriginBounds()->Center(), Vec2(1, 2));

    const TovuColoringImportConfig& import = Read<RLEConfig>("").Import();
    EXPECT_EQ(import.FormatAreaName(7, 2, 5), "7_g2_color5.png");
    EXPECT_THAT(import.GetImportPalettePath("Cat").string(),
                testing::EndsWith("/Imports/Minigames/Coloring/Cat/CatPalette.png"));
}

TEST_F(Records, AnRleSpriteShowsItsFileAtItsDesignSize) {
    RGBAPaletteImage image(100, 50, {RGBAColor(10, 20, 30, 128)});
    image.SetDownSample(2);
    Provide("lines.bytes", image.EncodeToRLE(RLEFormat::RLE64));
    Provide("broken.bytes", {1});
    app.Load("{Sprite: {}, RLESprite: [lines, true]}");
    const Sprite& sprite = app.Get<Sprite>();
    // The file holds 100 by 50 pixels at a down-sampling of 2, so it stands for 200 by 100, shown
    // as 2 units by 1.
    EXPECT_EQ(sprite.LocalRect(), (Rect{{-1, -0.5f}, {1, 0.5f}}));
    // The palette's colour gives way to white, and just its alpha of 128 is kept.
    EXPECT_EQ(sprite.image->GetTexture()->Pixels().Get(0, 0), (Color32{255, 255, 255, 128}));
    EXPECT_THROW(app.Get<RLESprite>().SetRLETexture(Assets::Current().Load<BytesAsset>("broken")), ContentError);
    // The failed load must not leave the earlier picture on show.
    EXPECT_FALSE(sprite.image);
}

TEST_F(Records, EveryImportedPageAgreesWithItsImages) {
    const std::vector<std::string> pages = Assets::Current().List("config/coloring/");
    ASSERT_FALSE(pages.empty());
    for (const std::string& address : pages) {
        // The folder may hold records of other types, and the cast passes over them.
        const auto* config = dynamic_cast<TovuColoringRLEConfig*>(&Configs::LoadAny(address));
        if (!config)
            continue;
        SCOPED_TRACE(address);
        const RGBAPaletteImage image(config->Coloring()->bytes), outline(config->Outline()->bytes);
        // An area's id is used below as an index into the image's palette, so the two must match
        // in number before the loop goes on.
        ASSERT_EQ(std::ssize(config->Areas()), image.ColorsCount());
        EXPECT_EQ(outline.Cells().size(), image.Cells().size());
        const auto ignored = config->GetIgnoreAreasMap({26, 26});
        // A page on which every area is ignored would leave nothing to colour.
        EXPECT_LT(ignored.size(), config->Areas().size());
        EXPECT_TRUE(ignored.contains(image(0, 0))) << "the paper";
        for (const AreaInfo& area : config->Areas()) {
            EXPECT_EQ(RGBAColor(area.GetColor()), image.GetColor(area.Id()));
            if (ignored.contains(area.Id()))
                continue;
            EXPECT_EQ(area.TextBounds().size(), 3u);
            // A label whose centre lay on a neighbouring area would name the wrong colour.
            for (const ColoringTextRect& label : area.TextBounds())
                EXPECT_EQ(image.At(int(label.Center().x), int(label.Center().y)), area.Id());
        }
    }
}

TEST_F(Records, AnImportedFieldLiesOverItsSprite) {
    const auto& pairs = Configs::Load<TovuSdfFolderConfig>("config/sdf/workshop").SdfSprites();
    ASSERT_EQ(pairs.size(), 2u);
    for (const auto& pair : pairs) {
        const Picture &sprite = *pair->GetSprite(), &field = *pair->SdfSprite();
        // The field has a margin of 32 pixels on each side, so its corner lies that much further
        // out than the sprite's.
        EXPECT_LT(glm::distance(field.LocalRect().min + 32 / kPixelsPerUnit, sprite.LocalRect().min), 0.01f);
        const RGBAImage distances(*field.GetTexture());
        // The sprite is brought to the field's size without its two margins, 64 pixels in all, so
        // that the pixels match at an offset of 32.
        const RGBAImage shape =
            RGBAImage(*sprite.GetTexture()).Resize(distances.Width() - 64, distances.Height() - 64, kClear);
        // Just pixels that are almost clear or almost solid are compared, since resizing leaves
        // those along the edge in between, where either side would be right.
        for (int y = 0; y < shape.Height(); ++y)
            for (int x = 0; x < shape.Width(); ++x)
                if (shape(x, y).a < 0.01f || shape(x, y).a > 0.99f)
                    ASSERT_EQ(distances(x + 32, y + 32).a > 0.5f, shape(x, y).a > 0.5f) << x << ", " << y;
    }
}

} // namespace
} // namespace Ruridid
