#pragma once

#include "data/storage/UserFilesConfig.h"
#include "engine/scene/Component.h"

namespace Ruridid {

/// Keeps every user model in the stored settings from the moment it is created.
class PrefsStorageConfigurator : public Component {
    void OnCreate() override { TovuStorage::OverrideStorage(StorageFactory<PrefsStorage>()); }

    BOOST_DESCRIBE_CLASS(PrefsStorageConfigurator, (Component), (), (), ())
};

/// Gathers the user's files from the places where earlier builds kept them.
class UserFilesMigrationController : public Component {
public:
    /// Moves the files of every source to the target and, only when all have arrived, makes that the default storage.
    void Migrate() {
        bool succeeded = true;
        for (const StorageType source : _sourceStorageTypes)
            if (source != StorageType::None)
                succeeded &= Migrate(source, _targetStorageType);
        if (succeeded && _targetStorageType != StorageType::None)
            TovuStorage::OverrideStorage(*TovuStorage::CreateStorageFactory(_targetStorageType));
    }

    bool Migrate(StorageType source, StorageType target) { return _userFilesConfig->Migrate(source, target); }

private:
    Ref<UserFilesConfig> _userFilesConfig;
    std::vector<StorageType> _sourceStorageTypes;
    StorageType _targetStorageType = StorageType::None;

    BOOST_DESCRIBE_CLASS(UserFilesMigrationController, (Component), (), (),
                         (_userFilesConfig, _sourceStorageTypes, _targetStorageType))
};

enum class MigrationCompareResult { None, NoChanges, SourceNewer, TargetNewer };

/// Says which of two stored texts of a model with a CompareTo method is the newer.
template <class TUserModel>
class MigrationStorageFileComparer {
public:
    MigrationCompareResult Compare(std::string_view source, std::string_view target) const {
        const int order = source.empty() || target.empty() ? int(source.empty()) - int(target.empty())
                                                           : Decode(target).CompareTo(Decode(source));
        return order > 0   ? MigrationCompareResult::TargetNewer
               : order < 0 ? MigrationCompareResult::SourceNewer
                           : MigrationCompareResult::NoChanges;
    }

private:
    static TUserModel Decode(std::string_view text) {
        TUserModel model;
        Json::ReadOver(CryptHelper::Decrypt(text), model);
        return model;
    }
};

} // namespace Ruridid
