/*
 * Describes a reward's card as three parts: a controller that holds the record and takes the tap,
 * a view that writes the texts and picture, and a config that supplies a price format for each
 * status. A factory creates controllers from an order entry and a record. Controller and view
 * share the same record by pointer, so its owner must keep it alive as long as the card is used.
 */
#pragma once

#include "core/animation/StateAnimator.h"
#include "data/catalogue/RewardsOrder.h"
#include "data/user/ProgressRecords.h"
#include "engine/scene/Config.h"
#include "shell/assets/Factories.h"

namespace Ruridid {

class Button;
class Image;
class RewardRunner;
class Text;
class UiRect;
class UIStreamingImage;

using RewardStateInfo = StateAnimatorInfo<UserRewardStatus>;
using RewardUIAnimator = StateAnimator<UserRewardStatus, RewardStateInfo>;

// Pairs one status with the format for its price.
class RewardTextFormat {
public:
    // The price takes the place of {0}, so 5 gives "5" followed by the sprite tag.
    static constexpr const char* kDefault = "{0}<sprite index=0 tint=0 >";

    UserRewardStatus GetStatus() const { return _status; }
    const std::string& GetTextFormat() const { return _textFormat; }

private:
    UserRewardStatus _status = UserRewardStatus::None;
    std::string _textFormat = kDefault;

    BOOST_DESCRIBE_CLASS(RewardTextFormat, (), (), (), (_status, _textFormat))
};

/// How a card writes its price in each status.
class RewardTextFormats : public Config {
public:
    // The first entry with the status wins if there are several, and a status without an entry
    // gets the default. The reference points into this config.
    const std::string& FindFormat(UserRewardStatus status) const;

    template <class... Args>
    std::string Format(UserRewardStatus status, const Args&... arguments) const {
        // The namespace is needed: a plain Format would find this member, which hides the free
        // function of the same name.
        return Ruridid::Format(FindFormat(status), arguments...);
    }

private:
    std::vector<RewardTextFormat> _formats;
    std::string _defaultFormat = RewardTextFormat::kDefault;

    BOOST_DESCRIBE_CLASS(RewardTextFormats, (Config), (), (), (_formats, _defaultFormat))
};

/// The picture and texts of a reward's card. The title, the number and the picture are optional.
class RewardUIView : public Component {
public:
    // Keeps the address of userReward, which must outlive the view's use of it.
    void SetView(const RewardOrderData& rewardOrder, const UserReward& userReward);
    // Call it only after SetView, since it reads the stored entry and record without a null test.
    void Refresh();

private:
    Ref<Text> _title, _index;
    Ref<UIStreamingImage> _preview;
    // Read only for the texts in _stars, so a view without such texts does not use it.
    Ref<RewardTextFormats> _starsFormat;
    std::string _indexFormat = "{0}";
    // All of these get the same price text.
    std::vector<Ref<Text>> _stars;
    bool _useBookTitle = false;
    RewardOrderData _rewardOrder;
    const UserReward* _userReward = nullptr;

    // The entry and the record are not listed here, because SetView supplies them at run time.
    BOOST_DESCRIBE_CLASS(RewardUIView, (Component), (), (),
                         (_title, _index, _preview, _starsFormat, _indexFormat, _stars, _useBookTitle))
};

struct RewardUIInitArgs {
    RewardOrderData rewardOrder;
    // A reference, as Init keeps its address and the runner may change the record through it.
    UserReward& userReward;
};

/// One reward's card on the strip. A tap runs the reward.
class RewardUIController : public Component {
public:
    // Must come before a tap or any getter that reads the record, such as GetRewardId or
    // GetStatus.
    void Init(const RewardUIInitArgs& args);

    Image& GetMask() const { return *_mask; }
    Button& GetButton() const { return *_button; }
    UiRect& GetRect() const;
    const std::string& GetRewardId() const { return _userReward->GetId(); }
    UserRewardStatus GetStatus() const { return _userReward->GetStatus(); }
    // The price comes from the copied order entry, not from the record.
    int GetPrice() const { return _rewardOrder.stars; }

    /// Shows the stored status.
    void UpdateViewStatus();
    /// Takes the look of that status, whatever is stored.
    void UpdateViewStatus(UserRewardStatus status) { _animator->SetState(status); }
    // Refreshes the card only if the runner returns true.
    Promise<> RunRewardAsync();

private:
    void OnCreate() override;

    Ref<Image> _mask;
    Ref<RewardUIView> _view;
    Ref<RewardUIAnimator> _animator;
    Ref<Button> _button;
    Inject<RewardRunner> _rewardRunner;
    // Null until Init. It is not const because a runner may unpack the reward through it.
    UserReward* _userReward = nullptr;
    RewardOrderData _rewardOrder;

    BOOST_DESCRIBE_CLASS(RewardUIController, (Component), (), (), (_mask, _view, _animator, _button, _rewardRunner))
};

/// Makes the cards of one type of reward.
class RewardUIControllerFactory : public PrefabFactoryBehaviour<RewardUIInitArgs, RewardUIController> {
public:
    RewardType GetRewardType() const { return _rewardType; }

private:
    // Set for each factory through its described fields, and None until then.
    RewardType _rewardType = RewardType::None;

    BOOST_DESCRIBE_CLASS(RewardUIControllerFactory, (PrefabFactoryBehaviour), (), (), (_rewardType))
};

} // namespace Ruridid
