#include "engine/platform/Bridge.h"

#include "engine/base/Format.h"
#include "engine/platform/Folders.h"
#include "engine/scene/App.h"

namespace Ruridid {
namespace {

using Arguments = BridgeObject::Arguments;

template <class T>
const T& Expect(const auto& value, const char* what) {
    if (const T* held = std::get_if<T>(&value))
        return *held;
    throw BridgeError(Format("The bridge value is not {0}", what));
}

std::shared_ptr<BridgeObject> WithField(const char* className, const char* field, BridgeValue value) {
    auto object = std::make_shared<BridgeObject>(className);
    object->Set(field, std::move(value));
    return object;
}

std::shared_ptr<BridgeObject> WithMethod(const char* className, const char* name, BridgeObject::Method method) {
    auto object = std::make_shared<BridgeObject>(className);
    object->Define(name, std::move(method));
    return object;
}

std::shared_ptr<BridgeObject> MakeActivity() {
    auto activity = WithMethod("Activity", "getPackageName", [](const Arguments&) { return "ru.kelvandrix.ruridid"; });
    activity->Define("getFilesDir", [](const Arguments&) {
        return WithMethod("File", "getAbsolutePath",
                          [](const Arguments&) { return Folders::Current().InternalFiles().string(); });
    });
    activity->Define("getPackageManager", [](const Arguments&) {
        return WithMethod("PackageManager", "getPackageInfo", [](const Arguments&) {
            const auto application = WithField("ApplicationInfo", "dataDir", Folders::Current().Data().string());
            return WithField("PackageInfo", "applicationInfo", application);
        });
    });
    return activity;
}

} // namespace

int BridgeValue::AsInt() const {
    return Expect<int>(_value, "a number");
}

const std::string& BridgeValue::AsText() const {
    return Expect<std::string>(_value, "a text");
}

const std::shared_ptr<BridgeObject>& BridgeValue::AsObject() const {
    return Expect<std::shared_ptr<BridgeObject>>(_value, "an object");
}

BridgeValue BridgeObject::Call(const std::string& method, const Arguments& arguments) const {
    const auto found = _methods.find(method);
    if (found == _methods.end())
        throw BridgeError(Format("{0} has no method {1}", _className, method));
    return found->second(arguments);
}

BridgeValue BridgeObject::Get(const std::string& field) const {
    const auto found = _fields.find(field);
    if (found == _fields.end())
        throw BridgeError(Format("{0} has no field {1}", _className, field));
    return found->second;
}

Bridge& Bridge::Current() {
    return App::Current().Get<Bridge>();
}

Bridge::Bridge() {
    AddClass(kPlayerClass).Set("currentActivity", MakeActivity());
}

BridgeObject& Bridge::Class(const std::string& name) const {
    if (!HasClass(name))
        throw BridgeError(Format("This platform has no class {0}", name));
    return *_classes.at(name);
}

BridgeObject& Bridge::AddClass(const std::string& name) {
    return *_classes.try_emplace(name, std::make_unique<BridgeObject>(name)).first->second;
}

} // namespace Ruridid
