#pragma once

#include "core/async/Promise.h"
#include "core/config/BuildInfo.h"
#include "engine/scene/Container.h"

namespace Ruridid {

class Button;
class UIParentalController;

enum class HrefType { None, Privacy, Term };
BOOST_DESCRIBE_ENUM(HrefType, None, Privacy, Term)

/// The address of a page for the build of one store.
class HRefData {
public:
    HRefData() = default;
    HRefData(BuildStore buildStore, std::string url) : _buildStore(buildStore), _url(std::move(url)) {}

    BuildStore GetBuildStore() const { return _buildStore; }
    const std::string& GetUrl() const { return _url; }

private:
    BuildStore _buildStore = BuildStore::Unknown;
    std::string _url;

    BOOST_DESCRIBE_CLASS(HRefData, (), (), (), (_buildStore, _url))
};

/// All the addresses of one page.
class HRefConfig {
public:
    HRefConfig() = default;
    HRefConfig(HrefType type, std::vector<HRefData> data, std::string defaultUrl)
        : _hrefType(type), _hRefsData(std::move(data)), _defaultUrl(std::move(defaultUrl)) {}

    HrefType GetHrefType() const { return _hrefType; }
    const std::vector<HRefData>& GetHRefsData() const { return _hRefsData; }
    const std::string& GetDefaultUrl() const { return _defaultUrl; }

private:
    HrefType _hrefType = HrefType::None;
    std::vector<HRefData> _hRefsData;
    std::string _defaultUrl;

    BOOST_DESCRIBE_CLASS(HRefConfig, (), (), (), (_hrefType, _hRefsData, _defaultUrl))
};

class IHrefsProvider {
public:
    virtual ~IHrefsProvider() = default;
    /// Empty when there is no such page.
    virtual std::string GetHref(HrefType type) const = 0;
};

/// Chooses addresses by the store that this build was made for.
class HrefsProvider : public Tracked, public IHrefsProvider {
public:
    HrefsProvider(BuildInfo& buildInfo, std::vector<HRefConfig> configs)
        : _buildInfo(buildInfo), _configs(std::move(configs)) {}

    std::string GetHref(HrefType type) const override;

private:
    Ref<BuildInfo> _buildInfo;
    std::vector<HRefConfig> _configs;
};

class HrefsInstaller : public Installer {
    void InstallBindings(Container& container) override;

    Ref<BuildInfo> _buildInfo;
    /// When there are none, those of the settings.
    std::vector<HRefConfig> _hrefConfigs;

    BOOST_DESCRIBE_CLASS(HrefsInstaller, (Installer), (), (), (_buildInfo, _hrefConfigs))
};

/// Makes the Button on its object open a page: that of `_hrefType`, or else `_url`. With no address it hides.
class HRefButton : public Component {
    void OnCreate() override;
    std::string GetUrl() const;
    Promise<> OpenAsync();

    Inject<IHrefsProvider> _hrefsProvider;
    Inject<UIParentalController> _parentalController;
    HrefType _hrefType = HrefType::None;
    std::string _url;

    BOOST_DESCRIBE_CLASS(HRefButton, (Component), (), (), (_hrefType, _url, _hrefsProvider, _parentalController))
};

/// Opens the app's page on its maker's site, for which a setting can stand in. With no address it hides.
class UIMockButton : public Component {
    void OnCreate() override;

    Ref<Button> _button;
    std::string _urlPage;

    BOOST_DESCRIBE_CLASS(UIMockButton, (Component), (), (), (_button, _urlPage))
};

void RegisterHrefs(Registry& registry);

} // namespace Ruridid
