#pragma once

#include "engine/scene/Inject.h"
#include "story/engine/chapter/StoryScenario.h"

#include <functional>
#include <vector>

namespace Ruridid::Story {

class StoryCloseViewObject;
class StoryHero;
class StoryPhrase;
class WizardEyeFx;

/// One line of a branch's talk: who says it and what. Both stay fields of the branch, which must outlive the line.
/// A speaker is anything with a `Phrase` that takes a phrase field: the hero, a character, a chorus of flowers.
class StoryLine {
public:
    template <class Speaker, class Phrase>
    StoryLine(const Speaker& speaker, const Phrase& phrase)
        : _say([&speaker, &phrase] { return speaker->Phrase(phrase); }) {}

    Promise<> Say() const { return _say(); }

private:
    std::function<Promise<>()> _say;
};

/// Says the lines one after another, each as soon as the one before has ended.
Promise<> SayInTurn(std::vector<StoryLine> lines);

/// A branch that only speaks. Its class is a table of its lines, said in turn, after which the branch ends:
///
///     std::vector<StoryLine> Lines() override { return {{_hero, _heroGreetingPhrase}, {_crow, _crowLatePhrase}}; }
class StoryTalkBranch : public StoryScenarioBranch {
public:
    Promise<> Play() final;

protected:
    virtual std::vector<StoryLine> Lines() = 0;

    BOOST_DESCRIBE_CLASS(StoryTalkBranch, (StoryScenarioBranch), (), (), ())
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
