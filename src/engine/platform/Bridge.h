#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Ruridid {

/// A class, method or field is missing on the other side of the bridge, or a value has another type.
struct BridgeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class BridgeObject;

/// An argument or a result that crosses the bridge: nothing, a number, a text or an object.
class BridgeValue {
public:
    BridgeValue() = default;
    BridgeValue(int number) : _value(number) {}
    BridgeValue(std::string text) : _value(std::move(text)) {}
    BridgeValue(const char* text) : _value(std::string(text)) {}
    BridgeValue(std::shared_ptr<BridgeObject> object) : _value(std::move(object)) {}

    int AsInt() const;
    const std::string& AsText() const;
    const std::shared_ptr<BridgeObject>& AsObject() const;

private:
    std::variant<std::monostate, int, std::string, std::shared_ptr<BridgeObject>> _value;
};

/// Something whose methods and fields are reached by name: a class or an object of the platform, or a listener that
/// the app hands to one.
class BridgeObject {
public:
    using Arguments = std::vector<BridgeValue>;
    using Method = std::function<BridgeValue(const Arguments&)>;

    explicit BridgeObject(std::string className) : _className(std::move(className)) {}

    const std::string& ClassName() const { return _className; }
    BridgeValue Call(const std::string& method, const Arguments& arguments = {}) const;
    BridgeValue Get(const std::string& field) const;

    void Define(const std::string& name, Method method) { _methods[name] = std::move(method); }
    void Set(const std::string& field, BridgeValue value) { _fields[field] = std::move(value); }

private:
    std::string _className;
    std::map<std::string, Method> _methods;
    std::map<std::string, BridgeValue> _fields;
};

/// Stands where a mobile platform's classes would. It has the player class, whose current activity knows the app's
/// folders; plug-ins add classes of their own.
class Bridge {
public:
    static constexpr const char* kPlayerClass = "ru.kelvandrix.tovu.Player";

    static Bridge& Current();

    Bridge();

    bool HasClass(const std::string& name) const { return _classes.contains(name); }
    /// Throws BridgeError when nothing has added the class.
    BridgeObject& Class(const std::string& name) const;
    /// The class of that name, added if need be, for a plug-in to define its static methods on.
    BridgeObject& AddClass(const std::string& name);

private:
    std::map<std::string, std::unique_ptr<BridgeObject>> _classes;
};

} // namespace Ruridid
