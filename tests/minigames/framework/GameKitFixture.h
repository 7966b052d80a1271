#pragma once

#include "data/content/ContentUnit.h"
#include "minigames/framework/Framework.h"
#include "minigames/framework/MinigameEvents.h"
#include "support/TestApp.h"

#include <deque>

namespace Ruridid {

/// A scene with a camera, sound and a minigame bus, and a record of what is sent on that.
class GameKitTest : public testing::Test, public Tracked {
protected:
    /// `children` is YAML indented by two spaces.
    void Load(const std::string& children) {
        app.Load("use: templates/scene\nMiniGameEventBusInstaller: {}\nchildren:\n  Audio: {TovuAudio: {}}\n" +
                 children);
        Record<SuccessArgs>("success");
        Record<MistakeArgs>("mistake");
        app.Step();
    }

    EventBus& Bus() {
        return app.Object(".").GetContainer().Resolve<EventBus>(MiniGameEventBusBindings::minigameEventBus);
    }

    template <class TEvent>
    void Record(std::string name) {
        Bus().Subscribe<TEvent>(Bind(this, [this, name] { events.push_back(name); }));
    }

    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    IContentUnit* Unit(std::string value) {
        SyllableData data;
        data.value = std::move(value);
        return &_units.emplace_back(ContentGroupsNames(), data, std::vector<Letter*>());
    }

private:
    std::deque<Syllable> _units;

protected:
    TestApp app{RegisterFramework};
    std::vector<std::string> events;
};

} // namespace Ruridid
