#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Container.h"
#include "minigames/framework/rounds/RoundAnswers.h"

namespace Ruridid {
class BoolAnimator;
class Content;
class IContentUnit;
} // namespace Ruridid

namespace Ruridid::Minigames::Metro {
class ClickPointView;
}

namespace Ruridid::Minigames::Archaeologist {
class ArtifactPart;
class ElementsAnimator;
class ProgressSlot;
class RockTapLayer;
class TextPanel;
class TextReceiverController;
} // namespace Ruridid::Minigames::Archaeologist

namespace Ruridid::Minigames::DragReading {

/// For developers: plays what the reading games have but do not call. A text shows its gaps with their markers made
/// transparent again and every gap open; a rock breaks by taps and is then set whole; a station point answers a tap;
/// and a found piece, the lights of a progress bar and a row of slots show and hide.
class ReadingFixture : public Component {
public:
    bool IsReady() const { return _ready; }
    /// Completes when the rock has had its taps and been set whole again.
    bool IsRockDone() const { return _rockDone; }
    bool IsSlotsDone() const { return _slotsDone; }

private:
    void OnStart() override;
    Promise<> ShowText();
    Promise<> BreakRock();
    Promise<> ShowPieces();
    void OnPointClicked();

    Ref<Archaeologist::TextPanel> _textPanel;
    Ref<Archaeologist::TextReceiverController> _receiverController;
    Ref<Archaeologist::RockTapLayer> _rock;
    Ref<Metro::ClickPointView> _clickPoint;
    Ref<Archaeologist::ArtifactPart> _part;
    std::vector<Ref<Archaeologist::ProgressSlot>> _progressSlots;
    Ref<Archaeologist::ElementsAnimator> _elementsAnimator;
    std::vector<Ref<BoolAnimator>> _slots;
    std::string _text = "{0} и {1}.";
    std::vector<std::string> _words{"кот", "мяч"};
    Inject<Content> _content;
    bool _ready = false, _rockDone = false, _slotsDone = false;

    BOOST_DESCRIBE_CLASS(ReadingFixture, (Component), (), (),
                         (_textPanel, _receiverController, _rock, _clickPoint, _part, _progressSlots, _elementsAnimator,
                          _slots, _text, _words, _content))
};

} // namespace Ruridid::Minigames::DragReading

namespace Ruridid {

void RegisterReadingFixture(Registry& registry);

} // namespace Ruridid
