/*
 * Finds the addresses of the app's web pages and opens them from buttons. The installer takes the
 * addresses from its own list or else from the settings, and binds a provider that picks one by
 * page and build store. HRefButton opens the provider's address once the parental controller
 * agrees, while UIMockButton holds a single address of its own.
 */
#include "services/links/Hrefs.h"

#include "core/async/PromiseExtension.h"
#include "engine/platform/Links.h"
#include "engine/platform/SettingsFile.h"
#include "services/parental/ParentalGate.h"

namespace Ruridid {
namespace {

// The store's own key falls back to the common one: without "links.privacyGooglePlay", a Google
// Play build gets the value of "links.privacy".
HRefConfig FromSettings(HrefType type, const std::string& setting) {
    const SettingsFile& settings = SettingsFile::Current();
    const std::string& url = settings.Get(setting);
    return {type, {{BuildStore::GooglePlay, settings.GetOr(setting + "GooglePlay", url)}}, url};
}

} // namespace

std::string HrefsProvider::GetHref(HrefType type) const {
    const auto config = std::ranges::find(_configs, type, &HRefConfig::GetHrefType);
    if (config == _configs.end())
        return {};
    const std::vector<HRefData>& stores = config->GetHRefsData();
    const auto own = std::ranges::find(stores, _buildInfo->buildStore, &HRefData::GetBuildStore);
    // The default serves only a store that has no entry in the list.
    return own == stores.end() ? config->GetDefaultUrl() : own->GetUrl();
}

void HrefsInstaller::InstallBindings(Container& container) {
    // A list filled in beforehand replaces the settings as a whole; the two are not merged.
    if (_hrefConfigs.empty())
        _hrefConfigs = {FromSettings(HrefType::Privacy, "links.privacy"), FromSettings(HrefType::Term, "links.terms")};
    container.BindInstance<IHrefsProvider>(container.Make<HrefsProvider>(*_buildInfo, _hrefConfigs));
}

void HRefButton::OnCreate() {
    Object().Get<Button>().click += Bind(this, [this] { RunPromise(Object(), Bind(this, &HRefButton::OpenAsync)); });
    Object().SetActive(!GetUrl().empty());
}

std::string HRefButton::GetUrl() const {
    return _hrefType == HrefType::None ? _url : _hrefsProvider->GetHref(_hrefType);
}

Promise<> HRefButton::OpenAsync() {
    if (co_await _parentalController->ShowDialog())
        Links::Current().Open(GetUrl());
}

void UIMockButton::OnCreate() {
    // Without the setting, the address already in the field stays.
    _urlPage = SettingsFile::Current().GetOr("links.site", _urlPage);
    _button->click += Bind(this, [this] { Links::Current().Open(_urlPage); });
    _button->Object().SetActive(!_urlPage.empty());
}

void RegisterHrefs(Registry& registry) {
    registry.Add<HrefsInstaller, HRefButton, UIMockButton>();
}

} // namespace Ruridid
