#pragma once

#include "data/sheets/SheetRows.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Config.h"

namespace Ruridid {

/// How the content tooling signs in to the spreadsheet service. The app ships with none.
class GoogleApiCredential : public Config {
    BOOST_DESCRIBE_CLASS(GoogleApiCredential, (Config), (), (), ())
};

class GoogleApiOAth2Credential : public GoogleApiCredential {
    std::shared_ptr<BytesAsset> _credentialOath2;

    BOOST_DESCRIBE_CLASS(GoogleApiOAth2Credential, (GoogleApiCredential), (), (), (_credentialOath2))
};

class GoogleApiServiceCredential : public GoogleApiCredential {
    std::shared_ptr<BytesAsset> _credentialService;

    BOOST_DESCRIBE_CLASS(GoogleApiServiceCredential, (GoogleApiCredential), (), (), (_credentialService))
};

/// A spreadsheet that tables are exported from.
class SheetDocument : public Config {
public:
    const std::string& GetId() const { return _id; }

private:
    std::string _id;
    std::string _appName;
    Ref<GoogleApiCredential> _credential;

    BOOST_DESCRIBE_CLASS(SheetDocument, (Config), (), (), (_id, _appName, _credential))
};

template <class Row = void>
class Sheet;

/// A table as a configuration. Its rows come from the CSV file at the address `_table`.
template <>
class Sheet<void> : public Config {
public:
    /// Unless one is set, the name of its CSV file.
    std::string GetSheetName() const;

protected:
    /// Called once the rows are read.
    virtual void AfterLoad() {}
    /// The text of the CSV file; empty when the sheet names none.
    std::string ReadTable() const;

private:
    std::string _table;
    std::string _sheetName;
    Ref<SheetDocument> _document;

    BOOST_DESCRIBE_CLASS(Sheet, (Config), (), (), (_table, _sheetName, _document))
};

/// A table whose rows the tooling may change.
template <class Row>
class Sheet : public Sheet<> {
public:
    std::vector<Row> data;

private:
    void OnLoaded() override {
        data = ReadRows<Row>(ReadTable(), GetSheetName());
        AfterLoad();
    }

    BOOST_DESCRIBE_CLASS(Sheet, (Sheet<>), (), (), ())
};

/// A table that is only read.
template <class Row>
class SheetReadonly : public Sheet<> {
public:
    const std::vector<Row>& GetData() const { return _data; }

private:
    void OnLoaded() override {
        _data = ReadRows<Row>(ReadTable(), GetSheetName());
        AfterLoad();
    }

    std::vector<Row> _data;

    BOOST_DESCRIBE_CLASS(SheetReadonly, (Sheet<>), (), (), ())
};

/// The rows of a sheet; none when the reference is not set.
template <class SheetType>
auto RowsOf(const Ref<SheetType>& sheet) -> std::remove_cvref_t<decltype(sheet->GetData())> {
    if (!sheet)
        return {};
    return sheet->GetData();
}

} // namespace Ruridid
