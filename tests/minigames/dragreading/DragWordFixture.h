#pragma once

#include "kit/dragdrop/DragDrop.h"
#include "minigames/choice/OwnWordsFixture.h"
#include "minigames/framework/dragwords/DragWordView.h"

namespace Ruridid::Minigames {

/// Enters the drag-the-word scenes, with the course's words or a database of the test's own, and drags as a finger.
class DragWordFixture : public OwnWordsFixture {
protected:
    std::vector<IContentLettersUnit*> Words(std::vector<std::string> values) const {
        return AsUnits<IContentLettersUnit>(Service<Content>().GetWordsByValues(values));
    }

    /// Presses on the item, carries it to the target over some frames and lets it go there.
    void DragTo(const SceneObject& item, const SceneObject& target) {
        const Vec2 from = OnScreen(item), to = OnScreen(target);
        Input::Current().PointerDown(0, from);
        for (int i = 1; i <= 12; ++i) {
            Input::Current().PointerMove(0, Lerp(from, to, float(i) / 12));
            app.Step();
        }
        Input::Current().PointerUp(0, to);
        app.Step();
    }

    static std::string ValueOf(const ChestLetters::DragWordView& card) {
        return card.GetContentUnit() ? card.GetContentUnit()->GetValue() : "";
    }
};

} // namespace Ruridid::Minigames
