#pragma once

#include "data/storage/FolderSources.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ruridid {

/// A store of texts by name. Failures throw.
class IStorage {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    virtual ~IStorage() = default;

    virtual bool Exists(const std::string& file) const = 0;
    virtual void Delete(const std::string& file) = 0;
    virtual void Write(const std::string& file, const std::string& value) = 0;
    /// The empty text when there is no such entry.
    virtual std::string Read(const std::string& file) const = 0;
    /// Writes every entry or, when there is no room for all, none.
    virtual void WriteAll(const Entries& entries) = 0;
    /// WriteAll, made where it holds no frame up where the store allows it: `done` gets what the write threw, if
    /// anything, on the main thread, in a later frame then. The store must outlive the write. Here it is made at once.
    virtual void WriteAllInBackground(Entries entries, std::function<void(std::exception_ptr)> done);
};

/// Keeps each text in a file of that name. A name that could lead out of the folder throws ArgumentError.
class FileStorage : public IStorage {
public:
    explicit FileStorage(std::shared_ptr<const IFolderSource> folderSource) : _folderSource(std::move(folderSource)) {}

    bool Exists(const std::string& file) const override;
    void Delete(const std::string& file) override;
    void Write(const std::string& file, const std::string& value) override;
    std::string Read(const std::string& file) const override;
    void WriteAll(const Entries& entries) override;

private:
    std::filesystem::path PathOf(const std::string& file) const;

    std::shared_ptr<const IFolderSource> _folderSource;
};

/// Keeps the texts in the stored settings.
class PrefsStorage : public IStorage {
public:
    bool Exists(const std::string& file) const override;
    void Delete(const std::string& file) override;
    void Write(const std::string& file, const std::string& value) override;
    std::string Read(const std::string& file) const override;
    void WriteAll(const Entries& entries) override;
    /// Written from a connection of its own on a worker (StoredSettings::StoreInBackground).
    void WriteAllInBackground(Entries entries, std::function<void(std::exception_ptr)> done) override;
};

/// Keeps nothing.
class DummyStorage : public IStorage {
public:
    bool Exists(const std::string&) const override { return false; }
    void Delete(const std::string&) override {}
    void Write(const std::string&, const std::string&) override {}
    std::string Read(const std::string&) const override { return {}; }
    void WriteAll(const Entries&) override {}
};

class IStorageFactory {
public:
    virtual ~IStorageFactory() = default;
    virtual std::unique_ptr<IStorage> Create() const = 0;
};

template <class T>
class StorageFactory : public IStorageFactory {
public:
    std::unique_ptr<IStorage> Create() const override { return std::make_unique<T>(); }
};

using DummyStorageFactory = StorageFactory<DummyStorage>;

class FileStorageFactory : public IStorageFactory {
public:
    explicit FileStorageFactory(std::shared_ptr<const IFolderSource> folderSource)
        : _folderSource(std::move(folderSource)) {}

    std::unique_ptr<IStorage> Create() const override { return std::make_unique<FileStorage>(_folderSource); }

private:
    std::shared_ptr<const IFolderSource> _folderSource;
};

} // namespace Ruridid
