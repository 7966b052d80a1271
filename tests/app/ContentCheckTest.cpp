#include "app/Features.h"
#include "app/Launch.h"
#include "engine/base/Errors.h"
#include "engine/scene/Config.h"
#include "engine/scene/ObjectLoader.h"
#include "support/TestApp.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace Ruridid {
namespace {

std::vector<std::string> YamlFiles(std::string_view folder) {
    std::vector<std::string> names;
    for (const std::string& address : Assets::Current().List(folder))
        if (address.ends_with(".yaml"))
            names.push_back(address.substr(0, address.size() - 5));
    return names;
}

/// Adds the data files that a piece of data names, and those that they name.
void CollectNamed(const Data& data, std::set<std::string>& named) {
    if (data.IsScalar()) {
        if (Assets::Current().Find(data.Text() + ".yaml") && named.insert(data.Text()).second)
            CollectNamed(Assets::Current().LoadData(data.Text()), named);
    } else if (data.IsList()) {
        for (const Data& item : data.Items())
            CollectNamed(item, named);
    } else {
        for (const auto& [key, value] : data.Entries())
            CollectNamed(value, named);
    }
}

void ExpectLoads(const std::string& name, const std::function<void()>& load) {
    try {
        load();
    } catch (...) {
        ADD_FAILURE() << name << ": " << Log::MessageOf();
    }
}

// Loading links every reference and finds every picture, clip, glyph and awaited animator state.
TEST(ContentCheck, EverySceneLoadsAndIsInjected) {
    TestApp app(RegisterFeatures);
    Launch("empty");
    const std::vector<std::string> scenes = YamlFiles("scenes/");
    ASSERT_GT(scenes.size(), 2u);
    for (const std::string& scene : scenes)
        if (scene != "scenes/project")
            ExpectLoads(scene, [&] { World::Current().LoadScene(scene.substr(scene.find('/') + 1)); });
}

/// Adds the files that a piece of data uses by a fixed address, with the place of each use.
void CollectUses(const Data& data, std::vector<std::pair<std::string, Data>>& uses) {
    if (data.IsList()) {
        for (const Data& item : data.Items())
            CollectUses(item, uses);
    } else if (data.IsMap()) {
        for (const auto& [key, value] : data.Entries()) {
            if (key == "use")
                for (const Data& used : value.IsList() ? value.Items() : std::vector{value})
                    if (used.IsScalar() && used.Text().find('$') == std::string::npos)
                        uses.emplace_back(used.Text(), used);
            CollectUses(value, uses);
        }
    }
}

// A file that another one names may need that one's objects or keys, and is checked as a part of it. But no file, used
// by a scene or not, ends up using itself.
void ExpectEveryOtherTemplateAndConfigurationToLoad() {
    std::set<std::string> named;
    std::map<std::string, std::vector<std::pair<std::string, Data>>> uses;
    for (const std::string& file : YamlFiles(""))
        ExpectLoads(file, [&] {
            const Data data = Assets::Current().LoadData(file);
            CollectUses(data, uses[file]);
            CollectNamed(data, named);
        });
    std::set<std::string> done;
    std::vector<std::string> way;
    const std::function<void(const std::string&)> visit = [&](const std::string& file) {
        way.push_back(file);
        for (const auto& [used, place] : uses[file])
            if (std::ranges::find(way, used) != way.end())
                ADD_FAILURE() << place.Place() << ": use: '" << used << "' ends up using itself";
            else if (!done.contains(used))
                visit(used);
        way.pop_back();
        done.insert(file);
    };
    for (const std::string& file : YamlFiles(""))
        if (!done.contains(file))
            visit(file);

    for (const std::string& file : YamlFiles("templates/"))
        if (!named.contains(file))
            ExpectLoads(file, [&] { Assets::Current().Load<Template>(file); });
    for (const std::string& file : YamlFiles("config/"))
        if (Assets::Current().LoadData(file).Find("type"))
            ExpectLoads(file, [&] { Configs::LoadAny(file); });
}

TEST(ContentCheck, EveryOtherTemplateAndConfigurationLoadsOnItsOwn) {
    TestApp app(RegisterFeatures);
    ExpectEveryOtherTemplateAndConfigurationToLoad();
}

// Two templates that use each other name each other, so neither is loaded on its own, and no scene loads them.
TEST(ContentCheck, ALoopOfTemplatesThatNoSceneUsesIsFound) {
    TestApp app(RegisterFeatures);
    Assets::Current().Provide("templates/loop-a.yaml", "\nuse: templates/loop-b\n");
    Assets::Current().Provide("templates/loop-b.yaml", "use: templates/loop-a\n");
    EXPECT_NONFATAL_FAILURE(ExpectEveryOtherTemplateAndConfigurationToLoad(),
                            "templates/loop-b.yaml:1: use: 'templates/loop-a' ends up using itself");
}

// A key that a file requires, taken out of a shipped file, fails the scene's load naming the file, the line and the
// key, rather than leaving the game or the chapter to find it missing as it plays.
TEST(ContentCheck, AShippedFileWithoutAKeyThatItRequiresFailsNamingIt) {
    const std::tuple<std::string, std::string, std::string, std::string> cases[] = {
        {"scenes/milkshake.yaml", "database: LetterWords\n", "milkshake",
         "milkshake.yaml:3: 'templates/minigame' needs the key 'database', which is missing"},
        {"templates/story/thumbelina/chapter-1.yaml", "  _startBranch: Branches/StartBranch\n", "thumbelina",
         "thumbelina/chapter-1.yaml:24: Story::Thumbelina::ThumbelinaStoryScenario1 needs the key '_startBranch', "
         "which is missing"},
        {"templates/story/thumbelina/chapter-1.yaml", "  _exitBranch: Branches/ExitBranch\n", "thumbelina",
         "thumbelina/chapter-1.yaml:24: Story::Thumbelina::ThumbelinaStoryScenario1 needs the key '_exitBranch', "
         "which is missing"},
    };
    for (const auto& [address, line, scene, message] : cases) {
        TestApp app(RegisterFeatures);
        Launch("empty");
        std::string text = Assets::Current().Get(address, ".yaml").Read();
        const size_t found = text.find(line);
        ASSERT_NE(found, std::string::npos) << address;
        Assets::Current().Provide(address, text.erase(found, line.size()));
        EXPECT_THAT([&] { World::Current().LoadScene(scene); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)))
            << address;
        app.TakeErrors();
    }
}

} // namespace
} // namespace Ruridid
