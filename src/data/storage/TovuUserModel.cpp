/*
 * Loads and saves user models as encrypted JSON in the default storage, and looks after texts that
 * the storage refuses. A load decrypts and parses the stored text and may fall back to the last
 * good copy. A save first sets aside a text that could not be read, then hands the new one to
 * UnsavedModels, which the models share: once one text waits there, later saves go out together
 * with it.
 */
#include "data/storage/TovuUserModel.h"

#include "data/storage/LastGoodCopies.h"
#include "data/storage/TovuStorage.h"
#include "engine/assets/Workers.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/App.h"
#include "engine/scene/World.h"

namespace Ruridid {

std::string TovuUserModelExceptionArgs::FormatMessage() const {
    // An exception carries no trace of the stack, so that label stays empty.
    return Format("methodName: {0}\n\rfileName: {1}\n\rexception: {2}\n\rstackTrace: ", methodName, fileName,
                  Log::MessageOf(exception));
}

TovuUserModelExceptionsHandler& TovuUserModelExceptionsHandler::Current() {
    return App::Current().Get<TovuUserModelExceptionsHandler>();
}

UnsavedModels& UnsavedModels::Current() {
    return App::Current().Get<UnsavedModels>();
}

UnsavedModels::UnsavedModels() {
    World::Current().sceneLoaded += Bind(this, [this] { TryAgain(); });
    // What is held would go with the app: the write that holds it ends and reports first, and then it is stored.
    App::Current().quitting += Bind(this, [this] {
        if (_holds > 0)
            Workers::Current().Finish();
    });
}

void UnsavedModels::Write(const std::string& file, std::string text) {
    // A held text counts as written for the caller: no exception, though nothing is stored until
    // the last Release.
    if (_holds > 0) {
        _texts[file] = std::move(text);
        return;
    }
    if (_texts.empty()) {
        try {
            TovuStorage::DefaultStorage().Write(file, text);
            return;
        } catch (const IoError&) {
            _texts[file] = std::move(text);
            Failed();
            throw;
        }
    }
    // Replaces an older text waiting under the same name, so only the newest one is written.
    _texts[file] = std::move(text);
    WriteKept();
}

bool UnsavedModels::TryAgain() {
    if (_texts.empty())
        return true;
    if (_holds > 0)
        return false;
    try {
        WriteKept();
        return true;
    } catch (const IoError& error) {
        Log::Warning("{0} texts still cannot be saved: {1}", _texts.size(), error.what());
        return false;
    }
}

void UnsavedModels::Release() {
    // Holds nest: with two of them, the first Release only brings the count to 1, and the second
    // one writes.
    if (--_holds == 0)
        TryAgain();
}

void UnsavedModels::WriteKept() {
    try {
        TovuStorage::DefaultStorage().WriteAll({_texts.begin(), _texts.end()});
    } catch (const IoError&) {
        Failed();
        throw;
    }
    Log::Info("{0} texts that could not be saved before are saved now", _texts.size());
    // Cleared only after WriteAll has returned; when it throws, the texts stay for the next try.
    _texts.clear();
}

void UnsavedModels::Failed() {
    // The flag is set before the event is raised, so a handler whose own save fails does not raise
    // it again.
    if (!std::exchange(_hasFailed, true))
        firstFailure();
}

// Only the part after the last colon becomes the key, as UserInfo from Ruridid::UserInfo. Renaming
// a data class therefore changes its key, and what was stored under the old one is no longer
// found.
TovuUserModelBase::TovuUserModelBase(const std::type_info& dataType) : _fileName(Split(NameOf(dataType), ':').back()) {}

void TovuUserModelBase::Reset() {
    ResetData();
    TovuStorageIOHelper::Reset(_fileName);
}

void TovuUserModelBase::Load() {
    try {
        // Set before anything is read, so that any exception below leaves it set and the next Save
        // puts the stored text aside before replacing it.
        _hasUnreadText = true;
        const std::string stored = TovuStorageIOHelper::LoadEncryptedText(_fileName);
        const std::string json = CryptHelper::Decrypt(stored);
        if (KeepsLastGoodCopy() && json.empty() && TakeUpLastGoodCopy())
            return;
        try {
            ReadJson(json);
        } catch (const JsonError&) {
            if (KeepsLastGoodCopy() && TakeUpLastGoodCopy())
                return;
            throw;
        }
        // A stored text that decrypts to nothing still counts as unread, while a missing one
        // leaves nothing to set aside.
        _hasUnreadText = json.empty() && !stored.empty();
        if (KeepsLastGoodCopy())
            LastGoodCopies::Current().Loaded(_fileName, stored);
        AfterLoad();
    } catch (...) {
        ReportFailure("Load");
    }
}

void TovuUserModelBase::Save() {
    try {
        BeforeSave();
        // Must come before the write, which replaces the stored text. If the copying throws, the
        // save ends here and that text stays in place.
        if (_hasUnreadText)
            KeepUnreadText();
        const std::string text = CryptHelper::Encrypt(WriteJson());
        try {
            UnsavedModels::Current().Write(_fileName, text);
        } catch (const IoError& error) {
            Log::Warning("Save of {0} waits until the storage takes it: {1}", _fileName, error.what());
            // Already logged as a warning, so it is only reported. The unread mark stays set, as
            // the old text may still be in the storage.
            return ReportFailure("Save", false);
        }
        _hasUnreadText = false;
        if (KeepsLastGoodCopy())
            LastGoodCopies::Current().Saved(_fileName, text);
    } catch (...) {
        ReportFailure("Save");
    }
}

void TovuUserModelBase::KeepUnreadText() const {
    IStorage& storage = TovuStorage::DefaultStorage();
    const std::string text = storage.Read(_fileName);
    if (text.empty())
        return;
    std::string copy = _fileName + ".damaged";
    // Stops at the first name that is free or already holds this same text. With other texts in
    // ".damaged" and ".damaged-2" the copy goes to ".damaged-3", and repeated saves add no further
    // copies.
    for (int number = 2; storage.Exists(copy) && storage.Read(copy) != text; ++number)
        copy = Format("{0}.damaged-{1}", _fileName, number);
    storage.Write(copy, text);
}

bool TovuUserModelBase::TakeUpLastGoodCopy() {
    LastGoodCopies& copies = LastGoodCopies::Current();
    const std::optional<LastGoodCopies::Copy> copy = copies.Find(_fileName);
    if (!copy)
        return false;
    try {
        // Tried out before ResetData, so that an unreadable copy leaves the model's data as it
        // was.
        CheckJson(copy->json);
    } catch (const JsonError& error) {
        Log::Warning("The last good copy of {0} cannot be read: {1}", _fileName, error.what());
        return false;
    }
    ResetData();
    ReadJson(copy->json);
    Log::Warning("The stored {0} is missing or damaged, so it starts again from its last good copy, of {1}", _fileName,
                 copy->time.ToString());
    copies.SetTakenUp(copy->time);
    AfterLoad();
    // The unread mark is still set from Load, so this Save also sets the damaged text aside before
    // storing the copy's data.
    Save();
    return true;
}

void TovuUserModelBase::ReportFailure(const char* methodName, bool isLogged) const {
    // Takes the exception being handled, so this may only be called from inside a catch block.
    const TovuUserModelExceptionArgs args{methodName, _fileName, std::current_exception()};
    if (isLogged)
        Log::Exception(Format("{0} of {1}", methodName, _fileName));
    try {
        // Handlers may throw; catching that here keeps Load and Save from throwing.
        TovuUserModelExceptionsHandler::ReportException(args);
    } catch (...) {
        Log::Exception("Reporting a storage failure");
    }
}

} // namespace Ruridid
