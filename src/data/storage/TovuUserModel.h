#pragma once

#include "data/storage/DumpModel.h"
#include "engine/base/Event.h"
#include "engine/scene/Config.h"

#include <exception>
#include <functional>
#include <map>

namespace Ruridid {

enum class TovuUserModelType { None = 0, Default = 1, Settings = 2, Reward = 4 };
BOOST_DESCRIBE_ENUM(TovuUserModelType, None, Default, Settings, Reward)

struct TovuUserModelExceptionArgs {
    std::string methodName;
    std::string fileName;
    std::exception_ptr exception;

    std::string FormatMessage() const;
};

/// Tells whoever cares that a user model could not be loaded or saved.
class TovuUserModelExceptionsHandler {
public:
    static TovuUserModelExceptionsHandler& Current();
    static void ReportException(const TovuUserModelExceptionArgs& args) { Current().exception(args); }

    Event<const TovuUserModelExceptionArgs&> exception;
};

/// The texts of the models whose last save failed, on a full disk for instance, so that no progress is lost while the
/// app runs: they are written again, all at once, at the next save of any model and when the next scene has loaded.
class UnsavedModels : public Tracked {
public:
    static UnsavedModels& Current();

    UnsavedModels();

    /// Stores the text under the name, together with every text kept before. When the storage refuses, they are all
    /// kept for the next try, and the IoError is thrown on.
    void Write(const std::string& file, std::string text);
    /// The storage has been told otherwise about that name, and the text kept for it would be stale.
    void Forget(const std::string& file) { _texts.erase(file); }
    /// Stores what is kept; false while the storage still refuses, or while held.
    bool TryAgain();
    bool IsEmpty() const { return _texts.empty(); }
    /// While held, every text is kept rather than stored, as when the storage refuses: while a write of other texts
    /// under the same names is under way elsewhere, which would overtake a text stored now, or be overtaken by it.
    /// Such a write is a worker's job whose report ends the hold; an app that quits meanwhile waits for it.
    void Hold() { ++_holds; }
    /// Ends a Hold; after the last, what was kept is stored, or kept for the next try if the storage refuses.
    void Release();

    /// Raised once in a run, at the first save that fails, so that somebody can tell the parent.
    Event<> firstFailure;

private:
    void WriteKept();
    void Failed();

    std::map<std::string, std::string> _texts;
    int _holds = 0;
    bool _hasFailed = false;
};

/// A configuration asset that keeps one piece of the child's state in the default storage, as encrypted JSON.
/// Load and Save never throw: a failure is logged and goes to TovuUserModelExceptionsHandler.
class TovuUserModelBase : public Config {
public:
    TovuUserModelType modelType = TovuUserModelType::Default;

    /// The storage key.
    const std::string& GetFileName() const { return _fileName; }

    /// Returns the data to its defaults, without saving.
    virtual void ResetData() = 0;
    /// Returns the data to its defaults and deletes what is stored.
    void Reset();
    /// Overwrites the fields that the stored text has. A damaged text changes nothing, unless the model keeps a last
    /// good copy: a text that is missing, damaged or unreadable is then replaced by that copy, which is saved at once.
    void Load();
    /// A stored text that the last Load could not read is first copied to "<key>.damaged". When the storage refuses
    /// the text, UnsavedModels keeps it. A model that keeps a last good copy renews it once the text reads back.
    void Save();
    /// Pushes the model's state into the running app.
    void Apply() { OnApply(); }
    /// Throws JsonError when Load could not read this text.
    void CheckJson(std::string_view json) const { JsonCheck()(json); }
    /// CheckJson as a function that holds nothing of the model, so that a worker may call it.
    virtual std::function<void(std::string_view)> JsonCheck() const = 0;
    /// Whether the model's last good text is also kept outside the storage (LastGoodCopies), and taken up when a load
    /// finds the stored text lost or damaged.
    virtual bool KeepsLastGoodCopy() const { return false; }

protected:
    explicit TovuUserModelBase(const std::type_info& dataType);

    virtual void OnApply() {}
    virtual void BeforeSave() {}
    virtual void AfterSave() {}
    virtual void AfterLoad() {}

    /// Logs, unless told otherwise, and reports the exception being handled.
    void ReportFailure(const char* methodName, bool isLogged = true) const;

private:
    virtual std::string WriteJson() const = 0;
    virtual void ReadJson(std::string_view json) = 0;

    void KeepUnreadText() const;
    /// False when there is no last good copy that can be read.
    bool TakeUpLastGoodCopy();

    std::string _fileName;
    bool _hasUnreadText = false;

    BOOST_DESCRIBE_CLASS(TovuUserModelBase, (Config), (modelType), (), (_fileName))
};

/// The user model over the described class TUserModel, whose name is the default storage key. The data object stays
/// at one address for the life of the model.
template <class TUserModel>
class TovuUserModel : public TovuUserModelBase {
public:
    TovuUserModel() : TovuUserModelBase(typeid(TUserModel)) {}

    /// Whoever changes the data directly calls Save afterwards.
    TUserModel& GetUserData() { return _userModel; }
    const TUserModel& GetUserData() const { return _userModel; }

    void ResetData() override { _userModel = TUserModel(); }

    /// Takes over what would be stored of `value`, without saving.
    void ResetData(const TUserModel& value) {
        try {
            _userModel = Json::Read<TUserModel>(Json::Write(value));
        } catch (...) {
            ReportFailure("ResetData (override existing)");
        }
    }

    std::function<void(std::string_view)> JsonCheck() const override {
        return [](std::string_view json) {
            TUserModel trial;
            Json::ReadOver(json, trial);
        };
    }

    /// The model as the dump has it, or nothing. Throws when it cannot be read.
    std::optional<TUserModel> DecodeFromDump(const DumpModel& dump) const {
        return dump.Decode<TUserModel>(GetFileName());
    }

protected:
    /// Calls a method of the data object and saves.
    template <class Method, class... Args>
    void Change(Method method, const Args&... arguments) {
        (_userModel.*method)(arguments...);
        Save();
    }

private:
    std::string WriteJson() const override { return Json::Write(_userModel); }
    void ReadJson(std::string_view json) override { Json::ReadOver(json, _userModel); }

    TUserModel _userModel;
};

} // namespace Ruridid
