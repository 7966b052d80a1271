#pragma once

#include "data/storage/TovuUserModel.h"
#include "data/user/RecordList.h"

#include <limits>

namespace Ruridid {

/// Whether the parent has followed one promotion to the store.
class UserPromo {
public:
    UserPromo() = default;
    explicit UserPromo(std::string id) : _id(std::move(id)) {}

    const std::string& GetId() const { return _id; }
    bool IsCompleted() const { return _completed; }
    void OnStoreConversion() { _completed = true; }

private:
    std::string _id;
    bool _completed = false;

    BOOST_DESCRIBE_CLASS(UserPromo, (), (), (), (_id, _completed))
};

/// What has become of the cross-promotions. Nothing here saves.
class UserPromos {
public:
    bool PromosUnlocked() const { return _promosUnlocked; }
    /// A play day; the lowest integer until a promotion has been shown.
    int GetLastPromoShownDay() const { return _lastPromoShownDay; }

    UserPromo& GetOrAddUserPromo(const std::string& id) { return _promos.GetOrAdd(id); }
    void OnStoreConversion(const std::string& promoId) { GetOrAddUserPromo(promoId).OnStoreConversion(); }
    void OnShowPromo(int day) { _lastPromoShownDay = day; }
    void UnlockPromos() { _promosUnlocked = true; }

private:
    RecordList<UserPromo> _promos;
    bool _promosUnlocked = false;
    int _lastPromoShownDay = std::numeric_limits<int>::min();

    BOOST_DESCRIBE_CLASS(UserPromos, (), (), (), (_promos, _promosUnlocked, _lastPromoShownDay))
};

/// The stored promotions. Every change is saved at once.
class UserPromoConfig : public TovuUserModel<UserPromos> {
public:
    bool PromosUnlocked() const { return GetUserData().PromosUnlocked(); }
    int GetLastPromoShownDay() const { return GetUserData().GetLastPromoShownDay(); }
    bool IsPromoCompleted(const std::string& id) { return GetUserData().GetOrAddUserPromo(id).IsCompleted(); }

    void OnStoreConversion(const std::string& promoId) { Change(&UserPromos::OnStoreConversion, promoId); }
    void OnShowPromo(int day) { Change(&UserPromos::OnShowPromo, day); }
    void UnlockPromos() { Change(&UserPromos::UnlockPromos); }

private:
    BOOST_DESCRIBE_CLASS(UserPromoConfig, (TovuUserModelBase), (), (), ())
};

} // namespace Ruridid
