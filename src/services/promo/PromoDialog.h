#pragma once

#include "core/config/BuildInfo.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace Ruridid {

class AudioConfig;
class TovuAudio;
class UIParentalController;

/// The promoted app's store page on one platform.
class CrosspromoPlatformLink {
public:
    TovuPlatform GetPlatform() const { return _platform; }
    const std::string& GetLink() const { return _link; }

private:
    TovuPlatform _platform = TovuPlatform::None;
    std::string _link;

    BOOST_DESCRIBE_CLASS(CrosspromoPlatformLink, (), (), (), (_platform, _link))
};

/// The promoted app. A setting can stand in for its link on this build's platform.
class PromoConfig : public Config {
public:
    /// What the stored record knows it by.
    const std::string& GetId() const { return _id; }
    bool HasLink(TovuPlatform platform) const { return !FindLink(platform).empty(); }
    /// Logs an error and gives an empty text when there is none.
    std::string GetLink(TovuPlatform platform) const;

private:
    std::string FindLink(TovuPlatform platform) const;

    std::string _id;
    std::vector<CrosspromoPlatformLink> _links;

    BOOST_DESCRIBE_CLASS(PromoConfig, (Config), (), (), (_id, _links))
};

struct PromoDialogArgs {
    TovuPlatform platform = TovuPlatform::None;
};

struct PromoDialogResult {
    bool linkClicked = false;
    std::string link;
};

/// Shows the promoted app, with a way to its store page and a way out.
class PromoDialog : public DialogBehaviour<PromoDialogResult, PromoDialogArgs> {
public:
    const std::string& GetPromoId() const { return _config->GetId(); }

private:
    void OnShow() override;
    void OnHide() override;
    void OnLinkClick();
    Promise<> FollowLinkAsync();
    void AbortDialog() { Complete({}); }

    Ref<PromoConfig> _config;
    Ref<Button> _linkButton, _exitButton;
    /// Speaks for as long as the dialog shows.
    Ref<AudioConfig> _voice;
    Inject<UIParentalController> _parentalController;
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(PromoDialog, (DialogBase), (), (),
                         (_config, _linkButton, _exitButton, _voice, _parentalController, _tovuAudio))
};

/// Shows the dialog and opens the link that it gives.
class PromoRunner : public Component {
public:
    /// True when the store page has been opened.
    Promise<bool> RunPromo();
    TovuPlatform GetPlatform() const { return TovuPlatformExtension::GetCurrentPlatform(); }
    bool OperateDialogResult(const PromoDialogResult& result) const;

private:
    Ref<PromoDialog> _dialog;
    /// Carried for development tools; the app ignores it.
    TovuPlatform _testEditorPlatform = TovuPlatform::iOS;

    BOOST_DESCRIBE_CLASS(PromoRunner, (Component), (), (), (_dialog, _testEditorPlatform))
};

void RegisterPromoDialog(Registry& registry);

} // namespace Ruridid
