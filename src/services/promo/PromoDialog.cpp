/*
 * Shows the promotion and opens its store link. A tap on the link goes through the parental dialog
 * first, then completes this one with the link for the platform in the arguments; PromoRunner
 * opens it only after the dialog has returned. The exit button completes with an empty result,
 * which opens nothing.
 */
#include "services/promo/PromoDialog.h"

#include "core/async/PromiseExtension.h"
#include "engine/base/Log.h"
#include "engine/platform/Links.h"
#include "engine/platform/SettingsFile.h"
#include "services/parental/ParentalGate.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

std::string PromoConfig::FindLink(TovuPlatform platform) const {
    const auto entry = std::ranges::find(_links, platform, &CrosspromoPlatformLink::GetPlatform);
    const std::string link = entry == _links.end() ? "" : entry->GetLink();
    // The setting overrides only the current platform's link, with the configured one, empty if
    // the platform has no entry, as its fallback. HasLink goes through here too, so the setting
    // alone can make a promotion available.
    return platform == TovuPlatformExtension::GetCurrentPlatform() ? SettingsFile::Current().GetOr("links.promo", link)
                                                                   : link;
}

std::string PromoConfig::GetLink(TovuPlatform platform) const {
    if (!HasLink(platform))
        Log::Error("Cant find {0} link for crosspromo with id: {1}", EnumName(platform), _id);
    return FindLink(platform);
}

void PromoDialog::OnShow() {
    _linkButton->click += Bind(this, &PromoDialog::OnLinkClick);
    _exitButton->click += Bind(this, &PromoDialog::AbortDialog);
    _tovuAudio->Play(_voice);
}

void PromoDialog::OnHide() {
    _linkButton->click -= Bind(this, &PromoDialog::OnLinkClick);
    _exitButton->click -= Bind(this, &PromoDialog::AbortDialog);
    _tovuAudio->Stop(_voice);
}

void PromoDialog::OnLinkClick() {
    RunPromise(Object(), Bind(this, &PromoDialog::FollowLinkAsync));
}

Promise<> PromoDialog::FollowLinkAsync() {
    // A refusal by the parental dialog leaves this one open, since nothing completes it.
    if (co_await _parentalController->ShowDialog())
        Complete({true, _config->GetLink(Args().platform)});
}

Promise<bool> PromoRunner::RunPromo() {
    co_return OperateDialogResult(co_await _dialog->ShowDialog({GetPlatform()}));
}

bool PromoRunner::OperateDialogResult(const PromoDialogResult& result) const {
    return result.linkClicked && Links::Current().Open(result.link);
}

void RegisterPromoDialog(Registry& registry) {
    registry.Add<PromoConfig, PromoDialog, PromoRunner>();
}

} // namespace Ruridid
