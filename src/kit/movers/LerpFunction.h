#pragma once

#include "engine/base/Errors.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Ruridid {

/// How values of one type are interpolated and compared.
template <class T>
class ILerpFunction {
public:
    virtual ~ILerpFunction() = default;
    virtual T Lerp(T a, T b, float t) const = 0;
    virtual bool IsEqual(T a, T b, float e) const = 0;
};

template <class T, class TVelocity>
class ILerpVelocityFunction {
public:
    virtual ~ILerpVelocityFunction() = default;
    virtual TVelocity GetVelocity(T a, T b, float t) const = 0;
};

template <class T>
class LerpFunctionLinear : public ILerpFunction<T> {
public:
    T Lerp(T a, T b, float t) const override { return Ruridid::Lerp(a, b, t); }
    bool IsEqual(T a, T b, float e) const override { return glm::distance(a, b) < e; }
};

using LerpFunctionFloat = LerpFunctionLinear<float>;
using LerpFunctionVector2 = LerpFunctionLinear<Vec2>;
using LerpFunctionVector3 = LerpFunctionLinear<Vec3>;

class LerpFunctionQuaternion : public ILerpFunction<Quat>, public ILerpVelocityFunction<Quat, Vec3> {
public:
    /// Goes the short way round.
    Quat Lerp(Quat a, Quat b, float t) const override;
    /// A quaternion and its negation do not count as equal.
    bool IsEqual(Quat a, Quat b, float e) const override { return glm::dot(a, b) > 1 - e; }
    /// The spin, in degrees a second, that turns `b` into `a` within the present frame or physics step.
    Vec3 GetVelocity(Quat a, Quat b, float t) const override;
};

/// The one shared function of each type. Throws InvalidOperationError for a type that has none.
namespace LerpFunctionFactory {

template <class Function>
inline const Function kInstance;

template <class T>
const ILerpFunction<T>& GetLerpFunction() {
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>)
        return kInstance<LerpFunctionLinear<T>>;
    else if constexpr (std::is_same_v<T, Quat>)
        return kInstance<LerpFunctionQuaternion>;
    else
        throw InvalidOperationError("type " + NameOf(typeid(T)) + " not supported in Lerp module");
}

template <class T, class TVelocity>
const ILerpVelocityFunction<T, TVelocity>& GetLerpVelocityFunction() {
    if constexpr (std::is_same_v<T, Quat> && std::is_same_v<TVelocity, Vec3>)
        return kInstance<LerpFunctionQuaternion>;
    else
        throw InvalidOperationError("type " + NameOf(typeid(T)) + " not supported in Lerp velocity module");
}

} // namespace LerpFunctionFactory
} // namespace Ruridid
