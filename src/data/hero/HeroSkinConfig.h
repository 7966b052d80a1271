#pragma once

#include "data/user/UserProfile.h"

namespace Ruridid {

/// A costume as it is drawn over the hero's body. What has to move with a limb is a picture of its own, and optional.
class HeroSkinInGameView {
public:
    const std::shared_ptr<Picture>& GetSkinSprite() const { return _skinSprite; }
    const std::shared_ptr<Picture>& GetHatSprite() const { return _hatSprite; }
    const std::shared_ptr<Picture>& GetSleeveSprite() const { return _sleeveSprite; }
    /// A cape, wings or a tail.
    const std::shared_ptr<Picture>& GetBackSprite() const { return _backSprite; }

private:
    std::shared_ptr<Picture> _skinSprite;
    std::shared_ptr<Picture> _hatSprite;
    std::shared_ptr<Picture> _sleeveSprite;
    std::shared_ptr<Picture> _backSprite;

    BOOST_DESCRIBE_CLASS(HeroSkinInGameView, (), (), (), (_skinSprite, _hatSprite, _sleeveSprite, _backSprite))
};

/// A costume as it lies on the three shelves of a wardrobe slot.
class HeroSkinWardrobeView {
public:
    const std::shared_ptr<Picture>& GetTopShelfSprite() const { return _topShelfSprite; }
    const std::shared_ptr<Picture>& GetMidShelfSprite() const { return _midShelfSprite; }
    const std::shared_ptr<Picture>& GetBotShelfSprite() const { return _botShelfSprite; }

private:
    std::shared_ptr<Picture> _topShelfSprite;
    std::shared_ptr<Picture> _midShelfSprite;
    std::shared_ptr<Picture> _botShelfSprite;

    BOOST_DESCRIBE_CLASS(HeroSkinWardrobeView, (), (), (), (_topShelfSprite, _midShelfSprite, _botShelfSprite))
};

class HeroSkinView {
public:
    const HeroSkinInGameView& GetInGameView() const { return _inGameView; }
    const HeroSkinWardrobeView& GetWardrobeView() const { return _wardrobeView; }

private:
    HeroSkinInGameView _inGameView;
    HeroSkinWardrobeView _wardrobeView;

    BOOST_DESCRIBE_CLASS(HeroSkinView, (), (), (), (_inGameView, _wardrobeView))
};

/// One costume, for a boy and for a girl.
class HeroSkinConfig : public Config {
public:
    const std::string& GetId() const { return _id; }
    /// Throws InvalidOperationError without a gender.
    const HeroSkinView& GetViewByGender(UserGender gender) const;

private:
    std::string _id;
    HeroSkinView _boyView;
    HeroSkinView _girlView;

    BOOST_DESCRIBE_CLASS(HeroSkinConfig, (Config), (), (), (_id, _boyView, _girlView))
};

/// A costume that becomes available at a total of stars. They are not spent on it.
class HeroStarsSkinConfig : public HeroSkinConfig {
public:
    int GetPrice() const { return _price; }

private:
    int _price = 0;

    BOOST_DESCRIBE_CLASS(HeroStarsSkinConfig, (HeroSkinConfig), (), (), (_price))
};

/// A costume that needs no stars.
class HeroExtraSkinConfig : public HeroSkinConfig {
    BOOST_DESCRIBE_CLASS(HeroExtraSkinConfig, (HeroSkinConfig), (), (), ())
};

/// All the costumes, in the wardrobe's order.
class HeroSkinsDatabase : public Config {
public:
    const std::vector<Ref<HeroExtraSkinConfig>>& GetExtraSkins() const { return _extraSkins; }
    const std::vector<Ref<HeroStarsSkinConfig>>& GetStarsSkins() const { return _starsSkins; }
    HeroStarsSkinConfig& GetDefaultSkin() const { return *_defaultSkin; }
    /// Null when no costume has that id.
    const HeroSkinConfig* GetSkinById(std::string_view id) const;

private:
    std::vector<Ref<HeroExtraSkinConfig>> _extraSkins;
    std::vector<Ref<HeroStarsSkinConfig>> _starsSkins;
    Ref<HeroStarsSkinConfig> _defaultSkin;

    BOOST_DESCRIBE_CLASS(HeroSkinsDatabase, (Config), (), (), (_extraSkins, _starsSkins, _defaultSkin))
};

} // namespace Ruridid
