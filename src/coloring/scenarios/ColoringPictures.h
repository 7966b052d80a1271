#pragma once

#include "core/async/Promise.h"
#include "data/storage/TovuUserModel.h"
#include "engine/scene/Component.h"
#include "imaging/records/TovuColoringRLEConfig.h"

namespace Ruridid {
class TriggerAnimator;
} // namespace Ruridid

namespace Ruridid::Coloring {

/// A colouring picture named by its address, loaded only when it is played.
struct TovuColoringRLEConfigAssetReference {
    std::string address;

    BOOST_DESCRIBE_CLASS(TovuColoringRLEConfigAssetReference, (), (address), (), ())
};

/// The pictures of a colouring game, in the order in which the child meets them.
class ColoringPicturesOrder : public Config {
public:
    const std::vector<TovuColoringRLEConfigAssetReference>& Pictures() const { return _pictures; }

private:
    std::vector<TovuColoringRLEConfigAssetReference> _pictures;

    BOOST_DESCRIBE_CLASS(ColoringPicturesOrder, (Config), (), (), (_pictures))
};

/// How many colouring pictures the child has been given. It grows without end.
class ColoringPictureIndex {
public:
    int Index() const { return _index; }
    void IncrementIndex() { ++_index; }

private:
    int _index = 0;

    BOOST_DESCRIBE_CLASS(ColoringPictureIndex, (), (), (), (_index))
};

class ColoringPictureIndexConfig : public TovuUserModel<ColoringPictureIndex> {
public:
    /// The place in an order of so many pictures, which must be at least one. A stored index that is negative still
    /// gives a place inside the order.
    int GetIndex(int picturesCount) const;
    /// Saves at once.
    void IncrementIndex() { Change(&ColoringPictureIndex::IncrementIndex); }

    BOOST_DESCRIBE_CLASS(ColoringPictureIndexConfig, (TovuUserModelBase), (), (), ())
};

/// Turns the page of the easel: the picture leaves with the old page, and the new one is shown on the arriving page.
/// The page-turn animation calls SetPrevParent as it begins and SetNextParent when the new page is to show.
class ColoringPageTransitionAnimator : public Component {
public:
    Event<> switchEvent;

    Promise<> RunTurnAsync();
    void SetPrevParent() { SetPictureParent(*_picture, *_prevPage); }
    void SetNextParent();
    static void SetPictureParent(SceneObject& picture, SceneObject& parent);

private:
    Ref<TriggerAnimator> _turnAnimator;
    Ref<SceneObject> _picture, _prevPage, _nextPage;

    BOOST_DESCRIBE_CLASS(ColoringPageTransitionAnimator, (Component), (SetPrevParent, SetNextParent), (),
                         (_turnAnimator, _picture, _prevPage, _nextPage))
};

} // namespace Ruridid::Coloring
