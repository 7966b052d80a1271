/*
 * Tracks the state of each costume, the one now worn and the step of the wardrobe tutorial.
 * UserSkins finds a costume's record by id and creates it on first use, so even asking for a state
 * can add one. UserSkinConfig answers reads directly from that data and sends its setters through
 * Change.
 */
#pragma once

#include "data/storage/TovuUserModel.h"
#include "data/user/RecordList.h"
#include "shell/RunArgs.h"

namespace Ruridid {

/// `Unlocked` is available but never put on; `Applied` has been worn at least once.
enum class UserSkinState { None, Locked, Unlocked, Applied };
BOOST_DESCRIBE_ENUM(UserSkinState, None, Locked, Unlocked, Applied)

class IUserSkinData {
public:
    virtual ~IUserSkinData() = default;
    virtual const std::string& GetId() const = 0;
    virtual UserSkinState GetState() const = 0;
};

class UserSkinData final : public IUserSkinData {
public:
    // A blank record has the state None. RecordList may create one and then assign a record built
    // from the id, so what GetOrAddSkin adds ends up Locked.
    UserSkinData() = default;
    explicit UserSkinData(std::string id) : _id(std::move(id)), _state(UserSkinState::Locked) {}

    const std::string& GetId() const override { return _id; }
    UserSkinState GetState() const override { return _state; }
    // Lock, Unlock and Apply each overwrite the state without looking at the former one.
    void Lock() { _state = UserSkinState::Locked; }
    void Unlock() { _state = UserSkinState::Unlocked; }
    void Apply() { _state = UserSkinState::Applied; }

private:
    std::string _id;
    UserSkinState _state = UserSkinState::None;

    BOOST_DESCRIBE_CLASS(UserSkinData, (), (), (), (_id, _state))
};

/// The hero's costumes: which are available, which is worn. Nothing here saves; an unknown id gets a locked record.
class UserSkins {
public:
    const std::string& GetCurrentSkinId() const { return _currentSkinId; }
    WardrobeTutorialStep GetWardrobeTutorialStep() const { return _wardrobeTutorialStep; }
    void SetWardrobeTutorialStep(WardrobeTutorialStep step) { _wardrobeTutorialStep = step; }

    UserSkinData& GetOrAddSkin(const std::string& id) { return _skinsData.GetOrAdd(id); }
    // Not const, because an unknown id is added on the way and then reported as Locked.
    UserSkinState GetSkinState(const std::string& id) { return GetOrAddSkin(id).GetState(); }
    // Marks a costume as worn at some time; it does not make it the current one.
    void ApplySkin(const std::string& id) { GetOrAddSkin(id).Apply(); }
    void LockSkin(const std::string& id) { GetOrAddSkin(id).Lock(); }
    void UnlockSkin(const std::string& id) { GetOrAddSkin(id).Unlock(); }

    void SetCurrentSkin(const std::string& id) {
        // Choosing a costume also marks it Applied, even if it was locked. The one worn before
        // keeps its own state, so several can be Applied while a single id is current.
        ApplySkin(id);
        _currentSkinId = id;
    }

private:
    RecordList<UserSkinData> _skinsData;
    // Empty until a costume is first chosen.
    std::string _currentSkinId;
    WardrobeTutorialStep _wardrobeTutorialStep = WardrobeTutorialStep::None;

    BOOST_DESCRIBE_CLASS(UserSkins, (), (), (), (_skinsData, _currentSkinId, _wardrobeTutorialStep))
};

/// The stored costumes. Every change is saved at once.
class UserSkinConfig : public TovuUserModel<UserSkins> {
public:
    const std::string& GetCurrentSkinId() const { return GetUserData().GetCurrentSkinId(); }
    WardrobeTutorialStep GetWardrobeTutorialStep() const { return GetUserData().GetWardrobeTutorialStep(); }
    // A record added by this query is not saved by it, unlike the changes below.
    UserSkinState GetSkinState(const std::string& id) { return GetUserData().GetSkinState(id); }

    void SetWardrobeTutorialStep(WardrobeTutorialStep step) { Change(&UserSkins::SetWardrobeTutorialStep, step); }
    void SetCurrentSkin(const std::string& id) { Change(&UserSkins::SetCurrentSkin, id); }
    void ApplySkin(const std::string& id) { Change(&UserSkins::ApplySkin, id); }
    void LockSkin(const std::string& id) { Change(&UserSkins::LockSkin, id); }
    void UnlockSkin(const std::string& id) { Change(&UserSkins::UnlockSkin, id); }

private:
    BOOST_DESCRIBE_CLASS(UserSkinConfig, (TovuUserModelBase), (), (), ())
};

} // namespace Ruridid
