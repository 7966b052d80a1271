#pragma once

#include "engine/reflect/Data.h"
#include "engine/reflect/TypeInfo.h"

namespace Ruridid {

/// Fills described values from data, leaving the fields that the data does not mention as they are.
/// A scalar given for a struct sets its first field, a list sets its fields in order, and a single value given for
/// a list is its only item. What a reference means is left to a derived reader.
class DataReader {
public:
    virtual ~DataReader() = default;

    void Read(const TypeInfo& type, void* value, const Data& data);
    /// Reads a struct from a map, or from one of the short forms; the key `skipped` is not a field.
    void ReadFields(const TypeInfo& type, void* value, const Data& data, std::string_view skipped = {});

protected:
    virtual void ReadReference(const TypeInfo& type, RefBase& reference, const Data& data);
    /// Lets a single value stand for a whole list of references. False when it does not.
    virtual bool ReadReferenceList(const TypeInfo& type, void* list, const Data& data);

private:
    void ReadList(const TypeInfo& type, void* list, const Data& data);
};

} // namespace Ruridid
