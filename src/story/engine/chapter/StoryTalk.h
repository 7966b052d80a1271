#pragma once

#include "engine/scene/Inject.h"
#include "story/engine/chapter/StoryScenario.h"

#include <functional>
#include <type_traits>
#include <vector>

namespace Ruridid::Story {

class StoryCloseViewObject;
class StoryHero;
class StoryPhrase;
class WizardEyeFx;

/// One line of a branch's talk: who says it and what, or one of the small acts below that a talk is interleaved with.
/// What it names stays a field of the branch, which must outlive the line. A speaker is anything with a `Phrase` that
/// takes a phrase field: the hero, a character, a chorus of flowers.
class StoryLine {
public:
    template <class Speaker, class Phrase>
    StoryLine(const Speaker& speaker, const Phrase& phrase)
        : _say([&speaker, &phrase] { return speaker->Phrase(phrase); }) {}
    /// An act: what it starts is awaited before the next line, and one that returns nothing is done at once.
    template <class Act>
        requires std::is_invocable_v<Act>
    explicit StoryLine(Act act) {
        if constexpr (std::is_void_v<std::invoke_result_t<Act>>)
            _say = [act = std::move(act)] {
                act();
                return Promise<>();
            };
        else
            _say = std::move(act);
    }

    Promise<> Say() const { return _say(); }

private:
    std::function<Promise<>()> _say;
};

/// The acts. Each takes a field of the branch.

/// The object glows and takes a tap again (`ResetHighlight`); `Disarm` leaves it unlit.
template <class Object>
StoryLine Rearm(const Object& object) {
    return StoryLine([&object] { object->ResetHighlight(); });
}
template <class Object>
StoryLine Disarm(const Object& object) {
    return StoryLine([&object] { object->DisableHighlight(); });
}
/// The wizard's eye opens or closes, to the end of its fade.
StoryLine OpenEye(const Inject<WizardEyeFx>& eye);
StoryLine CloseEye(const Inject<WizardEyeFx>& eye);
/// The object, a figure or a thing, comes or goes, to the end of its coming or going if that takes time.
template <class Object>
StoryLine Show(const Object& object) {
    return StoryLine([&object] { return object->ShowAsync(); });
}
template <class Object>
StoryLine Hide(const Object& object) {
    return StoryLine([&object] {
        if constexpr (requires { object->Hide(); })
            return object->Hide();
        else
            return object->HideAsync();
    });
}
/// The object plays its one animation, to its end.
template <class Object>
StoryLine Animate(const Object& object) {
    return StoryLine([&object] { return object->RunAnimation(); });
}
/// The object of a close view flies to where the target stands, the hero or a character.
template <class Object, class Target>
StoryLine TakeTo(const Object& object, const Target& target) {
    return StoryLine([&object, &target] { return object->Take(target->Object().Position()); });
}

/// Nothing happens for a while.
StoryLine Pause(float seconds);

/// Says the lines one after another, each as soon as the one before has ended.
Promise<> SayInTurn(std::vector<StoryLine> lines);

/// A branch that speaks, maybe with a few acts between its lines. Its class is a table of its lines, said in turn,
/// after which the branch ends, unless its class says that it never does (a remark heard at every tap). The scene's
/// hero and owl speak in every chapter, so the talk has them as `_hero` and `_speaker`; the chapter's class adds
/// its own speakers and phrases:
///
///     std::vector<StoryLine> Lines() override { return {{_hero, _heroGreetingPhrase}, Rearm(_frog)}; }
class StoryTalkBranch : public StoryScenarioBranch {
public:
    Promise<> Play() final;

protected:
    enum class Ends { AfterLines, Never };
    explicit StoryTalkBranch(Ends ends = Ends::AfterLines) : _ends(ends) {}

    virtual std::vector<StoryLine> Lines() = 0;

    Inject<StoryHero> _hero{"hero"}, _speaker{"speaker"};

private:
    Ends _ends;

    BOOST_DESCRIBE_CLASS(StoryTalkBranch, (StoryScenarioBranch), (), (_hero, _speaker), ())
};

/// The mirror's shard flies from the close view to the hero, who speaks of it before it is taken or after, as the
/// chapter's class says; then the branch ends. The shard is bound by type, or under the id that the class gives.
class StoryShardBranch : public StoryScenarioBranch {
public:
    Promise<> Play() final;

protected:
    enum class Order { SpeakThenTake, TakeThenSpeak };
    explicit StoryShardBranch(Order order, const char* mirrorId = "") : _order(order), _mirror(mirrorId) {}

private:
    Order _order;
    Inject<StoryHero> _hero{"hero"};
    Inject<StoryPhrase> _heroShardPhrase{"heroShardPhrase"};
    Inject<StoryCloseViewObject> _mirror;

    BOOST_DESCRIBE_CLASS(StoryShardBranch, (StoryScenarioBranch), (), (), (_hero, _heroShardPhrase, _mirror))
};

/// A chapter's opening: the hero comes on, the hero and the owl say their first lines in the order that the chapter's
/// class gives, and the wizard's eye opens if the class says so; then the branch ends.
class StoryStartBranch : public StoryScenarioBranch {
public:
    Promise<> Play() final;

protected:
    enum class Order { HeroFirst, SpeakerFirst };
    enum class Eye { StaysShut, Opens };
    explicit StoryStartBranch(Order order, Eye eye = Eye::StaysShut)
        : _order(order), _eye(eye), _wizardEyeFx(eye == Eye::Opens ? Need::Required : Need::Optional) {}

private:
    Order _order;
    Eye _eye;
    Inject<WizardEyeFx> _wizardEyeFx;
    Inject<StoryHero> _hero{"hero"}, _speaker{"speaker"};
    Inject<StoryPhrase> _heroIntroPhrase{"heroIntroPhrase"}, _speakerIntroPhrase{"speakerIntroPhrase"};

    BOOST_DESCRIBE_CLASS(StoryStartBranch, (StoryScenarioBranch), (), (),
                         (_wizardEyeFx, _hero, _speaker, _heroIntroPhrase, _speakerIntroPhrase))
};

} // namespace Ruridid::Story
