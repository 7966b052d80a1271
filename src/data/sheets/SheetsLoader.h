#pragma once

#include "core/async/Promise.h"
#include "data/sheets/SheetRows.h"
#include "engine/scene/Config.h"

namespace Ruridid {

/// Where a spreadsheet's tables are exported as CSV.
class GoogleTablesUrlConfig : public Config {
public:
    /// Throws ContentError when neither a format nor the service's host is set.
    std::string FormatTableUrl(std::string_view tableId) const;

private:
    /// {0} is the document's id and {1} the table's. When empty, the usual export address on `_host`.
    std::string _urlFormat;
    std::string _host;
    std::string _docId;

    BOOST_DESCRIBE_CLASS(GoogleTablesUrlConfig, (Config), (), (), (_urlFormat, _host, _docId))
};

/// A configuration that can take its data from a newer copy of itself.
struct IReloadAsset {
    virtual ~IReloadAsset() = default;
    virtual void Reload(const Config& asset) = 0;
};

template <class Row = void>
class GoogleTableConfig;

/// A table that is downloaded from a spreadsheet.
template <>
class GoogleTableConfig<void> : public Config, public IReloadAsset {
public:
    std::string GetTableUrl() const { return _urlConfig->FormatTableUrl(_tableId); }

private:
    Ref<GoogleTablesUrlConfig> _urlConfig;
    std::string _tableId;

    BOOST_DESCRIBE_CLASS(GoogleTableConfig, (Config), (), (), (_urlConfig, _tableId))
};

template <class Row>
class GoogleTableConfig : public GoogleTableConfig<> {
public:
    /// Ignores a table of other rows.
    void Reload(const Config& asset) override {
        if (const auto* table = dynamic_cast<const GoogleTableConfig*>(&asset))
            data = table->data;
    }

    std::vector<Row> data;

    BOOST_DESCRIBE_CLASS(GoogleTableConfig, (GoogleTableConfig<>), (), (), ())
};

/// Where a table's CSV text is: at `tableUrl` when that is set, otherwise in the file `tableCsv`.
struct ConfigSnapshotTableInstance {
    std::string tableName;
    std::string tableCsv;
    std::string tableUrl;
};

struct IWebLoader {
    virtual ~IWebLoader() = default;
    /// The body of the answer to a GET. Any failure fails the promise.
    virtual Promise<std::string> Load(std::string url) = 0;
};

class DefaultWebLoader : public IWebLoader {
public:
    Promise<std::string> Load(std::string url) override;
};

/// The service that reads tables from outside the content, for the tooling.
class GoogleSheetsLoader : public Tracked {
public:
    /// The table's rows. Fails when its text cannot be had; a cell that cannot be converted is only logged.
    template <class Row>
    Promise<std::vector<Row>> CSVHelper(ConfigSnapshotTableInstance tableInstance) {
        const std::string csv = co_await LoadText(tableInstance);
        co_return ReadRows<Row>(csv, tableInstance.tableName);
    }

    std::shared_ptr<IWebLoader> webLoader = std::make_shared<DefaultWebLoader>();

private:
    Promise<std::string> LoadText(ConfigSnapshotTableInstance tableInstance);
};

} // namespace Ruridid
