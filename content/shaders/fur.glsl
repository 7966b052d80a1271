// Combs the picture along the force of a TovuFur. A vertex's alpha says how loose it is, not how opaque.
uniform vec4 _ForceGlobal;
uniform float _Bend;

vec4 Shade() {
    return Sample(_MainTex, uv - _ForceGlobal.xy * _Bend * tint.a * tint.a);
}
