#pragma once

#include "core/analytics/AnalyticsEvent.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Ruridid {

struct YandexAppMetricaAdRevenue {
    Decimal adRevenue;
    std::string currency;
    std::string adType;
    std::string adNetwork;
    std::string adUnitId;
    std::string adUnitName;
    std::string adPlacementId;
    std::string adPlacementName;
    std::string precision;
    std::string payload;
};

enum class YandexAppMetricaRequestDeviceIDError { Unknown, Network, InvalidResponse };

/// The calls that the analytics adapter makes on its backend.
class IYandexAppMetrica {
public:
    using DeviceIdCallback = std::function<void(std::string, std::optional<YandexAppMetricaRequestDeviceIDError>)>;

    virtual ~IYandexAppMetrica() = default;
    virtual void ReportEvent(const std::string& message, const AnalyticsParameters& parameters) = 0;
    virtual void ReportAdRevenue(const YandexAppMetricaAdRevenue& adRevenue) = 0;
    /// Calls back once, on the main thread.
    virtual void RequestAppMetricaDeviceID(DeviceIdCallback callback) = 0;
};

/// The backend of this build. It sends nothing anywhere: each event becomes a line of JSON in a file of limited size in
/// the data folder, and the device id is a random one kept there.
class AnalyticsJournal : public IYandexAppMetrica {
public:
    std::string fileName = "analytics.jsonl";
    /// In bytes. One earlier file of this size is kept beside the current one.
    int sizeLimit = 512 * 1024;

    void ReportEvent(const std::string& message, const AnalyticsParameters& parameters) override;
    void ReportAdRevenue(const YandexAppMetricaAdRevenue& adRevenue) override;
    void RequestAppMetricaDeviceID(DeviceIdCallback callback) override;
};

/// Sets the running app's journal up when it is created.
class AnalyticsJournalSettings : public Component {
    void OnCreate() override;

    std::string _fileName = AnalyticsJournal().fileName;
    int _sizeLimit = AnalyticsJournal().sizeLimit;

    BOOST_DESCRIBE_CLASS(AnalyticsJournalSettings, (Component), (), (), (_fileName, _sizeLimit))
};

namespace AppMetrica {
/// The running app's backend.
IYandexAppMetrica& Instance();
} // namespace AppMetrica

} // namespace Ruridid
