#include "data/storage/TovuUserModel.h"

#include "data/storage/TovuStorage.h"
#include "engine/base/Log.h"
#include "engine/scene/App.h"

namespace Ruridid {

std::string TovuUserModelExceptionArgs::FormatMessage() const {
    // An exception carries no trace of the stack, so that label stays empty.
    return Format("methodName: {0}\n\rfileName: {1}\n\rexception: {2}\n\rstackTrace: ", methodName, fileName,
                  Log::MessageOf(exception));
}

TovuUserModelExceptionsHandler& TovuUserModelExceptionsHandler::Current() {
    return App::Current().Get<TovuUserModelExceptionsHandler>();
}

TovuUserModelBase::TovuUserModelBase(const std::type_info& dataType) : _fileName(Split(NameOf(dataType), ':').back()) {}

void TovuUserModelBase::Reset() {
    ResetData();
    TovuStorageIOHelper::Reset(_fileName);
}

void TovuUserModelBase::Load() {
    try {
        _hasUnreadText = true;
        const std::string stored = TovuStorageIOHelper::LoadEncryptedText(_fileName);
        const std::string json = CryptHelper::Decrypt(stored);
        ReadJson(json);
        _hasUnreadText = json.empty() && !stored.empty();
        AfterLoad();
    } catch (...) {
        ReportFailure("Load");
    }
}

void TovuUserModelBase::Save() {
    try {
        BeforeSave();
        if (_hasUnreadText)
            KeepUnreadText();
        TovuStorage::DefaultStorage().Write(_fileName, CryptHelper::Encrypt(WriteJson()));
        _hasUnreadText = false;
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
    for (int number = 2; storage.Exists(copy) && storage.Read(copy) != text; ++number)
        copy = Format("{0}.damaged-{1}", _fileName, number);
    storage.Write(copy, text);
}

void TovuUserModelBase::ReportFailure(const char* methodName) const {
    const TovuUserModelExceptionArgs args{methodName, _fileName, std::current_exception()};
    Log::Exception(Format("{0} of {1}", methodName, _fileName));
    try {
        TovuUserModelExceptionsHandler::ReportException(args);
    } catch (...) {
        Log::Exception("Reporting a storage failure");
    }
}

} // namespace Ruridid
