/*
 * Runs the analytics facade inside a test app and checks what ends up in analytics.jsonl, the
 * journal in a temporary data folder. Start builds the app and can put a list of adapters in place
 * of the default configuration; a test then reports events, steps the app and compares the lines
 * of the journal. An event waits after Report, so it can still take parameters until the step.
 */
#include "core/Core.h"
#include "core/analytics/TovuAnalytics.h"
#include "engine/base/Errors.h"
#include "engine/platform/Files.h"
#include "support/Await.h"
#include "support/TemporaryFolder.h"

namespace Ruridid {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Reports a second event from inside the first, and fails on every event and request.
class UnrulyAdapter : public IEventsAdapter {
    std::string GetName() const override { return "Unruly"; }

    void ReportEvent(const std::string& eventName, const AnalyticsParameters&) override {
        // The check of the name ends the recursion: "Second" comes back through this method and
        // only throws.
        if (eventName == "First")
            TovuAnalytics::GetFacade().Report("Second");
        throw InvalidOperationError("unruly");
    }

    Promise<std::string> RequestUserId() override { throw InvalidOperationError("no id"); }
};

class UnrulyConfig : public AnalyticEventsAdapterConfig {
    std::string GetName() const override { return "Unruly"; }
    std::shared_ptr<IEventsAdapter> CreateInstance() const override { return std::make_shared<UnrulyAdapter>(); }
    void InstantiatePrefabs(SceneObject&) const override {}

    BOOST_DESCRIBE_CLASS(UnrulyConfig, (Config), (), (), ())
};

struct Analytics : testing::Test {
    // emplace destroys a running app before it builds the next one, so a second call is a restart
    // on the same data folder.
    void Start(const std::string& adapters = {}) {
        app.emplace(
            [](Registry& registry) {
                RegisterCore(registry);
                registry.Add<UnrulyConfig>();
            },
            AppOptions{.dataFolder = folder.path});
        if (!adapters.empty())
            Assets::Current().Provide(Format("config/{0}.yaml", TovuAnalyticsConfig::kDefaultConfigPath),
                                      "type: TovuAnalyticsConfig\n_eventAdapterConfigs: " + adapters);
    }

    // Trim takes off the final line break, which could otherwise give an empty last entry.
    std::vector<std::string> Journal() const { return Split(Trim(Files::Read(folder.path / "analytics.jsonl")), '\n'); }

    // Declared before the app and so destroyed after it: the app still writes to the journal while
    // it quits.
    TemporaryFolder folder;
    std::optional<TestApp> app;
};

TEST_F(Analytics, EventsReachTheJournalInOrderWithTheirTypesAlsoAtQuit) {
    Start();
    IAnalyticsFacade& facade = TovuAnalytics::GetFacade();
    AnalyticsEvent& first = facade.Report("First").AddParam("text", "ё\n").AddParam("count", 3);
    facade.Report("Second");
    first.AddParam("part", 0.5f).AddParam("money", Decimal{-5, 2}).AddParam("flag", true);
    // A repeated name is refused and the first value stays, so the journal below still has count
    // 3.
    EXPECT_THROW(first.AddParam("count", 4), ArgumentError);
    app->Load("{}");
    app->Step();
    EXPECT_EQ(Journal().size(), 2u);

    (*app)->quitting += [] { TovuAnalytics::GetFacade().Report("Last"); };
    // Destroying the app raises quitting, and the event reported there is in the journal once
    // reset returns.
    app.reset();
    EXPECT_THAT(Journal(), ElementsAre(R"({"time":"2024-01-15T09:00:00Z","event":"First","parameters":)"
                                       R"({"text":"ё\n","count":3,"part":0.5,"money":-0.05,"flag":true}})",
                                       HasSubstr("Second"), HasSubstr("Last")));
}

TEST_F(Analytics, OnlyAWellFormedRevenueEventTakesTheSpecialWay) {
    Start("[{type: AppMetricaEventAdapterConfig, _configs: [[ios, true, true], [android, false, true]]}]");
    IAnalyticsFacade& facade = TovuAnalytics::GetFacade();
    // {1250, 3} is 1250 with three decimal places, written as 1.250 with its last zero kept.
    AdRevenueAnalyticsFacadeExtension::ReportAdRevenue(facade, {1250, 3}, "RUB", "unit", "net", "place", "exact");
    // Bears the special name but lacks the other parameters, and leaves no line in the journal.
    facade.Report("AdRevenue").AddParam("Revenue", 1).AddParam("IsoCurrencyCode", "RUB");
    app->Step();
    EXPECT_THAT(Journal(),
                ElementsAre(HasSubstr(
                    R"("AdRevenue":1.250,"Currency":"RUB","AdType":"","AdNetwork":"net","AdUnitId":"unit")")));
}

TEST_F(Analytics, AFailingAdapterHindersNoOther) {
    Start("[{type: UnrulyConfig}, {type: AppMetricaEventAdapterConfig}]");
    IAnalyticsFacade& facade = TovuAnalytics::GetFacade();
    facade.Report("First");
    app->Step();
    EXPECT_THAT(Journal(), ElementsAre(HasSubstr("First"), HasSubstr("Second")));
    // One error for "First" and one for "Second", though both events reached the journal through
    // the other adapter.
    EXPECT_EQ(app->TakeErrors().size(), 2u);

    const std::string id = Await(*app, facade.RequestUserIdByAdapter("AppMetrica"));
    EXPECT_EQ(Await(*app, facade.RequestUserIdByAdapter("Unruly")), "");
    EXPECT_THAT(app->TakeErrors(), ElementsAre("no id", "no id", "Cant find user id for adapter Unruly"));

    Start();
    // Guards the comparison below, which two empty ids would pass as well.
    EXPECT_NE(id, "");
    EXPECT_EQ(Await(*app, TovuAnalytics::GetFacade().RequestUserIdByAdapter("AppMetrica")), id);
}

TEST_F(Analytics, WithoutAConfigurationEventsAreDroppedAndTheIdIsEmpty) {
    Start();
    auto& facade = SceneObject::Create("Bare").Add<AnalyticsFacade>();
    facade.Report("Lost");
    app->Step();
    EXPECT_EQ(Await(*app, facade.RequestUserIdByAdapter("AppMetrica")), "");
    EXPECT_FALSE(std::filesystem::exists(folder.path / "analytics.jsonl"));
}

} // namespace
} // namespace Ruridid
