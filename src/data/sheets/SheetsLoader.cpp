#include "data/sheets/SheetsLoader.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"

namespace Ruridid {
namespace {

constexpr std::string_view kExportPath = "/spreadsheets/d/{0}/export?format=csv&id={0}&gid={1}";
constexpr int kTimeoutSeconds = 100;

} // namespace

std::string GoogleTablesUrlConfig::FormatTableUrl(std::string_view tableId) const {
    if (_urlFormat.empty() && _host.empty())
        throw ContentError("the spreadsheet service's host is not set");
    const std::string format = _urlFormat.empty() ? "https://" + _host + std::string(kExportPath) : _urlFormat;
    return Format(format, Http::Escape(_docId), Http::Escape(tableId));
}

Promise<std::string> DefaultWebLoader::Load(std::string url) {
    const PromiseCompletionSource<HttpResponse> answer;
    Http::Send({.url = std::move(url), .timeout = kTimeoutSeconds},
               [answer](HttpResponse response) { answer.SetResult(std::move(response)); });
    const HttpResponse response = co_await answer.promise;
    if (response.result != HttpResult::Success)
        throw IoError("cannot download the table: " + response.error);
    co_return response.body;
}

Promise<std::string> GoogleSheetsLoader::LoadText(ConfigSnapshotTableInstance tableInstance) {
    if (tableInstance.tableUrl.empty())
        co_return Files::Read(tableInstance.tableCsv);
    co_return co_await webLoader->Load(tableInstance.tableUrl);
}

} // namespace Ruridid
