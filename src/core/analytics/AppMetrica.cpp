/*
 * Keeps analytics on the device: events and advertising revenue both pass through Append, which
 * writes each as one line of JSON at the end of the journal's file. The journal is a single object
 * held by the running app, which AppMetrica::Instance hands out and AnalyticsJournalSettings
 * configures. A failed write is not passed on to the code that reports the event.
 */
#include "core/analytics/AppMetrica.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Json.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/App.h"

namespace Ruridid {
namespace {

// Overload resolution prefers this to the template below, so a decimal goes into the JSON as a
// number with its exact digits and never passes through a float.
std::string ToJson(const Decimal& number) {
    return number.ToString();
}

std::string ToJson(const auto& value) {
    return Json::Write(value);
}

// Held by the app, so that a disk that stays full gives one warning and not one for each event.
struct UnwrittenEvents {
    bool isTold = false;
};

void Append(const AnalyticsJournal& journal, const std::string& event, const char* key,
            const AnalyticsParameters& parameters) {
    Json::ObjectWriter values;
    for (const auto& [name, value] : parameters)
        values.AddJson(name, std::visit([](const auto& held) { return ToJson(held); }, value));
    const DateTime now = DateTime::UtcNow();
    Json::ObjectWriter line;
    line.Add("time", Format("{0}-{1:00}-{2:00}T{3}Z", now.Year(), now.Month(), now.Day(), now.TimeOfDay().ToString()));
    // The parameters are an object of their own under the key, so one that is named "time" or
    // "event" can't clash with the fields of the line.
    line.Add("event", event).AddJson(key, values.ToString());
    try {
        Files::AppendLine(Folders::Current().Data() / journal.fileName, line.ToString(), size_t(journal.sizeLimit));
    } catch (const IoError& error) {
        // A full or read-only disk: the events are dropped, and the game goes on.
        if (!std::exchange(App::Current().Get<UnwrittenEvents>().isTold, true))
            Log::Warning("{0}. Analytics events are dropped", error.what());
    }
}

} // namespace

void AnalyticsJournal::ReportEvent(const std::string& message, const AnalyticsParameters& parameters) {
    Append(*this, message, "parameters", parameters);
}

void AnalyticsJournal::ReportAdRevenue(const YandexAppMetricaAdRevenue& adRevenue) {
    Append(*this, AdRevenueEvents::kAdRevenue, "revenue",
           {{"AdRevenue", adRevenue.adRevenue},
            {"Currency", adRevenue.currency},
            {"AdType", adRevenue.adType},
            {"AdNetwork", adRevenue.adNetwork},
            {"AdUnitId", adRevenue.adUnitId},
            {"AdUnitName", adRevenue.adUnitName},
            {"AdPlacementId", adRevenue.adPlacementId},
            {"AdPlacementName", adRevenue.adPlacementName},
            {"Precision", adRevenue.precision},
            {"Payload", adRevenue.payload}});
}

void AnalyticsJournal::RequestAppMetricaDeviceID(DeviceIdCallback callback) {
    std::string id;
    try {
        // The random id is stored at the first request, and later requests read the same one back.
        id = StoredSettings::Current().GetOrAdd("analytics/deviceId", RandomHex(32));
    } catch (const IoError&) {
        return callback("", YandexAppMetricaRequestDeviceIDError::Unknown);
    }
    // Called outside the try block: an IoError thrown by the callback itself would otherwise be
    // caught above, and the callback would run twice.
    callback(id, std::nullopt);
}

// The journal is shared, so these values hold for whatever is reported after this point; anything
// earlier goes by the journal's defaults.
void AnalyticsJournalSettings::OnCreate() {
    AnalyticsJournal& journal = App::Current().Get<AnalyticsJournal>();
    journal.fileName = _fileName;
    journal.sizeLimit = _sizeLimit;
}

IYandexAppMetrica& AppMetrica::Instance() {
    return App::Current().Get<AnalyticsJournal>();
}

} // namespace Ruridid
