#include "services/auth/SignInPlugin.h"

#include "core/async/Timeline.h"
#include "engine/base/Log.h"
#include "engine/platform/Programs.h"
#include "engine/platform/SettingsFile.h"

namespace Ruridid {
namespace {

int TimeoutSeconds() {
    return SettingsFile::Current().GetOr("signIn.timeout", 0);
}

void RunProgram(const char* setting, const std::shared_ptr<BridgeObject>& listener) {
    const std::vector<std::string> arguments = SettingsFile::Current().GetList(setting);
    if (arguments.empty()) {
        Log::Warning("Cannot sign in: the setting {0} names no program", setting);
        listener->Call(SignInPlugin::kSignInError, {SignInPlugin::kNoProgram});
        return;
    }
    Programs::Current().Run(arguments, TimeoutSeconds(), [listener](const ProgramResult& result) {
        const std::string answer(Trim(result.output));
        if (result.succeeded && !answer.empty())
            listener->Call(SignInPlugin::kSignInSuccess, {answer});
        else
            listener->Call(SignInPlugin::kSignInError, {result.error});
    });
}

void DefineByProgram(BridgeObject& plugin, const char* setting) {
    plugin.Define(SignInPlugin::kSetListener, [&plugin](const BridgeObject::Arguments& arguments) {
        plugin.Set("listener", arguments.at(0));
        return BridgeValue();
    });
    plugin.Define(SignInPlugin::kSignIn, [&plugin, setting](const BridgeObject::Arguments&) {
        RunProgram(setting, plugin.Get("listener").AsObject());
        return BridgeValue();
    });
}

} // namespace

void SignInPlugin::SignIn(std::shared_ptr<BridgeObject> listener) const {
    Bridge& bridge = Bridge::Current();
    if (!bridge.HasClass(className))
        DefineByProgram(bridge.AddClass(className), programSetting);
    const BridgeObject& plugin = bridge.Class(className);
    const BridgeValue activity = bridge.Class(Bridge::kPlayerClass).Get("currentActivity");
    plugin.Call(kSetListener, {std::move(listener)});
    plugin.Call(kSignIn, {activity});
}

void OnSignInTimeout(Delegate<void(std::string)> fail) {
    Timeline::PostDelayed(float(TimeoutSeconds()), [fail] { fail("The sign-in timed out"); }, true);
}

} // namespace Ruridid
